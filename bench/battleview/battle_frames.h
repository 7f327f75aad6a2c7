#pragma once
// What the fullest-battle frame benches share: fighters attacking without pause, and the frames
// drawn by the software renderer at 1280 x 720 after 120 warm ones, with the warm frames' heap
// allocations ("allocs_per_frame") and the mean frame ("frame_ms", and "of_goal" its share of
// the goal).

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "bench/battleview/heap_allocations.h"
#include "engine/render/sdl_renderer.h"
#include "engine/ui/ui_camera.h"
#include "game/battle/battle_stage.h"
#include "game/battle/unit_view_port.h"

namespace battleview_bench {

struct BattleFighter {
    std::shared_ptr<game::UnitViewPort> view;
    float period = 1.0f;
    bool done = true;
};

// Every fighter whose attack ended attacks again.
inline void AttackAgain(std::vector<BattleFighter>& fighters, game::BattleStage stage) {
    for (BattleFighter& fighter : fighters) {
        if (fighter.done) {
            fighter.view->WaitingMotion();
            fighter.done = !fighter.view->AttackMotion(
                stage, fighter.period, nullptr, nullptr, [&fighter] { fighter.done = true; }, false, 0);
        }
    }
}

// Stage: Ready() and Step(numbers), one frame with that many damage numbers shown.
template <typename Stage>
void DrawBattleFrames(benchmark::State& state, Stage& stage, double goalSeconds) {
    const auto numbers = static_cast<int>(state.range(0));
    auto renderer = engine::SdlRenderer::CreateOffscreen(1280, 720);
    if (!stage.Ready() || !renderer) {
        state.SkipWithError("skeleton files not found: set HEROTOWN_RESOURCES to the build's resources");
        return;
    }
    // Warm: the pools, the numbers' list and the textures reach their size.
    for (int i = 0; i < 120; ++i) {
        stage.Step(numbers);
        engine::UICamera::RenderAll(*renderer);
        renderer->Present();
    }
    const long before = HeapAllocations();
    double seconds = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        stage.Step(numbers);
        engine::UICamera::RenderAll(*renderer);
        renderer->Present();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["allocs_per_frame"] = static_cast<double>(HeapAllocations() - before) / frames;
    state.counters["frame_ms"] = seconds / frames * 1000.0;
    state.counters["of_goal"] = seconds / frames / goalSeconds;
}

}  // namespace battleview_bench
