// One hour of play from a fresh save with the tutorial done, headless, as fast as the frames
// can be run: every frame of 1/30 s goes through the engine, the data manager, the director and
// the dungeon. Printed as how many times faster than real time the hour ran ("x_real_time").

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <limits>
#include <string>

#include "engine/core/log.h"
#include "engine/platform/preferences.h"
#include "engine/runtime/runtime.h"
#include "game/core/common_status.h"
#include "game/session/game_root.h"
#include "tests/game/session/fresh_play.h"
#include "tests/support/save_test_env.h"

namespace {

using namespace game;

constexpr float kFrame = 1.0f / 30.0f;

// A private data folder and preferences for the run's save page, and a check-in that answers at
// once. The folder is in memory where the machine has one (/dev/shm): the autosaves, every 20 s
// of the run's real time, would otherwise time the disk's flushes rather than the game.
class PrivateSave {
public:
    PrivateSave() {
        const std::filesystem::path memory = "/dev/shm";
        const std::filesystem::path base =
            std::filesystem::is_directory(memory) ? memory : std::filesystem::temp_directory_path();
        std::string pattern = (base / "herotown-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        m_path = pattern;
        setenv("HEROTOWN_DATA_HOME", m_path.c_str(), 1);
        engine::Preferences::Open(m_path / "prefs.json");
        framework::SaveServices::InstallCheckIn(&m_checkIn);
    }
    ~PrivateSave() {
        framework::SaveServices::InstallCheckIn(nullptr);
        engine::Preferences::Close();
        unsetenv("HEROTOWN_DATA_HOME");
        std::filesystem::remove_all(m_path);
    }
    PrivateSave(const PrivateSave&) = delete;
    PrivateSave& operator=(const PrivateSave&) = delete;

private:
    std::filesystem::path m_path;
    testing_support::ScriptedCheckIn m_checkIn;
};
constexpr int kFramesAnHour = 30 * 3600;

void BM_FastForwardAnHourOfPlay(benchmark::State& state) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    for (auto _ : state) {
        state.PauseTiming();
        fresh_play::Reset();
        PrivateSave save;
        engine::Runtime runtime;
        GameRoot game;
        if (!fresh_play::Start(game, runtime, std::numeric_limits<int>::max())) {
            state.SkipWithError("the game did not load");
            break;
        }
        state.ResumeTiming();

        const auto start = std::chrono::steady_clock::now();
        for (int frame = 0; frame < kFramesAnHour; ++frame) {
            runtime.Tick(kFrame);
        }
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        state.counters["x_real_time"] = 3600.0 / elapsed.count();
        state.SetLabel(fmt::format("an hour in {:.3f} s: {:.0f} x real time", elapsed.count(),
                                   3600.0 / elapsed.count()));
        state.counters["floor"] = CommonStatus::Instance().DungeonFloor.Value();

        state.PauseTiming();
        fresh_play::Restore();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FastForwardAnHourOfPlay)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
