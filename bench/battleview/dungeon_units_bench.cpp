// The dungeon's units on their views, a frame at a time: 65 heroes (every type and tier) and the
// captain attacking without pause, the monster waiting, an HP bar under each, animated by the
// engine's frame and drawn by the software renderer at 1280 x 720. Figures stand about 60 pixels
// tall (the dungeon's unit layer at 0.62), the monster twice that.

#include <benchmark/benchmark.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "battleview/units/hero_unit_view.h"
#include "battleview/units/monster_unit_view.h"
#include "battleview/units/unit_hp_bar.h"
#include "bench/battleview/bench_heroes.h"
#include "engine/core/log.h"
#include "engine/platform/resources.h"
#include "engine/render/sdl_renderer.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/game_object.h"
#include "engine/ui/panel.h"
#include "engine/ui/ui_camera.h"
#include "framework/singleton/director_base.h"

namespace {

// A fixed step, so the animation advances equally per iteration however long the iteration really
// takes.
constexpr float kFrame = 1.0f / 60.0f;
constexpr float kUnitScale = 0.62f;

// A hero with its bar and attack rhythm. It starts as done, so the first Step launches its first
// attack.
struct Attacker {
    std::shared_ptr<battleview::HeroUnitView> view;
    std::shared_ptr<battleview::UnitHPBar> bar;
    float period = 1.0f;
    bool done = true;
};

class DungeonStage {
public:
    DungeonStage() {
        engine::GameObject::Create("Director")->AddComponent<battleview_bench::BenchDirector>();
        auto* root = engine::GameObject::Create("Dungeon");
        root->AddComponent<engine::UICamera>()->clearColor = engine::Color(0.18f, 0.16f, 0.22f);
        root->AddComponent<engine::Panel>();

        std::vector<game::HeroSkin> looks = battleview_bench::HeroLooks();
        // The captain comes last, after 13 templates in five tiers, which brings the looks to 66.
        looks.push_back({"heros_captain", "costume_01", 0});
        for (size_t i = 0; i < looks.size(); ++i) {
            Attacker attacker;
            attacker.view = battleview::HeroUnitView::Make(looks[i]);
            // A look that cannot be made leaves its grid place empty, and the count then fails
            // Ready().
            if (!attacker.view) {
                continue;
            }
            attacker.view->SetParent(root->transform());
            const float column = static_cast<float>(i % 11);
            const float row = static_cast<float>(i / 11);
            // Eleven to a row, each row shifted 12 units right. Look 24 has column 2 and row 2, so
            // it stands at x = -600 + 150 + 24 = -426 and y = 250 - 200 = 50.
            attacker.view->SetPosition({-600.0f + column * 75.0f + row * 12.0f, 250.0f - row * 100.0f, 0.0f});
            attacker.view->SetLocalScale({kUnitScale, kUnitScale, 1.0f});
            attacker.view->SetDirection(game::UnitDirection::Right);
            attacker.bar = battleview::UnitHPBar::Get();
            attacker.bar->Setup(attacker.view.get(), {0.0f, -16.0f, 0.0f}, false, false);
            // Fills run from 40 to 99 of 100, then start over at look 60, so the bars differ in
            // length.
            attacker.bar->SetProgress(100, 40 + static_cast<int64_t>(i % 60));
            // Seven periods from 0.9 to 1.2 keep the heroes from all attacking in step.
            attacker.period = 0.9f + 0.05f * static_cast<float>(i % 7);
            m_heroes.push_back(std::move(attacker));
        }
        m_monster = battleview::MonsterUnitView::Make(game::MonsterSkin("monster_03", "default"));
        if (m_monster) {
            m_monster->SetParent(root->transform());
            m_monster->SetPosition({470.0f, -100.0f, 0.0f});
            m_monster->SetLocalScale({kUnitScale, kUnitScale, 1.0f});
            // Comes on top of the view's 0.62, so the figure is drawn at 1.24.
            m_monster->SkeletonView()->SetScale({2.0f, 2.0f, 1.0f});
            m_monster->WaitingMotion();
            m_monsterBar = battleview::UnitHPBar::Get();
            m_monsterBar->Setup(m_monster.get(), {0.0f, 250.0f, 0.0f}, true, true);
            m_monsterBar->SetProgress(5000000, 3141592);
        }
        // The first engine frame runs here, outside the timed loops.
        m_runtime.Tick(kFrame);
    }

    bool Ready() const { return m_heroes.size() == 66 && m_monster != nullptr; }

    // One frame: every hero whose attack ended waits and attacks again, then the engine steps.
    void Step() {
        // By reference, because the callback below keeps the element's address. This holds as
        // m_heroes does not grow after the constructor.
        for (Attacker& hero : m_heroes) {
            if (hero.done) {
                hero.view->WaitingMotion();
                // An attack that does not start returns false, which leaves done set, so the hero
                // tries again next frame.
                hero.done = !hero.view->AttackMotion(
                    game::BattleStage::Dungeon, hero.period, nullptr, nullptr, [&hero] { hero.done = true; },
                    false, 0);
            }
        }
        // Ticks after the restarts; an attack that ends during this tick is renewed by the next
        // Step.
        m_runtime.Tick(kFrame);
    }

private:
    // Declared first, so it exists before the constructor body creates objects and outlives the
    // views and bars below.
    engine::Runtime m_runtime;
    std::vector<Attacker> m_heroes;
    std::shared_ptr<battleview::MonsterUnitView> m_monster;
    std::shared_ptr<battleview::UnitHPBar> m_monsterBar;
};

void BM_DungeonUnitsAnimated(benchmark::State& state) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    DungeonStage stage;
    // Without the resources HeroLooks() is empty, so the count falls short and the benchmark is
    // skipped before its timed loop.
    if (!stage.Ready()) {
        state.SkipWithError("skeleton files not found: set HEROTOWN_RESOURCES to the build's resources");
        return;
    }
    // Times the attack restarts and the engine's tick, without any drawing.
    for (auto _ : state) {
        stage.Step();
    }
}
BENCHMARK(BM_DungeonUnitsAnimated)->Unit(benchmark::kMillisecond);

void BM_DungeonUnitsAnimatedAndDrawn(benchmark::State& state) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    DungeonStage stage;
    // Declared after the stage, so it is destroyed while the stage still exists.
    auto renderer = engine::SdlRenderer::CreateOffscreen(1280, 720);
    if (!stage.Ready() || !renderer) {
        state.SkipWithError("skeleton files not found: set HEROTOWN_RESOURCES to the build's resources");
        return;
    }
    engine::UICamera::RenderAll(*renderer);  // the first frame makes the textures
    renderer->Present();
    // Each iteration covers the step, the drawing and the present; set against the benchmark
    // above, the difference is the cost of drawing.
    for (auto _ : state) {
        stage.Step();
        engine::UICamera::RenderAll(*renderer);
        renderer->Present();
    }
}
BENCHMARK(BM_DungeonUnitsAnimatedAndDrawn)->Unit(benchmark::kMillisecond);

}  // namespace
