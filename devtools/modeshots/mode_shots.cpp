#include "devtools/modeshots/mode_shots.h"

#include <stdlib.h>

#include <array>
#include <system_error>
#include <utility>
#include <vector>

#include "battleview/raid/world_raid_battle_view.h"
#include "battleview/raid/world_raid_result.h"
#include "battleview/storeupgrade/store_upgrade_battle_view.h"
#include "battleview/towers/tower_battle_result.h"
#include "battleview/towers/tower_battle_view.h"
#include "battleview/towers/war_tower_battle_view.h"
#include "battleview/worlds/world_battle_result.h"
#include "battleview/worlds/world_battle_view.h"
#include "devtools/modeshots/prepared_save.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/routines/waits.h"
#include "engine/runtime/application.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/ui_camera.h"
#include "framework/text/locale_manager.h"
#include "game/battle/common/battle_model.h"
#include "game/battle/first_world_battle_status.h"
#include "game/battle/raid/world_raid_battle_model.h"
#include "game/battle/second_world_battle_status.h"
#include "game/battle/storeupgrade/store_upgrade_battle_model.h"
#include "game/battle/towers/challenge_tower_battle_model.h"
#include "game/battle/towers/hard_tower_battle_model.h"
#include "game/battle/towers/war_tower_battle_model.h"
#include "game/battle/worlds/second_world_battle_model.h"
#include "game/battle/worlds/world_battle_model.h"
#include "screens/changer/screen_changer.h"
#include "screens/dungeon/dungeon_hide_reward_view.h"
#include "screens/main/main_scene.h"
#include "screens/menu/main_menu.h"
#include "screens/raid/world_raid_view_controller.h"
#include "screens/startup/scene_names.h"
#include "screens/towers/hard_tower_view_controller.h"
#include "screens/towers/training_tower_view_controller.h"
#include "screens/wartower/war_tower_tower_view_controller.h"
#include "screens/worlds/second_world_view_controller.h"
#include "screens/worlds/world_view_controller.h"
#include "ui/popup/ask_with_price_popup.h"
#include "ui/popup/popup_manager.h"
#include "ui/popup/yes_or_no_popup.h"
#include "ui/popups/store_upgrade_battle_popup.h"
#include "ui/popups/store_upgrade_parts.h"

