#pragma once
// The tutorial's message and action views. The messenger shows the captain's messages one after
// another: the screen darkened (or only the message's target left free), then after 0.2 s the
// captain without its pets and the text with its gem reward, and after 1 s more the hint that a
// tap goes on; the next message of a step shows at once. The action view highlights the widget
// the player must use, with its reward and sub-message; a tap on its mask does nothing.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/ui/label.h"
#include "engine/ui/tween.h"
#include "ui/widgets/tutorial_action_bg.h"

namespace battleview {
class SkeletonView;
}

namespace screens {

class TutorialMessanger : public engine::Behaviour {
public:
    static constexpr float kBackgroundTime = 0.2f;
    static constexpr float kReadTime = 1.0f;

    engine::Ref<ui::TutorialActionBG> GuideLine;
    engine::Ref<engine::TweenAlpha> BGTween;
    engine::Ref<engine::GameObject> MessagePanel;
    engine::Ref<engine::Label> Message;
    engine::Ref<engine::Label> RewardAmount;
    engine::Ref<engine::GameObject> NextStuffs;
    engine::Ref<engine::GameObject> Captain;
    // What a tap on the message or on the guide line's mask does.
    std::function<void()> m_next;

    bool IsShowing() const { return m_bIsShowing; }
    // A message: with the entrance when none shows, at once when one already does.
    void Show(const std::string& text, engine::Widget* target, int64_t gems);
    void Close();
    void Next();

    static TutorialMessanger* Build(engine::GameObject* parent);

protected:
    void LateUpdate() override;

private:
    void SetBackground(engine::Widget* target);
    void Write(const std::string& text, int64_t gems);
    void ShowCaptain();

    enum class Phase { Hidden, Background, Reading, Waiting };
    bool m_bIsShowing = false;
    Phase m_phase = Phase::Hidden;
    float m_time = 0.0f;
    std::string m_text;
    int64_t m_gems = 0;
};

class TutorialAction : public engine::Behaviour {
public:
    engine::Ref<ui::TutorialActionBG> BG;

    bool IsProcessing() const { return m_bIsProcessing; }
    // The view shown with its mask hidden; then the target highlighted.
    void ShowView();
    void Highlight(engine::Widget* target, int64_t gems, const std::string& subMessage);
    void HideView();
    void Close();

    static TutorialAction* Build(engine::GameObject* parent);

private:
    bool m_bIsProcessing = false;
};

}  // namespace screens
