#pragma once
// The tutorial's views on the main screen: the messenger and the action view the tutorial's
// play shows its messages and actions through, the captain's speech balloon, and the widgets it
// highlights. Screens that hold a target widget or something the tutorial locks take part
// through the hooks below; the two town popups are found here. A tap on a message reaches the
// tutorial's play; the player acts on a highlighted widget itself.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/scene/behaviour.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "framework/hooks/hook.h"
#include "framework/hooks/hook_handle.h"
#include "game/ports/tutorial_port.h"
#include "screens/tutorial/tutorial_views.h"

namespace game {
class TutorialPlay;
}

namespace screens {

class TutorialViewController : public engine::Behaviour, public game::TutorialPort {
public:
    static constexpr size_t kTargets = 11;

    engine::Ref<TutorialMessanger> Messanger;
    engine::Ref<TutorialAction> UserAction;
    engine::Ref<engine::GameObject> MessageBalloon;
    engine::Ref<engine::Label> BalloonText;
    engine::Ref<engine::GameObject> ScrollLockButton;

    static TutorialViewController* Instance() { return m_instance.Get(); }
    // A message shows or an action runs.
    static bool IsShowing();

    // The widget a screen shows for a target (the latest installed answers; none: not shown).
    static framework::Hook<engine::Widget*()>& Target(game::TutorialTarget target);
    // What the tutorial locks while it runs (scrolling of the village, the dungeon and the store
    // list, the main menu's top row, the guide mission banner): told true at the start and false
    // at the end.
    static framework::Hook<void(bool locked)>& Locks();
    // The store list moving to its end, or one step toward its front (false when at its front).
    static framework::Hook<void()>& StoresToEnd();
    static framework::Hook<bool()>& StoresToFront();

    // The widget of a target now: the town popups' own, or a screen's through its hook.
    static engine::Widget* Resolve(game::TutorialTarget target);

    void LockForTutorial(bool locked) override;
    void ScrollStoresToEnd() override { StoresToEnd()(); }
    bool ScrollStoresToFront() override { return StoresToFront()(); }
    void ShowBalloon(game::UnitViewPort* over, const std::string& textKey) override;
    void SetBalloonText(const std::string& textKey) override;
    void DestroyBalloon() override;
    void ShowMessage(const std::string& textKey, game::TutorialTarget target, int64_t gems) override;
    void CloseMessage() override;
    void ShowAction() override;
    void HighlightTarget(game::TutorialTarget target, int64_t gems,
                         const std::string& subMessageKey) override;
    void HideAction() override;
    void CloseAction() override;
    bool IsPopupOpen(game::TutorialPopup popup) override;
    bool IsPopupHidden(game::TutorialPopup popup) override;
    void AllowPopupClose(game::TutorialPopup popup) override;

    // The views under the parent, played by the game's tutorial; the controller goes when the
    // tutorial has finished.
    static TutorialViewController* Build(engine::GameObject* parent, std::weak_ptr<game::TutorialPlay> play);

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    // Keeps the balloon over its figure's head where the figure stands now.
    void PlaceBalloon();

    std::weak_ptr<game::TutorialPlay> m_play;
    game::UnitViewPort* m_balloonOver = nullptr;
    engine::Ref<engine::Transform> m_balloonFigure;
    bool m_bCanStart = false;
    framework::HookHandle m_installed;
    static inline engine::Ref<TutorialViewController> m_instance;
};

}  // namespace screens
