// The challenge tower's fullest floor entered again and again as its result panel's repeat does,
// over the main scene built through the composition root: every hero of every store opened (the
// captain and 65 heroes) against the floor's 65 enemies, their views made and placed. Timed is
// the longest frame of each change, the one whose end of the fade-in runs the entrance behind the
// black: the last battle's units returned, the floor prepared and both sides placed. The goal is
// within 50 ms: "of_budget" is the mean's share of 50 ms; "first_ms" the first entrance's, which
// makes the views' skeletons that the later ones take from their pool.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "bench/screens/main_screen_stage.h"
#include "game/battle/common/battle_model.h"
#include "game/battle/hero.h"
#include "game/battle/towers/challenge_tower_battle_model.h"
#include "game/battle/towers/challenge_tower_model.h"
#include "game/core/zr_resource.h"

namespace {

using benchstage::kFrame;
constexpr double kBudgetSeconds = 0.050;

class TowerScene {
public:
    TowerScene() : m_stage("tower-entrance-bench") {
        game::ZrResource::Earn(game::ZrResourceTypes::TowerKey, 1000000);
        for (int32_t floor = 0; floor < game::ChallengeTowerModel::MaxFloor(); ++floor) {
            const game::ChallengeTowerDataRow* row = game::ChallengeTowerModel::GetData(floor);
            if (row != nullptr && row->NumberOfEnemies.Value() > m_enemies) {
                m_enemies = row->NumberOfEnemies.Value();
                m_floor = floor;
            }
        }
        screens::ScreenChanger::EnterTower();
        m_stage.SettleChanges();
    }
    ~TowerScene() {
        game::BattleModel::Tower().StopBattle();
        game::BattleModel::Tower().CleanUp();
    }

    // One entrance of the floor: the seconds of the longest frame of its change, the one whose
    // end of the fade-in ran the entrance.
    double Enter() {
        game::BattleModel::Tower().StopBattle();
        screens::ScreenChanger::EnterTowerBattle(m_floor);
        double longest = 0.0;
        for (int i = 0; i < 600 && m_stage.Scene().changer->IsChanging(); ++i) {
            const auto start = std::chrono::steady_clock::now();
            m_stage.Runtime().Tick(kFrame);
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
    benchstage::MainScreenStage m_stage;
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
