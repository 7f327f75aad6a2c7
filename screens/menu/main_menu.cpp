/*
 * Keeps the main screen's buttons, lock signs and notices in step with the models and turns taps
 * into popups, modes or reward requests. Awake installs the menu as the models' port, Start hides
 * what waits for data and publishes the instance, and prepare marks the menu prepared once a
 * unique id exists; until then UpdateInfo returns early and FixedUpdate refreshes only the locks.
 * Afterwards models push changes through UpdateInfo and the single checks, while FixedUpdate polls
 * the notices. IsShowing, toggled by the flip button, decides which achievement notice lights and
 * whether the ranking is refreshed.
 */
#include "screens/menu/main_menu.h"

#include <string>
#include <variant>

#include "engine/core/log.h"
#include "engine/routines/waits.h"
#include "engine/text/format.h"
#include "framework/session/social_manager.h"
#include "framework/session/sub_server.h"
#include "framework/text/text_manager.h"
#include "framework/time/session_clock.h"
#include "framework/util/util.h"
#include "game/balance/common_header.h"
#include "game/balance/common_header_challenge_tower.h"
#include "game/balance/common_header_game_modes.h"
#include "game/battle/common/ranking_model.h"
#include "game/battle/storeupgrade/store_upgrade_model.h"
#include "game/core/common_status.h"
#include "game/core/upgradable.h"
#include "game/core/zr_resource.h"
#include "game/items/draw_tickets.h"
#include "game/items/rune_equipment_monitor.h"
#include "game/progression/achievement_model.h"
#include "game/progression/ads/ads_manager.h"
#include "game/progression/attendance_model.h"
#include "game/progression/economy/battle_pass_model.h"
#include "game/progression/economy/free_generate_model.h"
#include "game/progression/tutorial/tutorial_model.h"
#include "game/session/director.h"
#include "game/skills/hero_research_model.h"
#include "game/skills/hero_skill_model.h"
#include "screens/menu/guide_mission_view.h"
#include "screens/menu/main_menu_modes.h"
#include "screens/menu/main_menu_rows.h"
#include "screens/village/hero_store_list.h"
#include "ui/popup/popup_manager.h"
#include "ui/popup/popup_registry.h"
#include "ui/popup/toast_popup.h"
#include "ui/widgets/loading_notification.h"

