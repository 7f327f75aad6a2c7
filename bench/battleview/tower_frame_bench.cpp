// The fullest floor of the challenge tower on its battle screen, a frame at a time: 66 heroes (every
// type and tier and the captain) against the floor's 65 enemy copies, all attacking without
// pause, each with its HP bar, both gauges refreshed and damage numbers shown each frame,
// animated by the engine's frame and drawn by the software renderer at 1280 x 720; the warm
// frames' heap allocations are counted. And the screens' share of the start-up.

#include <benchmark/benchmark.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "battleview/effects/tower_damage_effect.h"
#include "battleview/formations/tower_formations.h"
#include "battleview/towers/tower_battle_layout.h"
#include "battleview/towers/tower_battle_view.h"
#include "battleview/units/hero_unit_view.h"
#include "battleview/units/unit_hp_bar.h"
#include "bench/battleview/battle_frames.h"
#include "bench/battleview/bench_heroes.h"
#include "bench/battleview/heap_allocations.h"
#include "engine/core/log.h"
#include "engine/platform/resources.h"
#include "engine/render/sdl_renderer.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/game_object.h"
#include "engine/ui/panel.h"
#include "engine/ui/ui_camera.h"
#include "framework/text/text_manager.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// The display scale of a field of 66 on the larger side.
constexpr float kUnitScale = 0.65f;
constexpr int kHeroes = 66;
constexpr int kEnemies = 65;
constexpr int kRanges = 9;

constexpr double kGoalSeconds = 0.008;

class TowerStage {
public:
    TowerStage() {
        engine::GameObject::Create("Director")->AddComponent<battleview_bench::BenchDirector>();
        framework::TextManager::LoadScript(1.0f);
        auto* root = engine::GameObject::Create("Towers");
        root->AddComponent<engine::UICamera>()->clearColor = engine::Color(0.3f, 0.25f, 0.45f);
        root->AddComponent<engine::Panel>();
        m_screens = battleview::BuildTowerBattleScreens(root);
        m_screens.challenge->EnterBattle();
        std::vector<game::HeroSkin> looks = battleview_bench::HeroLooks();
        looks.push_back({"heros_captain", "costume_01", 0});
        if (looks.empty()) {
            return;
        }
        Place(looks, kHeroes, *m_screens.challengeFormations.heroes, game::UnitDirection::Right, 0);
        Place(looks, kEnemies, *m_screens.challengeFormations.enemies, game::UnitDirection::Left, 7);
        m_runtime.Tick(kFrame);
    }

    bool Ready() const { return m_fighters.size() == kHeroes + kEnemies; }

    // One frame: every fighter whose attack ended attacks again, the hits show their numbers and
    // the gauges, and the engine steps.
    void Step(int numbers) {
        battleview_bench::AttackAgain(m_fighters, game::BattleStage::ChallengeTower);
        for (int i = 0; i < numbers; ++i) {
            const battleview_bench::BattleFighter& hit =
                m_fighters[static_cast<size_t>(m_next++ % m_fighters.size())];
            battleview::TowerDamageEffect::Show(
                1234567 + m_next, m_next % 5 == 0, m_next % 2 == 0, hit.view->ViewTransform(),
                m_screens.challenge->EffectPanel.Get(), game::PetAttackType::None);
        }
        m_screens.challenge->CatsHP->Set(1000000, 1000000 - (m_next % 1000000));
        m_screens.challenge->FishesHP->Set(1000000, 500000 + (m_next % 1000));
        battleview::TowerDamageEffect::DoUpdateParallel(kFrame);
        m_runtime.Tick(kFrame);
    }

private:
    void Place(const std::vector<game::HeroSkin>& looks, int count, game::TowerFormation& formation,
               game::UnitDirection facing, int shift) {
        for (int i = 0; i < count; ++i) {
            std::shared_ptr<battleview::HeroUnitView> view =
                battleview::HeroUnitView::Make(looks[static_cast<size_t>(i + shift) % looks.size()]);
            if (!view) {
                continue;
            }
            const int range = i % kRanges;
            const int inRange = count / kRanges + (range < count % kRanges ? 1 : 0);
            view->SetParent(formation.Parent());
            view->SetPosition(formation.GetPosition(range, inRange, i / kRanges));
            view->SetLocalScale({kUnitScale, kUnitScale, 1.0f});
            view->SetDirection(facing);
            std::shared_ptr<battleview::UnitHPBar> bar = battleview::UnitHPBar::Get();
            bar->Setup(view.get(), {0.0f, -16.0f, 0.0f}, facing == game::UnitDirection::Right, false);
            bar->SetProgress(100, 30 + i % 70);
            m_bars.push_back(std::move(bar));
            m_fighters.push_back({std::move(view), 0.9f + 0.05f * static_cast<float>(i % 7), true});
        }
    }

    engine::Runtime m_runtime;
    battleview::TowerBattleScreens m_screens;
    std::vector<battleview_bench::BattleFighter> m_fighters;
    std::vector<std::shared_ptr<battleview::UnitHPBar>> m_bars;
    int64_t m_next = 0;
};

void BM_FullestTowerFloorFrameDrawn(benchmark::State& state) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    TowerStage stage;
    battleview_bench::DrawBattleFrames(state, stage, kGoalSeconds);
}
// The argument: damage numbers shown a frame (131 fighters hitting about once a second make 2).
BENCHMARK(BM_FullestTowerFloorFrameDrawn)->Arg(0)->Arg(2)->Arg(8)->Unit(benchmark::kMillisecond);

// What the three towers' screens add to the main scene's start-up: built, then gone at the
// frame's end.
void BM_TowerBattleScreensBuilt(benchmark::State& state) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    engine::Runtime runtime;
    framework::TextManager::LoadScript(1.0f);
    auto* root = engine::GameObject::Create("Towers");
    root->AddComponent<engine::UICamera>();
    root->AddComponent<engine::Panel>();
    for (auto _ : state) {
        auto* holder = engine::GameObject::Create("TowerBattleViews", root);
        benchmark::DoNotOptimize(battleview::BuildTowerBattleScreens(holder));
        state.PauseTiming();
        engine::Destroy(holder);
        runtime.Tick(kFrame);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TowerBattleScreensBuilt)->Unit(benchmark::kMicrosecond);

}  // namespace