namespace devtools {

namespace {

using framework::SupportedLanguages;

// Real seconds: a screen change runs its fade to the end, a battle fights a moment before its
// picture and is given time to finish.
constexpr float kChange = 1.5f;
constexpr float kBattleShows = 0.4f;
// A battle entered behind a fade (the hero battle's) starts well after the tap.
constexpr float kBattleStarts = 6.0f;
// A won result reveals its parts over 2 s.
constexpr float kReveal = 3.0f;
// The war tower's entrance panel grows in over 0.2 s.
constexpr float kPanelOpens = 0.5f;
constexpr float kLongestBattle = 90.0f;
// The raid's screens wait on the server (the lobby up to 15 s, a challenge up to 5 s) and on
// its requests' 5 s interval.
constexpr float kRaidAnswers = 20.0f;
constexpr float kRaidFights = 3.0f;
// The floor fought: the first, where the player's side stands a chance.
constexpr int32_t kBattleFloor = 0;

struct Language {
    SupportedLanguages language;
    const char* name;
};
constexpr std::array<Language, 5> kLanguages = {{{SupportedLanguages::Korean, "ko"},
                                                 {SupportedLanguages::English, "en"},
                                                 {SupportedLanguages::Japanese, "ja"},
                                                 {SupportedLanguages::CN_Traditional, "zh_tw"},
                                                 {SupportedLanguages::CN_Simplified, "zh_cn"}}};

// Taps the object under path below the root object; false (logged) when it is not there.
bool Tap(engine::GameObject* root, const char* path) {
    engine::Transform* found = root != nullptr ? root->transform()->Find(path) : nullptr;
    if (found == nullptr || engine::UICamera::TapObject(found->gameObject()) == nullptr) {
        engine::Log::Error("mode shots: nothing to tap at {}", path);
        return false;
    }
    return true;
}

bool ChallengeRuns() {
    return game::BattleModel::Tower().IsPlaying();
}
bool HardRuns() {
    return game::BattleModel::HardTower().IsPlaying();
}
bool WarTowerRuns() {
    return game::BattleModel::WarTower().IsPlaying();
}
bool FirstWorldRuns() {
    return game::BattleModel::World().IsPlaying;
}
bool SecondWorldRuns() {
    return game::BattleModel::SecondWorld().IsPlaying;
}
bool RaidRuns() {
    return game::BattleModel::Raid().IsFighting;
}
bool RaidLobbyShown() {
    screens::WorldRaidViewController* lobby = screens::WorldRaidViewController::Instance();
    return lobby != nullptr && lobby->gameObject()->ActiveInHierarchy() && lobby->Loby->ActiveSelf() &&
           !screens::ScreenChanger::Instance()->IsChanging();
}
battleview::WorldRaidResult* RaidResult() {
    auto* view = battleview::WorldRaidBattleViewController::Instance();
    return view != nullptr ? view->Result.Get() : nullptr;
}
bool RaidPosted() {
    battleview::WorldRaidResult* result = RaidResult();
    return result == nullptr || result->PostFinished();
}
bool RaidEnded() {
    return !RaidRuns();
}
// Goes on once the condition holds, or after the real seconds given. The condition keeps two
// plain values, small enough to stay out of the heap (see engine::WaitUntil).
engine::WaitUntil Within(bool (*condition)(), float seconds) {
    const double until = engine::Time::RealtimeSinceStartup() + seconds;
    return engine::WaitUntil{
        [until, condition] { return condition() || engine::Time::RealtimeSinceStartup() > until; }};
}
bool StoreUpgradeRuns() {
    return game::BattleModel::StoreUpgrade().IsPlaying();
}
// A store's boss outlasts the prepared heroes by minutes: it falls once the battle's picture is
// taken, and the battle ends as a won try.
void FellStoreBoss() {
    if (const std::shared_ptr<game::Hero>& boss = game::BattleModel::StoreUpgrade().Enemy()) {
        boss->IsAlive = false;
    }
}

// The status block of the list's first row; none while the list shows none.
ui::StoreUpgradeParts* FirstRow(ui::StoreUpgradeBattlePopup& popup) {
    ui::UIReuseGrid* grid = popup.Grid.Get();
    for (int slot = 0; grid != nullptr && slot < grid->PoolSize(); ++slot) {
        auto* cell = dynamic_cast<ui::StoreUpgradeBattlePopupCell*>(grid->GetCell(slot));
        if (cell != nullptr && cell->gameObject()->ActiveSelf() && cell->Data() != nullptr &&
            cell->Data()->Index() == 0) {
            return cell->UpgradeParts.Get();
        }
    }
    return nullptr;
}

engine::GameObject* ResultOf(game::TowerMode mode) {
    battleview::TowerBattleViewController* view = battleview::TowerBattleViewController::Of(mode);
    return view != nullptr && view->Result ? view->Result->gameObject() : nullptr;
}

}  // namespace

std::filesystem::path ModeShots::UseFreshProfile() {
    std::string pattern = (std::filesystem::temp_directory_path() / "herotown-mode-shots-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        engine::Log::Error("mode shots: no temporary profile could be made");
        return {};
    }
    const std::filesystem::path profile = pattern;
    setenv("HEROTOWN_DATA_HOME", (profile / "data").c_str(), 1);
    setenv("HEROTOWN_CONFIG_HOME", (profile / "config").c_str(), 1);
    return profile;
}

ModeShots* ModeShots::Start(std::string folder, game::GameRoot& root, std::filesystem::path profile) {
    // The save is prepared as the main scene loads, before its loading hands over.
    engine::SceneManager::Register(screens::kMainScene, [&root] {
        engine::GameObject::Create("PreparedSave")->AddComponent<PreparedSave>();
        screens::BuildMainScene(root);
    });
    auto* object = engine::GameObject::Create("ModeShots");
    object->DontDestroyOnLoad();
    auto* shots = object->AddComponent<ModeShots>();
    shots->m_shots = std::make_unique<ScreenShots>(std::move(folder));
    shots->m_profile = std::move(profile);
    shots->StartRoutine(shots->TakeShots());
    return shots;
}

void ModeShots::OnDestroy() {
    if (!m_profile.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(m_profile, ignored);
    }
}

engine::Routine ModeShots::TakeShots() {
    co_await PlayToMainScene(nullptr);
    for (const Language& language : kLanguages) {
        framework::LocaleManager::ChangeLanguage(language.language);
        // The raid first: it asks the server, and a mode left on its screen would keep it away.
        co_await VisitRaid(language.name);
        co_await VisitFirstWorld(language.name);
        co_await VisitSecondWorld(language.name);
        co_await VisitHeroBattle(language.name);
        co_await VisitTowers(language.name);
    }
    engine::Application::Quit();
}

engine::Routine ModeShots::VisitTowers(const std::string& language) {
    screens::MainMenu* menu = screens::MainMenu::Instance();
    if (menu == nullptr || !Tap(menu->gameObject(), "Buttons/Tower")) {
        co_return;
    }
    co_await engine::WaitForSecondsRealtime{kChange};
    auto* training = screens::TrainingTowerViewController::Instance();
    if (training == nullptr) {
        engine::Log::Error("mode shots: the tower button opened no lobby");
        co_return;
    }
    m_shots->Save(language + "_tower_lobby");

    Tap(training->gameObject(), "Group/InfoPanel/Buttons/ModeButton");
    co_await engine::WaitForSecondsRealtime{kChange};
    if (auto* hard = screens::HardTowerViewController::Instance()) {
        m_shots->Save(language + "_hard_lobby");
        Tap(hard->gameObject(), "Group/InfoPanel/Buttons/ModeButton");
        co_await engine::WaitForSecondsRealtime{kChange};
    }

    // The lists show their top floors; the floor fought is chosen as a touch on its row would.
    screens::TrainingTowerViewController::SelectFloor(kBattleFloor);
    Tap(training->gameObject(), "Group/InfoPanel/Buttons/ChallengeButton");
    co_await Fight(&ChallengeRuns, language + "_tower_battle", language + "_tower_result");
    Tap(ResultOf(game::TowerMode::Challenge), "Bottom/TakeButton");
    co_await engine::WaitForSecondsRealtime{kChange};

    Tap(training->gameObject(), "Group/InfoPanel/Buttons/ModeButton");
    co_await engine::WaitForSecondsRealtime{kChange};
    if (auto* hard = screens::HardTowerViewController::Instance()) {
        screens::HardTowerViewController::SelectFloor(kBattleFloor);
        Tap(hard->gameObject(), "Group/InfoPanel/Buttons/ChallengeButton");
        co_await Fight(&HardRuns, {}, language + "_hard_result");
        Tap(ResultOf(game::TowerMode::Hard), "Bottom/TakeButton");
        co_await engine::WaitForSecondsRealtime{kChange};
        Tap(hard->gameObject(), "Group/InfoPanel/Buttons/ModeButton");
        co_await engine::WaitForSecondsRealtime{kChange};
    }
    Tap(training->gameObject(), "Group/ExitButton");
    co_await engine::WaitForSecondsRealtime{kChange};

    // The war tower from the menu: its lobby, tier C's first floor's panel and its challenge (or,
    // when the game runs without a server clock to count the day's tries by, its starter).
    if (!Tap(menu->gameObject(), "Buttons/WarTower")) {
        co_return;
    }
    co_await engine::WaitForSecondsRealtime{kChange};
    auto* warTower = screens::WarTowerTowerViewController::Instance();
    if (warTower == nullptr) {
        engine::Log::Error("mode shots: the war-tower button opened no lobby");
        co_return;
    }
    m_shots->Save(language + "_war_tower_lobby");
    Tap(warTower->gameObject(), "Lobby/BGArea/Tower0/Floor1");
    co_await engine::WaitForSecondsRealtime{kPanelOpens};
    m_shots->Save(language + "_war_tower_panel");
    Tap(warTower->gameObject(), "Lobby/EntrancePanel/ChallengeButton");
    const double tapped = engine::Time::RealtimeSinceStartup();
    co_await engine::WaitUntil{
        [tapped] { return WarTowerRuns() || engine::Time::RealtimeSinceStartup() - tapped > kChange; }};
    if (!WarTowerRuns()) {
        screens::ScreenChanger::EnterWarTowerBattle(kBattleFloor, kBattleFloor);
    }
    co_await Fight(&WarTowerRuns, language + "_war_tower_battle", language + "_war_tower_result");
    if (auto* view = battleview::WarTowerBattleViewController::Instance(); view && view->Result) {
        Tap(view->Result->gameObject(), "Bottom/TakeButton");
    }
    co_await engine::WaitForSecondsRealtime{kChange};
    Tap(warTower->gameObject(), "Lobby/ExitButton");
    co_await engine::WaitForSecondsRealtime{kChange};
}

engine::Routine ModeShots::VisitHeroBattle(const std::string& language) {
    screens::MainMenu* menu = screens::MainMenu::Instance();
    if (menu == nullptr || !Tap(menu->gameObject(), "Buttons/HeroBattle")) {
        co_return;
    }
    co_await engine::WaitForSecondsRealtime{kChange};
    ui::StoreUpgradeBattlePopup* popup = ui::StoreUpgradeBattlePopup::Instance();
    auto* row = popup != nullptr ? FirstRow(*popup) : nullptr;
    if (row == nullptr) {
        engine::Log::Error("mode shots: the hero-battle button opened no list of stores");
        co_return;
    }
    m_shots->Save(language + "_hero_battle_popup");
    // The day's free try first, then paid ones, as the row offers them.
    const bool free = row->FreeTry && row->FreeTry->ActiveInHierarchy();
    Tap(row->gameObject(), free ? "Buttons/HasLevelButton/FreeTry" : "Buttons/HasLevelButton/TryAgain");
    if (!free) {
        co_await engine::WaitForSecondsRealtime{kChange};
        if (ui::AskWithPricePopup* question = ui::AskWithPricePopup::Instance()) {
            Tap(question->gameObject(), "Window/BuyButton");
        }
    }
    co_await Fight(&StoreUpgradeRuns, language + "_hero_battle", language + "_hero_battle_result",
                   &FellStoreBoss);
    if (auto* view = battleview::StoreUpgradeBattleViewController::Instance(); view && view->Result) {
        Tap(view->Result->gameObject(), "OKButton");
    }
    co_await engine::WaitForSecondsRealtime{kChange};
    if (ui::StoreUpgradeBattlePopup* open = ui::StoreUpgradeBattlePopup::Instance()) {
        open->ClosePopup();
    }
    co_await engine::WaitForSecondsRealtime{kChange};
}

engine::Routine ModeShots::VisitFirstWorld(const std::string& language) {
    screens::MainMenu* menu = screens::MainMenu::Instance();
    if (menu == nullptr || !Tap(menu->gameObject(), "Buttons/World")) {
        co_return;
    }
    co_await engine::WaitForSecondsRealtime{kChange};
    screens::WorldViewController* map = screens::WorldViewController::Instance();
    if (map == nullptr || !map->gameObject()->ActiveInHierarchy()) {
        engine::Log::Error("mode shots: the world button opened no map");
        co_return;
    }
    m_shots->Save(language + "_world_map");
    // The first stage's flag, in the middle of the map: asked, then fought. A stage already won
    // (a later language's visit) is fought again through the starter, as the flag would refuse.
    const bool open = !game::FirstWorldBattleStatus::Instance().IsCleared(kBattleFloor) &&
                      game::BattleModel::World().CanChallengeBattle();
    if (open && Tap(map->gameObject(), "WorldMap/WorldMapScrollView/Flags/WorldFlag0/Flag")) {
        co_await engine::WaitForSecondsRealtime{kPanelOpens};
        if (ui::YesOrNoPopup* question = ui::YesOrNoPopup::Instance()) {
            Tap(question->gameObject(), "Window/YesButton");
        }
    } else {
        screens::ScreenChanger::EnterWorldBattle(kBattleFloor);
    }
    co_await Fight(&FirstWorldRuns, language + "_world_battle", language + "_world_result");
    if (auto* view = battleview::WorldBattleViewController::Of(game::WorldMap::First); view && view->Result) {
        Tap(view->Result->gameObject(), "OKButton");
    }
    co_await engine::WaitForSecondsRealtime{kChange};
    Tap(map->gameObject(), "UI/ExitButton");
    co_await engine::WaitForSecondsRealtime{kChange};
}

engine::Routine ModeShots::VisitRaid(const std::string& language) {
    screens::MainMenu* menu = screens::MainMenu::Instance();
    if (menu == nullptr || !Tap(menu->gameObject(), "Buttons/Raid")) {
        co_return;
    }
    co_await Within(&RaidLobbyShown, kRaidAnswers);
    screens::WorldRaidViewController* lobby = screens::WorldRaidViewController::Instance();
    if (!RaidLobbyShown()) {
        engine::Log::Error("mode shots: the raid button opened no lobby (no local server?)");
        co_return;
    }
    m_shots->Save(language + "_raid_lobby");
    Tap(lobby->gameObject(), "Loby/EnabledButton");
    co_await Within(&RaidRuns, kRaidAnswers);
    // A few seconds in: the damage numbers, the score and the timer running.
    co_await engine::WaitForSecondsRealtime{kRaidFights};
    m_shots->Save(language + "_raid_battle");
    co_await Within(&RaidEnded, kLongestBattle);
    co_await Within(&RaidPosted, kRaidAnswers);
    battleview::WorldRaidResult* result = RaidResult();
    co_await engine::WaitForSecondsRealtime{kBattleShows};
    m_shots->Save(language + "_raid_result");
    if (result != nullptr && result->CloseButton) {
        engine::UICamera::TapObject(result->CloseButton.Get());
    }
    co_await Within(&RaidLobbyShown, kRaidAnswers);
    Tap(lobby->gameObject(), "Loby/ExitButton");
    co_await engine::WaitForSecondsRealtime{kChange};
}

engine::Routine ModeShots::VisitSecondWorld(const std::string& language) {
    // The hidden-time reward the last return showed is put away first.
    if (screens::DungeonHideRewardView* banner = screens::DungeonHideRewardView::Instance();
        banner != nullptr && banner->Panel && banner->Panel->ActiveInHierarchy()) {
        banner->OnTouchClose();
        co_await engine::WaitForSecondsRealtime{kPanelOpens};
    }
    screens::MainMenu* menu = screens::MainMenu::Instance();
    if (menu == nullptr || !Tap(menu->gameObject(), "Buttons/World")) {
        co_return;
    }
    co_await engine::WaitForSecondsRealtime{kChange};
    screens::WorldViewController* first = screens::WorldViewController::Instance();
    if (first == nullptr || !Tap(first->gameObject(), "UI/World2Button")) {
        co_return;
    }
    co_await engine::WaitForSecondsRealtime{kChange};
    screens::SecondWorldViewController* map = screens::SecondWorldViewController::Instance();
    if (map == nullptr || !map->gameObject()->ActiveInHierarchy()) {
        engine::Log::Error("mode shots: the second-world button opened no map");
        co_return;
    }
    m_shots->Save(language + "_world2_map");
    // The first village, on the first screen, asked and fought; a village at rest since an
    // earlier language's visit gives the next open one, entered through the starter.
    game::SecondWorldBattleModel& second = game::BattleModel::SecondWorld();
    if (second.CanEnter(kBattleFloor) &&
        Tap(map->gameObject(), "WorldMap/WorldMapScrollView/Villages/SecondWorldVillage0/Art/Village")) {
        co_await engine::WaitForSecondsRealtime{kPanelOpens};
        const std::vector<engine::GameObject*> popups = ui::PopupManager::Instance()->Popups();
        if (!popups.empty()) {
            Tap(popups.back(), "Window/YesButton");
        }
    } else {
        for (int32_t stage = 0; stage < second.LastStage(); ++stage) {
            if (second.CanEnter(stage)) {
                screens::ScreenChanger::SecondWorldBattleEnter(stage);
                break;
            }
        }
    }
    co_await Fight(&SecondWorldRuns, language + "_world2_battle", language + "_world2_result");
    if (auto* view = battleview::WorldBattleViewController::Of(game::WorldMap::Second);
        view && view->Result) {
        Tap(view->Result->gameObject(), "OKButton");
    }
    co_await engine::WaitForSecondsRealtime{kChange};
    m_shots->Save(language + "_world2_map_after");
    // Home by the first map, which the menu then opens first again.
    Tap(map->gameObject(), "UI/World1Button");
    co_await engine::WaitForSecondsRealtime{kChange};
    Tap(first->gameObject(), "UI/ExitButton");
    co_await engine::WaitForSecondsRealtime{kChange};
}

engine::Routine ModeShots::Fight(bool (*runs)(), std::string battleShot, std::string resultShot,
                                 void (*end)()) {
    const double entered = engine::Time::RealtimeSinceStartup();
    co_await engine::WaitUntil{
        [entered, runs] { return runs() || engine::Time::RealtimeSinceStartup() - entered > kBattleStarts; }};
    if (!battleShot.empty()) {
        // The first floor is over in a few seconds: the picture is taken as the fighting begins.
        co_await engine::WaitForSecondsRealtime{kBattleShows};
        m_shots->Save(battleShot);
    }
    if (end != nullptr) {
        co_await engine::WaitForSecondsRealtime{kChange};
        end();
    }
    const double started = engine::Time::RealtimeSinceStartup();
    co_await engine::WaitUntil{[started, runs] {
        return !runs() || engine::Time::RealtimeSinceStartup() - started > kLongestBattle;
    }};
    co_await engine::WaitForSecondsRealtime{kReveal};
    m_shots->Save(resultShot);
}

}  // namespace devtools