namespace screens {

namespace {

using game::ZrResourceTypes;

// A null slot is skipped, so callers can refresh a slot without testing whether the layout filled
// it.
void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

// False for a null slot as well, so a true result also means the object can be dereferenced, as
// CheckNotices does with RankingButton.
bool Hidden(const engine::Ref<engine::GameObject>& object) {
    return object && !object->ActiveSelf();
}

void ShowModeOrPreparing(const framework::Hook<void()>& enter) {
    if (enter.IsInstalled()) {
        enter();
    } else {
        ui::ToastPopup::Show("Preparing");
    }
}

}  // namespace

bool MainMenu::TutorialFinished() {
    return game::TutorialModel::Finished();
}

void MainMenu::Awake() {
    StartupObject::Awake();
    m_installed += game::MainMenuPort::Install(*this);
}

void MainMenu::Start() {
    IsEditing = false;
    SetActive(EditComplete, false);
    IsShowing = true;
    SetActive(FreeChargeNoti, false);
    SetActive(RankingButton, false);
    SetActive(FreeGenerateButton, false);
    SetActive(AttendanceButton, false);
    // Instance() does not return this menu before this point, although the port has been installed
    // since Awake.
    m_inst = this;
}

void MainMenu::OnDestroy() {
    m_installed.RemoveAll();
    // Another menu may have taken the slot since, so it is cleared only while it still points
    // here.
    if (m_inst.Get() == this) {
        m_inst = nullptr;
    }
    StartupObject::OnDestroy();
}

engine::Routine MainMenu::prepare() {
    SetActive(AutoRewardButton, false);
    // There is no time limit: the menu stays unprepared, testing once a frame, for as long as the
    // id is missing.
    while (!framework::Util::HasUniqueID()) {
        co_await engine::NextFrame{};
    }
    // Has to come before UpdateInfo below, which returns at once on an unprepared menu.
    SetPrepared();
    // The answer may arrive after the menu is destroyed, so the callback holds a Ref and tests it
    // instead of capturing a bare this.
    engine::Ref<MainMenu> self(this);
    game::Director::CheckHasAutoReward([self](bool waiting) {
        if (self) {
            self->SetAutoRewardVisible(waiting);
        }
    });
    CheckGotchaTicketAvailable();
    game::HeroResearchModel::CheckNoti();
    UpdateInfo();
}

// Neither the sign nor the condition may be null. The condition is run once here so that the sign
// is right before the first fixed step; a true result shows the lock.
void MainMenu::AddLock(engine::GameObject* sign, std::function<bool()> locked) {
    m_locks.push_back({sign, std::move(locked)});
    sign->SetActive(m_locks.back().locked());
}

void MainMenu::RefreshLocks() {
    for (const Lock& lock : m_locks) {
        SetActive(lock.sign, lock.locked());
    }
}

bool MainMenu::HasPopup(ui::ZrPopupType type) {
    return ui::PopupRegistry::Has(type);
}

void MainMenu::FixedUpdate() {
    // Runs before the menu is prepared too, so a lock disappears on the next step after its
    // condition turns false.
    RefreshLocks();
    if (IsPrepared()) {
        CheckNotices();
    }
}

void MainMenu::UpdateInfo() {
    if (!IsPrepared()) {
        return;
    }
    SetActive(ChallengeTowerLimit, !game::CommonHeader::Tower().CanEnterTrainingTower());
    // Read once so that the lock, the ticket panel and the count agree: closed gives lock on,
    // panel off and an empty text.
    const bool raidOpen = game::CommonHeader::Raid().CanEnterHuntingRaid();
    SetActive(RaidLimit, !raidOpen);
    SetActive(RaidTicketPanel, raidOpen);
    if (RaidTickets) {
        RaidTickets->SetText(raidOpen ? std::to_string(game::ZrResource::Value(ZrResourceTypes::RaidTicket))
                                      : "");
    }
    SetActive(WorldBattleLimit, !game::CommonHeader::WorldBattle().CanEnterWorldBattle());
    SetActive(AttendanceNoti,
              game::AttendanceModel::CanTakeReward(true) || game::AttendanceModel::CanTakeReward(false));
    SetActive(BattlePassNoti, game::BattlePassModel::HasReward());
    CheckHeroBattleNoti();
}

void MainMenu::CheckNotices() {
    const bool receivable = game::AchievementModel::Instance().CanReceive();
    // At most one of the two lights. With something to receive, an open menu gives true and false,
    // a folded one false and true, which moves the notice to the flip button that stays on screen.
    SetActive(AchievementNoti, IsShowing && receivable);
    SetActive(AchievementNotiFliped, !IsShowing && receivable);

    if (IsShowing && TutorialFinished()) {
        const std::optional<game::MyRankingElement>& rank =
            game::RankingModel::MyRanking(game::RankingType::Dungeon);
        // This step only shows the button; a rank that is missing later does not hide it again.
        if (rank && Hidden(RankingButton)) {
            RankingButton->SetActive(true);
        }
        // Signing in chooses between the rank label and the lock. A signed-in player without a
        // rank gets "?" in the text, one ranked 12 gets "12".
        if (framework::SocialManager::SignedIn.load()) {
            if (MyRanking) {
                MyRanking->gameObject()->SetActive(true);
                MyRanking->SetText(framework::TextManager::Get(
                    "Rank", rank ? std::to_string(rank->Ranking) : std::string("?")));
            }
            SetActive(CanNotRegisterRanking, false);
        } else {
            if (MyRanking) {
                MyRanking->gameObject()->SetActive(false);
            }
            SetActive(CanNotRegisterRanking, true);
        }
    }

    const bool freeReward = FreeRewardWaits();
    if (game::CommonHeader::Tower().CanEnterTrainingTower()) {
        SetActive(TowerKeyMaxNoti, KeysAtCapacity());
    }
    SetActive(FreeChargeNoti, freeReward);
    // The notice goes out only when both flags are set; with C set and B not, !(true && false)
    // still shows it.
    SetActive(HeroSkinNoti, !(game::CommonStatus::HeroSkinNotiC() && game::CommonStatus::HeroSkinNotiB()));
    CheckLaboratoryNoti();
    CheckHeroBattleNoti();
}

bool MainMenu::KeysAtCapacity() {
    return game::CommonHeader_ChallengeTower::KeysAtCapacity();
}

bool MainMenu::FreeRewardWaits() {
    game::AdsManager* ads = game::AdsManager::Instance();
    const framework::SessionClock* clock = framework::SessionClock::Current();
    if (ads == nullptr || !ads->CanShowAd() || clock == nullptr || !clock->CurrentSecond()) {
        return false;
    }
    // Only the video generators count; the premium ones wait for no video.
    for (int32_t type = game::FreeGenerateModel::VideoStart; type < game::FreeGenerateModel::VideoEnd;
         ++type) {
        // Get may return nothing for a type, which is then passed over; the first generator that
        // can pay ends the search.
        if (std::optional<game::FreeGenerateModel> model = game::FreeGenerateModel::Get(type);
            model && model->CanReceive()) {
            return true;
        }
    }
    return false;
}

void MainMenu::CheckGotchaTicketAvailable() {
    SetActive(GotchaNoti, game::AnyDrawTicketHeld());
}

void MainMenu::CheckLaboratoryNoti() {
    SetActive(LaboratoryNoti,
              game::HeroSkillModel::EnoughSkillBooks() > 0 || game::HeroSkillModel::UnEquippedSkills() > 0 ||
                  game::RuneEquipmentMonitor::HasAnyNoti() || game::HeroResearchModel::HasNoti());
}

// There are three outcomes: a passed check shows the free-try text, a refusal with a reason key
// shows that key's text, and a refusal with an empty key hides the panel.
void MainMenu::CheckHeroBattleNoti() {
    if (!HeroBattleMessagePanel) {
        return;
    }
    HeroBattleMessagePanel->SetActive(true);
    const game::CheckResult freeTry = game::store_upgrade::FreeTry();
    if (!freeTry && freeTry.ReasonKey().empty()) {
        HeroBattleMessagePanel->SetActive(false);
        return;
    }
    if (HeroBattleMessage) {
        HeroBattleMessage->SetText(framework::TextManager::Get(
            freeTry ? std::string("HeroBattleFreeAvailable") : freeTry.ReasonKey()));
    }
}

void MainMenu::SetAutoRewardVisible(bool visible) {
    SetActive(AutoRewardButton, visible);
}

void MainMenu::ShowServerTimeButtons() {
    SetActive(FreeGenerateButton, true);
    SetActive(AttendanceButton, true);
}

void MainMenu::SetDailyMissionNoti(bool visible) {
    SetActive(DailyMissionNoti, visible);
}

// Switches only the colliders, so the buttons stay visible but take no taps. The flip button needs
// its own step because the layout keeps it out of Buttons.
void MainMenu::SetEnabled(bool enabled) {
    for (const engine::Ref<engine::BoxCollider>& collider : Buttons) {
        if (collider) {
            collider->SetEnabled(enabled);
        }
    }
    if (FlipButtonCollider) {
        FlipButtonCollider->SetEnabled(enabled);
    }
}

void MainMenu::SetVisibleTopMenus(bool visible) {
    for (const engine::Ref<engine::GameObject>& object : TopMenus) {
        SetActive(object, visible);
    }
    // Follows the loop because that may have switched this button on with the others, while it
    // should show only if a reward waits.
    if (visible) {
        SetActive(AutoRewardButton, game::Director::HasAutoReward());
    }
}

void MainMenu::SetButtonsVisible(bool visible) {
    if (FlipTween) {
        FlipTween->gameObject()->SetActive(visible);
    }
}

void MainMenu::StartEditing(std::function<void()> completeCallback) {
    IsEditing = true;
    // During the tutorial the button that ends editing stays hidden, so OnEditingComplete has to
    // be called by other code then.
    SetActive(EditComplete, TutorialFinished());
    SetActive(HideInEditMode, false);
    for (const engine::Ref<engine::BoxCollider>& collider : Buttons) {
        if (collider) {
            collider->gameObject()->SetActive(false);
        }
    }
    SetVisibleTopMenus(false);
    // A callback still stored from an earlier call is replaced without being run.
    m_completeCallback = std::move(completeCallback);
    HeroStoreViewController* stores = HeroStoreViewController::Instance();
    if (TutorialFinished() && stores != nullptr && stores->ScrollLock()) {
        stores->SetScrollLock(false);
    }
}

void MainMenu::OnEditingComplete() {
    IsEditing = false;
    SetActive(EditComplete, false);
    SetActive(HideInEditMode, true);
    for (const engine::Ref<engine::BoxCollider>& collider : Buttons) {
        if (collider) {
            collider->gameObject()->SetActive(true);
        }
    }
    // Comes after every listed button was switched on, so that the auto reward button's state is
    // decided last, by the director.
    SetVisibleTopMenus(true);
    // The callback is moved out and the member cleared before it runs, so it may call StartEditing
    // again and the new callback is kept.
    if (std::function<void()> callback = std::move(m_completeCallback)) {
        m_completeCallback = nullptr;
        callback();
    }
}

void MainMenu::OpenPopup(ui::ZrPopupType type) {
    if (!HasPopup(type)) {
        ui::ToastPopup::Show("Preparing");
        return;
    }
    ui::PopupManager::CreatePopup(type, true, ui::PopupAddType::Overlap);
}

// The order matters: a row that does not answer stays silent, then a non-empty refusal is shown as
// a toast, and only after both is the target opened.
void MainMenu::OnButton(const MainMenuRow& row) {
    if (row.answers != nullptr && !row.answers()) {
        return;
    }
    if (row.refusal != nullptr) {
        if (const std::string refusal = row.refusal(); !refusal.empty()) {
            ui::ToastPopup::ShowRaw(refusal);
            return;
        }
    }
    // The target holds one of three kinds: a popup type, a pointer to a hook member of
    // MainMenuModes, or a MainMenu method. The mode call reads as .* applied to *mode.
    if (const auto* popup = std::get_if<ui::ZrPopupType>(&row.target)) {
        OpenPopup(*popup);
    } else if (const auto* mode = std::get_if<MainMenuMode>(&row.target)) {
        ShowModeOrPreparing(MainMenuModes::Instance().**mode);
    } else {
        (this->*std::get<void (MainMenu::*)()>(row.target))();
    }
}

void MainMenu::OnTouchAutoReward() {
    // One request at a time: a tap while one runs adds nothing, and only the first end of the
    // request (it may report a time-out and later its retry) closes the overlay.
    if (!TutorialFinished() || m_autoRewardBusy) {
        return;
    }
    // Set before the request starts, so that a callback run at once inside TakeAutoRewards finds
    // it set and can close the overlay.
    m_autoRewardBusy = true;
    ui::LoadingNotification::Show();
    engine::Ref<MainMenu> self(this);
    game::Director::TakeAutoRewards([self] {
        if (!self || !self->m_autoRewardBusy) {
            return;
        }
        self->m_autoRewardBusy = false;
        ui::LoadingNotification::Close();
        SetActive(self->AutoRewardButton, false);
    });
}

void MainMenu::OnFlipButtonTouch() {
    if (IsEditing || !TutorialFinished()) {
        return;
    }
    // IsShowing still holds the state before the tap. From open, the row slides from 0 to -1400
    // and the button turns by 180 degrees; from folded, both go back.
    if (IsShowing) {
        if (FlipTween) {
            FlipTween->SetEnabled(true);
            FlipTween->PlayForward();
        }
        if (FlipButton) {
            FlipButton->transform()->SetLocalEulerAngles({0, 0, 180});
        }
    } else {
        if (FlipTween) {
            FlipTween->PlayReverse();
        }
        if (FlipButton) {
            FlipButton->transform()->SetLocalEulerAngles({0, 0, 0});
        }
    }
    // Both are cleared because the fold state is changing; the next CheckNotices lights the one
    // that fits.
    SetActive(AchievementNoti, false);
    SetActive(AchievementNotiFliped, false);
    // Toggled before the two calls below, which need the new state: folding gives DoFold(false),
    // which toggles the banner, and opening gives DoFold(true), which only unfolds it.
    IsShowing = !IsShowing;
    SetVisibleTopMenus(IsShowing);
    GuideMissionVIew::DoFold(IsShowing);
}

}  // namespace screens
