#pragma once
// The tutorial's highlight mask: four dark pieces around a hole over a target widget, each
// placed at one corner of the hole and covering one side of the screen, with the reward beside
// the hole (above a target in the lower half, below one in the upper half) and an optional
// sub-message to its right. The hole follows its target once a frame while the target lives.
// A tap on the mask runs its touch action, when it has one.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/label.h"
#include "engine/ui/tween.h"
#include "engine/ui/widget.h"

namespace ui {

class TutorialActionBG : public engine::Behaviour {
public:
    struct Hole {
        float cx = 0;
        float cy = 0;
        float left = 0;
        float right = 0;
        float top = 0;
        float bottom = 0;
    };

    engine::Ref<engine::Widget> Top;
    engine::Ref<engine::Widget> Left;
    engine::Ref<engine::Widget> Right;
    engine::Ref<engine::Widget> Bottom;
    engine::Ref<engine::GameObject> RewardPanelUpper;
    engine::Ref<engine::Label> RewardUpper;
    engine::Ref<engine::GameObject> RewardPanelLower;
    engine::Ref<engine::Label> RewardLower;
    std::vector<engine::Ref<engine::TweenAlpha>> Tweens;
    engine::Ref<engine::GameObject> SubMessagePanel;
    engine::Ref<engine::Label> SubMessage;
    engine::Vector3 RewardPanelOffet;

    void Show(engine::Widget* target, int64_t rewardAmount, std::optional<std::string> subMessage,
              std::function<void()> touchAction);
    void Hide();
    void TweenFinished();
    void OnTouchBG();

    // The hole over the target now, in the mask's coordinates.
    static Hole HoleOver(const engine::Transform& mask, const engine::Widget& target);
    // Where the sub-message panel (its left edge) goes beside a hole: right of it, or left where
    // the screen has no room on the right.
    static engine::Vector3 SubMessageSpot(const Hole& hole);

    // The mask of the given name under the parent, covering the screen around its hole.
    static TutorialActionBG* Build(engine::GameObject* parent, const std::string& name);

protected:
    void LateUpdate() override;

private:
    void Place();
    void PlaceRewardPanel();

    bool m_bIsClosing = false;
    bool m_hasTarget = false;
    bool m_following = false;
    engine::Ref<engine::Widget> m_target;
    std::function<void()> m_touchAction;
};

// A hand that bobs over a widget it points at, with a particle at the end of each stroke.
class HandPointing : public engine::Behaviour {
public:
    bool m_bTweenForwarding = false;
    engine::Ref<engine::GameObject> Particle;
    engine::Ref<engine::GameObject> UpHand;
    engine::Ref<engine::GameObject> DownHand;
    engine::Ref<engine::TweenPosition> UpHandTween;
    engine::Ref<engine::TweenPosition> DownHandTween;

    void Show(engine::Widget* target);
    void Hide();
    void FinishTween();

private:
    engine::Ref<engine::TweenPosition> m_currentHandTween;
};

}  // namespace ui
