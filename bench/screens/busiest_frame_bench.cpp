// The main screen's whole frame at its busiest: after the tutorial, every hero of every store out
// (the captain and 65 heroes fighting in the dungeon), the village, the main menu, the top bar and
// the guide banner, each frame run, drawn and shown by the software renderer at 1280 x 720 as a
// machine without a graphics processor draws it: its drawing threads draw a frame while the next
// is run, so a frame costs the longer of the two. The goal is at most 4 ms a frame: "frame_ms" is
// the mean frame, "draw_ms" its drawing and showing, "of_goal" the mean's share of 4 ms.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "bench/screens/main_screen_stage.h"
#include "engine/render/sdl_renderer.h"
#include "engine/ui/ui_camera.h"
#include "game/battle/common/battle_model.h"
#include "game/units/unit_model.h"

namespace {

constexpr double kGoalSeconds = 0.004;
constexpr int kSettleFrames = 600;
constexpr float kSettleFrame = 0.1f;  // a minute of play: the heroes walk out to the fight

void BM_BusiestMainScreenFrame(benchmark::State& state) {
    benchstage::MainScreenStage stage("busiest-frame-bench");
    std::unique_ptr<engine::SdlRenderer> renderer = engine::SdlRenderer::CreateOffscreen(1280, 720);
    // A hero of every opened store comes out, as the stores make them over time.
    for (int32_t type = 0; type < benchstage::kStoreCount; ++type) {
        for (int32_t tier = 0; tier < benchstage::kTiers; ++tier) {
            if (auto* hero = game::HeroStoreStatus::Instance().Get(type, tier);
                hero != nullptr && hero->IsOpened()) {
                game::UnitModel::Instance().Links().NoviceProduced(type, tier);
            }
        }
    }
    for (int i = 0; i < kSettleFrames; ++i) {
        stage.Runtime().Tick(kSettleFrame);
    }
    using Clock = std::chrono::steady_clock;
    double drawing = 0.0;
    double whole = 0.0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        stage.Runtime().Tick(benchstage::kFrame);
        const Clock::time_point ran = Clock::now();
        engine::UICamera::RenderAll(*renderer);
        renderer->Present();
        const Clock::time_point end = Clock::now();
        drawing += std::chrono::duration<double>(end - ran).count();
        whole += std::chrono::duration<double>(end - start).count();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["heroes_in_village"] = static_cast<double>(game::BattleModel::Dungeon().Village().Count());
    state.counters["heroes_in_dungeon"] =
        static_cast<double>(game::BattleModel::Dungeon().InDungeon().size());
    state.counters["frame_ms"] = whole / frames * 1000.0;
    state.counters["draw_ms"] = drawing / frames * 1000.0;
    state.counters["of_goal"] = whole / frames / kGoalSeconds;
}
BENCHMARK(BM_BusiestMainScreenFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace
