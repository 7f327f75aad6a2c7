#pragma once
// MainMenu: the button frame of the main screen. Its buttons open the game's popups and lead
// into the modes; lock signs and counters sit on the mode buttons, and small notices tell the
// player that something waits to be taken or done. It decides nothing itself: every condition is
// asked of the models when it is shown or tested. While it lives it is the models'
// game::MainMenuPort.
//
// Three kinds of work: button actions (one handler reading the button's row in
// main_menu_rows.h: the tutorial's guard, the modes' open conditions, what it opens),
// refreshes (UpdateInfo, which models call after a change, and a check of the notices that change
// by themselves on every fixed step once prepared), and presentation: folding the buttons away,
// the editing look while the village is edited, and every button off while a popup is open.
//
// A button whose popup or mode is not in the game yet shows a lock and answers a tap with the
// toast "Preparing"; it opens by itself once its popup is registered (ui::PopupRegistry).

#include <functional>
#include <vector>

#include "engine/ui/box_collider.h"
#include "engine/ui/label.h"
#include "engine/ui/tween.h"
#include "framework/hooks/hook_handle.h"
#include "game/ports/main_menu_port.h"
#include "ui/popup/zr_popup_type.h"
#include "ui/widgets/startup_object.h"

namespace screens {

struct MainMenuRow;

class MainMenu : public ui::StartupObject, public game::MainMenuPort {
public:
    static MainMenu* Instance() { return m_inst.Get(); }

    bool IsShowing = true;
    engine::Ref<engine::GameObject> EditComplete;
    std::vector<engine::Ref<engine::BoxCollider>> Buttons;
    engine::Ref<engine::BoxCollider> FlipButtonCollider;
    engine::Ref<engine::GameObject> FlipButton;
    engine::Ref<engine::TweenPosition> FlipTween;
    engine::Ref<engine::GameObject> ChallengeTowerLimit;
    engine::Ref<engine::GameObject> TowerKeyMaxNoti;
    engine::Ref<engine::Label> RaidTickets;
    engine::Ref<engine::GameObject> RaidLimit;
    engine::Ref<engine::GameObject> RaidTicketPanel;
    engine::Ref<engine::GameObject> WorldBattleLimit;
    bool IsEditing = false;
    engine::Ref<engine::GameObject> AchievementNoti;
    engine::Ref<engine::GameObject> AchievementNotiFliped;
    engine::Ref<engine::GameObject> DecoButton;
    engine::Ref<engine::GameObject> FreeChargeNoti;
    engine::Ref<engine::GameObject> LaboratoryNoti;
    engine::Ref<engine::GameObject> GotchaNoti;
    engine::Ref<engine::GameObject> RankingButton;
    engine::Ref<engine::Label> MyRanking;
    engine::Ref<engine::GameObject> CanNotRegisterRanking;
    engine::Ref<engine::GameObject> AutoRewardButton;
    engine::Ref<engine::GameObject> HideInEditMode;
    engine::Ref<engine::GameObject> FreeGenerateButton;
    engine::Ref<engine::GameObject> DailyMissionNoti;
    engine::Ref<engine::GameObject> AttendanceButton;
    engine::Ref<engine::GameObject> AttendanceNoti;
    std::vector<engine::Ref<engine::GameObject>> TopMenus;
    engine::Ref<engine::GameObject> HeroBattleMessagePanel;
    engine::Ref<engine::Label> HeroBattleMessage;
    engine::Ref<engine::GameObject> BattlePassNoti;
    engine::Ref<engine::GameObject> HeroSkinNoti;
    // The cheat button; only developer builds have one.
    engine::Ref<engine::GameObject> CheatButton;

    static bool TutorialFinished();

    // The models' refresh hooks (also game::MainMenuPort's).
    void UpdateInfo() override;
    void CheckGotchaTicketAvailable() override;
    void CheckLaboratoryNoti() override;
    void CheckHeroBattleNoti() override;
    void SetAutoRewardVisible(bool visible) override;
    void ShowServerTimeButtons() override;
    void SetDailyMissionNoti(bool visible) override;
    // Every button's collider and the flip button's on or off (popups that take the screen).
    void SetEnabled(bool enabled) override;

    void SetVisibleTopMenus(bool visible);
    void SetButtonsVisible(bool visible);
    void StartEditing(std::function<void()> completeCallback);
    void OnEditingComplete();

    // A tap on a button of the menu's rows (main_menu_rows.h): nothing while the row does not
    // answer, its refusal's toast, or its popup, mode or action ("Preparing" while the game has no
    // such popup or mode).
    void OnButton(const MainMenuRow& row);
    // One request for the automatic rewards at a time, behind the busy overlay.
    void OnTouchAutoReward();
    void OnFlipButtonTouch();

    // The check run on every fixed step once prepared.
    void CheckNotices();
    // A lock sign shown while its button's popup or mode is not in the game; refreshed on every
    // fixed step.
    void AddLock(engine::GameObject* sign, std::function<bool()> locked);
    void RefreshLocks();
    // Whether the game has a popup of the kind yet.
    static bool HasPopup(ui::ZrPopupType type);
    bool AutoRewardBusy() const { return m_autoRewardBusy; }
    // The free-reward notice: a video ready, the server clock known and a video generator
    // ready to pay (the premium generators wait for no video).
    static bool FreeRewardWaits();

protected:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;
    engine::Routine prepare() override;

private:
    // The popup of the kind, or the "Preparing" toast while the game has no such popup.
    static void OpenPopup(ui::ZrPopupType type);
    // The tower keys at capacity, or the hard-tower keys at theirs.
    static bool KeysAtCapacity();

    static inline engine::Ref<MainMenu> m_inst;

    struct Lock {
        engine::Ref<engine::GameObject> sign;
        std::function<bool()> locked;
    };
    std::vector<Lock> m_locks;
    std::function<void()> m_completeCallback;
    bool m_autoRewardBusy = false;
    framework::HookHandles m_installed;
};

}  // namespace screens
