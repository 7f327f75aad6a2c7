/*
 * Holds the main menu's buttons as constant data, together with the small functions that data
 * points to. A row can carry two separate gates: one function says whether a tap counts at all,
 * the other gives the text that turns it away, with an empty string meaning that the way is open.
 * The functions keep no state and ask the game's models and balance headers afresh at each call,
 * so the same constant rows follow the player's progress. Callers get the rows as a read-only
 * view.
 */
#include "screens/menu/main_menu_rows.h"

#include <array>

#include "framework/text/text_manager.h"
#include "game/balance/common_header.h"
#include "game/balance/common_header_challenge_tower.h"
#include "game/balance/common_header_game_modes.h"
#include "game/battle/raid/world_raid_model.h"
#include "game/battle/storeupgrade/store_upgrade_model.h"
#include "game/battle/towers/war_tower_model.h"
#include "game/progression/tutorial/tutorial_model.h"
#include "screens/menu/main_menu.h"

namespace screens {

namespace {

using framework::TextManager;
using Type = ui::ZrPopupType;

// The tap gate shared by most rows. A row stores this function's address and not its result, so
// the tutorial's state is looked up when the question is asked, not when the table is made.
bool TutorialFinished() {
    return game::TutorialModel::Finished();
}

// Opens earlier than TutorialFinished: in the tutorial's PurchaseDecos state the decoration button
// already answers, while the rows gated by TutorialFinished still stay silent. Without the second
// test the button would be dead during that very step. In the other unfinished states this returns
// false.
bool DecorationsMayOpen() {
    return TutorialFinished() || game::TutorialModel::State() == game::TutorialState::PurchaseDecos;
}

// Until the dungeon is deep enough the hero battle says where it opens.
std::string HeroBattleRefusal() {
    // An empty string is the "may open" answer here and in the refusals below, so a refusal must
    // never come back empty by mistake: it would read as permission.
    return game::CommonHeader::StoreUpgrade().CanEnter() ? ""
                                                         : TextManager::Get(game::store_upgrade::kModeClosed);
}

// Only the training tower's entry condition decides. The function just supplies the toast's text;
// the lock sign named in the Tower row's limitSlot is a separate object that nothing here
// switches.
std::string TowerRefusal() {
    return game::CommonHeader::Tower().CanEnterTrainingTower() ? "" : TextManager::Get("TowerOpenCondition");
}

// Two tests in a fixed order. With the raid switched off the answer is "Preparing", even for a
// player who meets the entry condition; with it on, the condition alone chooses between
// "RaidOpenCondition" and the empty string. The other way round, a player short of the condition
// would be told what to reach for a raid that is not running.
std::string RaidRefusal() {
    if (!game::WorldRaidModel::RaidSwitch()) {
        return TextManager::Get("Preparing");
    }
    return game::CommonHeader::Raid().CanEnterHuntingRaid() ? "" : TextManager::Get("RaidOpenCondition");
}

// The WarTower row names no lock sign, so this text is the only thing in its row that tells the
// player about the entry condition.
std::string WarTowerRefusal() {
    return game::WarTowerModel::CanEnter() ? "" : TextManager::Get("WarTowerCondition");
}

// The required floor goes into the text as its argument, read from the balance at the moment of
// the tap. Were the condition's value 50, the toast would be built with 50, and a changed balance
// needs no new text.
std::string WorldRefusal() {
    const auto& world = game::CommonHeader::WorldBattle();
    return world.CanEnterWorldBattle()
               ? ""
               : TextManager::Get("LimitedByDungeonFloor", world.DungeonFloorCondition.Value());
}

// The array's length is deduced from its entries, so a row can be added or removed without mending
// a count; for that, each entry has to spell out its MainMenuRow type. The named fields must
// follow the struct's declaration order, and a field left out keeps the struct's default. World,
// BattlePass and AutoReward leave out answers, so the tutorial does not silence them. A mode's
// target is a pointer to a member of MainMenuModes, not a bound hook, so a mode that installs its
// entry later is still found through the same row.
const std::array kRows = {
    // The sliding bar, from the left.
    MainMenuRow{.name = "Edit",
                .textKey = "MenuEdit",
                .bar = MenuBar::Sliding,
                .target = Type::EditPopup,
                .answers = &TutorialFinished},
    MainMenuRow{.name = "Deco",
                .textKey = "MenuDeco",
                .bar = MenuBar::Sliding,
                .target = Type::PurchaseDecorationPopup,
                .answers = &DecorationsMayOpen,
                .buttonSlot = &MainMenu::DecoButton},
    MainMenuRow{.name = "Management",
                .textKey = "MenuManagement",
                .bar = MenuBar::Sliding,
                .target = Type::ManagementPopup,
                .answers = &TutorialFinished},
    MainMenuRow{.name = "Laboratory",
                .textKey = "MenuLaboratory",
                .bar = MenuBar::Sliding,
                .target = Type::LaboratoryPopup,
                .answers = &TutorialFinished,
                .notice = "LaboratoryNoti",
                .noticeSlot = &MainMenu::LaboratoryNoti},
    MainMenuRow{.name = "Gotcha",
                .textKey = "MenuGotcha",
                .bar = MenuBar::Sliding,
                .target = Type::GotchaPopup,
                .answers = &TutorialFinished,
                .notice = "GotchaNoti",
                .noticeSlot = &MainMenu::GotchaNoti},
    MainMenuRow{.name = "Achievement",
                .textKey = "MenuAchievement",
                .bar = MenuBar::Sliding,
                .target = Type::AchievementPopup,
                .answers = &TutorialFinished,
                .notice = "AchievementNoti",
                .noticeSlot = &MainMenu::AchievementNoti},
    MainMenuRow{.name = "HeroBattle",
                .textKey = "MenuHeroBattle",
                .bar = MenuBar::Sliding,
                .target = Type::StoreUpgradeBattlePopup,
                .answers = &TutorialFinished,
                .refusal = &HeroBattleRefusal},
    MainMenuRow{.name = "Tower",
                .textKey = "MenuTower",
                .bar = MenuBar::Sliding,
                .target = &MainMenuModes::enterTower,
                .answers = &TutorialFinished,
                .refusal = &TowerRefusal,
                .notice = "TowerKeyMaxNoti",
                .noticeSlot = &MainMenu::TowerKeyMaxNoti,
                .limitSlot = &MainMenu::ChallengeTowerLimit},
    MainMenuRow{.name = "Raid",
                .textKey = "MenuRaid",
                .bar = MenuBar::Sliding,
                .target = &MainMenuModes::enterWorldRaidLobby,
                .answers = &TutorialFinished,
                .refusal = &RaidRefusal,
                .limitSlot = &MainMenu::RaidLimit},
    MainMenuRow{.name = "WarTower",
                .textKey = "MenuWarTower",
                .bar = MenuBar::Sliding,
                .target = &MainMenuModes::enterWarTowerLobby,
                .answers = &TutorialFinished,
                .refusal = &WarTowerRefusal},
    // The world map answers during the tutorial too.
    MainMenuRow{.name = "World",
                .textKey = "MenuWorld",
                .bar = MenuBar::Sliding,
                .target = &MainMenuModes::enterWorldMap,
                .refusal = &WorldRefusal,
                .limitSlot = &MainMenu::WorldBattleLimit},
    // The top bar, from the right.
    MainMenuRow{.name = "Option",
                .textKey = "MenuOption",
                .bar = MenuBar::Top,
                .target = Type::OptionPopup,
                .answers = &TutorialFinished},
    MainMenuRow{.name = "Shop",
                .textKey = "MenuShop",
                .bar = MenuBar::Top,
                .target = Type::ShopPopup,
                .answers = &TutorialFinished,
                .notice = "HeroSkinNoti",
                .noticeSlot = &MainMenu::HeroSkinNoti},
    MainMenuRow{.name = "DailyMission",
                .textKey = "MenuDailyMission",
                .bar = MenuBar::Top,
                .target = Type::DailyMissionPopup,
                .answers = &TutorialFinished,
                .notice = "DailyMissionNoti",
                .noticeSlot = &MainMenu::DailyMissionNoti},
    MainMenuRow{.name = "BattlePass",
                .textKey = "MenuBattlePass",
                .bar = MenuBar::Top,
                .target = Type::BattlePassPopup,
                .notice = "BattlePassNoti",
                .noticeSlot = &MainMenu::BattlePassNoti},
    MainMenuRow{.name = "Attendance",
                .textKey = "MenuAttendance",
                .bar = MenuBar::Top,
                .target = Type::AttendancePopup,
                .answers = &TutorialFinished,
                .notice = "AttendanceNoti",
                .noticeSlot = &MainMenu::AttendanceNoti,
                .buttonSlot = &MainMenu::AttendanceButton},
    MainMenuRow{.name = "FreeGenerate",
                .textKey = "MenuFreeCharge",
                .bar = MenuBar::Top,
                .target = Type::FreeGeneratePopup,
                .answers = &TutorialFinished,
                .notice = "FreeChargeNoti",
                .noticeSlot = &MainMenu::FreeChargeNoti,
                .buttonSlot = &MainMenu::FreeGenerateButton},
    MainMenuRow{.name = "Ranking",
                .textKey = "MenuRanking",
                .bar = MenuBar::Top,
                .target = Type::RankingPopup,
                .answers = &TutorialFinished,
                .buttonSlot = &MainMenu::RankingButton},
    MainMenuRow{.name = "Eco",
                .textKey = "MenuEco",
                .bar = MenuBar::Top,
                .target = &MainMenuModes::showEcoMode,
                .answers = &TutorialFinished},
    MainMenuRow{.name = "AutoReward",
                .textKey = "MenuAutoReward",
                .bar = MenuBar::Top,
                .target = &MainMenu::OnTouchAutoReward,
                .buttonSlot = &MainMenu::AutoRewardButton},
    MainMenuRow{.name = "Cheat",
                .textKey = "MenuCheat",
                .bar = MenuBar::Top,
                .target = Type::CheatPopup,
                .answers = &TutorialFinished,
                .buttonSlot = &MainMenu::CheatButton,
                .developerOnly = true},
};

}  // namespace

// The view copies nothing and stays valid for the whole run, because the array has static storage.
// It spans both bars and includes the developerOnly row, so a caller has to sort by bar and filter
// that row itself.
std::span<const MainMenuRow> MainMenuRows() {
    return kRows;
}

}  // namespace screens
