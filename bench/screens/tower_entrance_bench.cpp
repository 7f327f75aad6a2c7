// The challenge tower's fullest floor entered again and again as its result panel's repeat does,
// over the main scene built through the composition root: every hero of every store opened (the
// captain and 65 heroes) against the floor's 65 enemies, their views made and placed. Timed is
// the longest frame of each change, the one whose end of the fade-in runs the entrance behind the
// black: the last battle's units returned, the floor prepared and both sides placed. The goal is
// within 50 ms: "of_budget" is the mean's share of 50 ms; "first_ms" the first entrance's, which
// makes the views' skeletons that the later ones take from their pool.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/log.h"
#include "engine/platform/preferences.h"
#include "engine/render/screen.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/input.h"
#include "framework/savepage/save_services.h"
#include "framework/text/locale_manager.h"
#include "framework/text/text_manager.h"
#include "game/battle/common/battle_model.h"
#include "game/battle/hero.h"
#include "game/battle/towers/challenge_tower_battle_model.h"
#include "game/battle/towers/challenge_tower_model.h"
#include "game/core/common_status.h"
#include "game/core/zr_resource.h"
#include "game/progression/tutorial/tutorial_model.h"
#include "game/session/data_manager.h"
#include "game/session/game_root.h"
#include "game/units/hero_store_status.h"
#include "screens/changer/screen_changer.h"
#include "screens/main/main_scene.h"
#include "tests/game/session/fresh_play.h"
#include "tests/support/save_test_env.h"
#include "tests/support/scoped_device_id.h"
#include "ui/root/ui_root.h"
#include "ui/widgets/startup_object.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr double kBudgetSeconds = 0.050;
constexpr int32_t kStoreCount = 13;
constexpr int32_t kTiers = 5;

// Private preferences without a save page (a first play), and a check-in that answers at once.
class FreshPreferences {
public:
    FreshPreferences() {
        std::filesystem::create_directories(m_folder);
        engine::Preferences::Open(m_folder / "prefs.json");
        framework::SaveServices::InstallCheckIn(&m_checkIn);
    }
    ~FreshPreferences() {
        framework::SaveServices::InstallCheckIn(nullptr);
        engine::Preferences::Close();
        std::filesystem::remove_all(m_folder);
    }
    FreshPreferences(const FreshPreferences&) = delete;
    FreshPreferences& operator=(const FreshPreferences&) = delete;

private:
    const std::filesystem::path m_folder =
        std::filesystem::temp_directory_path() / ("herotown-tower-bench-" + std::to_string(::getpid()));
    testing_support::ScriptedCheckIn m_checkIn;
};

class TowerScene {
public:
    TowerScene() {
        engine::Log::SetConsoleLevel(engine::LogLevel::Error);
        engine::Screen::SetSize(1280, 720);
        engine::Input::Reset();
        game::fresh_play::Reset();
        framework::TextManager::Instance().Reset();
        framework::TextManager::LoadScript(1.0f);
        framework::LocaleManager::ForgetRunLanguage();
        framework::LocaleManager::ChangeLanguage(framework::SupportedLanguages::English);
        ui::StartupObject::ResetRegistry();
        screens::ScreenChanger::ResetClassState();
        ui::UIRoot::Build();
        m_runtime.Tick(kFrame);
        m_game.emplace(game::GameRoot::Options{.session = false});
        m_scene = screens::BuildMainScene(*m_game);
        engine::Destroy(m_scene.loading->gameObject());
        for (int i = 0; i < 600 && !(m_game->Data() != nullptr && m_game->Data()->IsLoadCompleted()); ++i) {
            m_runtime.Tick(kFrame);
        }
        game::TutorialModel::SetState(game::TutorialState::NumberOfStates);
        for (int32_t type = 0; type < kStoreCount; ++type) {
            for (int32_t tier = 0; tier < kTiers; ++tier) {
                if (auto* hero = game::HeroStoreStatus::Instance().Get(type, tier)) {
                    hero->Open();
                }
            }
        }
        game::ZrResource::Earn(game::ZrResourceTypes::TowerKey, 1000000);
        for (int32_t floor = 0; floor < game::ChallengeTowerModel::MaxFloor(); ++floor) {
            const game::ChallengeTowerDataRow* row = game::ChallengeTowerModel::GetData(floor);
            if (row != nullptr && row->NumberOfEnemies.Value() > m_enemies) {
                m_enemies = row->NumberOfEnemies.Value();
                m_floor = floor;
            }
        }
        screens::ScreenChanger::EnterTower();
        Settle();
    }
    ~TowerScene() {
        game::BattleModel::Tower().StopBattle();
        game::BattleModel::Tower().CleanUp();
        m_game.reset();
        game::fresh_play::Restore();
    }

    // One entrance of the floor: the seconds of the longest frame of its change, the one whose
    // end of the fade-in ran the entrance.
    double Enter() {
        game::BattleModel::Tower().StopBattle();
        screens::ScreenChanger::EnterTowerBattle(m_floor);
        double longest = 0.0;
        for (int i = 0; i < 600 && m_scene.changer->IsChanging(); ++i) {
            const auto start = std::chrono::steady_clock::now();
            m_runtime.Tick(kFrame);
            longest = std::max(
                longest, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
        return longest;
    }
    size_t Heroes() const { return game::BattleModel::Tower().AliveHeros().size(); }
    // The units that stand on a view of their own.
    size_t Viewed() const {
        size_t viewed = 0;
        for (const auto* side :
             {&game::BattleModel::Tower().AliveHeros(), &game::BattleModel::Tower().AliveEnemies()}) {
            for (const auto& hero : *side) {
                viewed += hero->View() != nullptr ? 1 : 0;
            }
        }
        return viewed;
    }
    size_t Enemies() const { return game::BattleModel::Tower().AliveEnemies().size(); }

private:
    void Settle() {
        for (int i = 0; i < 600 && m_scene.changer->IsChanging(); ++i) {
            m_runtime.Tick(kFrame);
        }
    }

    FreshPreferences m_preferences;
    testing_support::ScopedDeviceId m_device{"tower-entrance-bench"};
    engine::Runtime m_runtime;
    std::optional<game::GameRoot> m_game;
    screens::MainScene m_scene;
    int32_t m_floor = 0;
    int32_t m_enemies = 0;
};

void BM_FullestTowerFloorEntrance(benchmark::State& state) {
    TowerScene scene;
    double total = 0.0;
    double first = -1.0;
    double longest = 0.0;
    for (auto _ : state) {
        const double seconds = scene.Enter();
        state.SetIterationTime(seconds);
        total += seconds;
        // The first entrance makes the unit views' skeletons, the later ones take them pooled.
        first = first < 0.0 ? seconds : first;
        longest = std::max(longest, seconds);
    }
    const double mean = total / static_cast<double>(state.iterations());
    state.counters["first_ms"] = first * 1000.0;
    state.counters["longest_ms"] = longest * 1000.0;
    state.counters["heroes"] = static_cast<double>(scene.Heroes());
    state.counters["enemies"] = static_cast<double>(scene.Enemies());
    state.counters["with_views"] = static_cast<double>(scene.Viewed());
    state.counters["entrance_ms"] = mean * 1000.0;
    state.counters["of_budget"] = mean / kBudgetSeconds;
}
BENCHMARK(BM_FullestTowerFloorEntrance)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
