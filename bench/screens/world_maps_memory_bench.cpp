// What the two world maps add to the game's memory once each has been opened and drawn: the main
// screen settles and is drawn, then the first world's map opens from the menu's starter and is
// drawn, and the second world's after it; the resident set and the heap in use are read before
// and after. The goal is at most 8 MB resident: "resident_mb" and "heap_mb" are what the maps
// added (the resident part anonymous and file-backed), "of_goal" the resident share of 8 MB. One iteration
// (the maps load once and stay).

#include <benchmark/benchmark.h>

#include <memory>

#include "bench/screens/main_screen_stage.h"
#include "engine/platform/memory_use.h"
#include "engine/render/sdl_renderer.h"
#include "engine/ui/ui_camera.h"
#include "screens/changer/screen_changer.h"
#include "screens/worlds/second_world_view_controller.h"
#include "screens/worlds/world_view_controller.h"

namespace {

constexpr double kGoalMb = 8.0;
constexpr double kMb = 1024.0 * 1024.0;
constexpr int kDrawnFrames = 30;

void Draw(benchstage::MainScreenStage& stage, engine::SdlRenderer& renderer) {
    for (int i = 0; i < kDrawnFrames; ++i) {
        stage.Runtime().Tick(benchstage::kFrame);
        engine::UICamera::RenderAll(renderer);
    }
}

void BM_WorldMapsResident(benchmark::State& state) {
    benchstage::MainScreenStage stage("world-maps-memory-bench");
    std::unique_ptr<engine::SdlRenderer> renderer = engine::SdlRenderer::CreateOffscreen(1280, 720);
    if (!renderer) {
        state.SkipWithError("no off-screen renderer");
        return;
    }
    for (auto _ : state) {
        Draw(stage, *renderer);
        const engine::MemoryUse before = engine::MemoryUse::Now();
        screens::ScreenChanger::EnterWorldSubjugationLoby();
        stage.SettleChanges();
        Draw(stage, *renderer);
        const bool first = screens::WorldViewController::Instance() != nullptr;
        screens::ScreenChanger::FirstToSecondWorld();
        stage.SettleChanges();
        Draw(stage, *renderer);
        const engine::MemoryUse after = engine::MemoryUse::Now();
        const screens::SecondWorldViewController* second = screens::SecondWorldViewController::Instance();
        if (!first || second == nullptr || !second->gameObject()->ActiveInHierarchy()) {
            state.SkipWithError("a world map did not open");
            return;
        }
        const double resident =
            (static_cast<double>(after.residentBytes) - static_cast<double>(before.residentBytes)) / kMb;
        state.counters["resident_mb"] = resident;
        state.counters["heap_mb"] =
            (static_cast<double>(after.heapBytes) - static_cast<double>(before.heapBytes)) / kMb;
        state.counters["of_goal"] = resident / kGoalMb;
        state.counters["anon_mb"] = (static_cast<double>(after.residentAnonymousBytes) -
                                     static_cast<double>(before.residentAnonymousBytes)) /
                                    kMb;
        state.counters["file_mb"] =
            (static_cast<double>(after.residentFileBytes) - static_cast<double>(before.residentFileBytes)) /
            kMb;
    }
}
BENCHMARK(BM_WorldMapsResident)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
