// What the two tower lobbies add to the main scene's start-up: both built over a scene root as
// the main scene builds them (their row templates registered; a grid makes its cells only at its
// lobby's first Show), then gone at the frame's end.

#include <benchmark/benchmark.h>

#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/game_object.h"
#include "framework/text/text_manager.h"
#include "screens/scene/scene_root.h"
#include "screens/towers/tower_lobby_layout.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

void BM_TowerLobbiesBuilt(benchmark::State& state) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    engine::Runtime runtime;
    framework::TextManager::LoadScript(1.0f);
    for (auto _ : state) {
        engine::GameObject* root = screens::MakeSceneRoot("MainScene");
        benchmark::DoNotOptimize(screens::BuildTowerLobbies(root));
        state.PauseTiming();
        engine::Destroy(root);
        runtime.Tick(kFrame);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TowerLobbiesBuilt)->Unit(benchmark::kMicrosecond);

}  // namespace
