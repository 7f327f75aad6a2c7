// The headless start-up to the main scene (the text table, the save page, every table and model,
// through the composition root and the main scene's loading, frame by frame) against reading and
// decoding the same files alone: every packaged table's bytes, the text table and the save page.
// The ratio is printed as "x_files_alone" on the start-up's line. The files a window's start
// reads besides (its atlases' pictures decoded and sprite lists parsed, its skeleton files and
// effect templates parsed, the CJK font opened and a line drawn with it, the title's and the
// dungeon's music) alone are WindowStartFilesAlone, which bench/window/window_bench.py sets its
// windowed start against.

#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/preferences.h"
#include "engine/platform/resources.h"
#include "engine/render/font_library.h"
#include "engine/render/image.h"
#include "engine/runtime/runtime.h"
#include "framework/savepage/data_stream_helper.h"
#include "framework/savepage/save_page.h"
#include "framework/savepage/save_services.h"
#include "framework/text/text_manager.h"
#include "game/session/data_manager.h"
#include "game/session/director.h"
#include "game/session/game_root.h"
#include "screens/main/game_start.h"
#include "tests/game/session/known_save_state.h"
#include "tests/support/save_test_env.h"

namespace {

namespace fs = std::filesystem;

constexpr float kFrame = 1.0f / 30.0f;

// Private preferences holding a busy save page, and a check-in that answers at once.
class StoredPage {
public:
    StoredPage() {
        fs::create_directories(m_folder);
        setenv("HEROTOWN_DATA_HOME", m_folder.c_str(), 1);
        engine::Preferences::Open(m_folder / "prefs.json");
        known_save_state::Fill();
        framework::DataStreamHelper::SaveData(std::span<const uint8_t>(known_save_state::PageBytes(6)));
        framework::SaveServices::InstallCheckIn(&m_checkIn);
    }
    ~StoredPage() {
        framework::SaveServices::InstallCheckIn(nullptr);
        engine::Preferences::Close();
        unsetenv("HEROTOWN_DATA_HOME");
        fs::remove_all(m_folder);
    }
    StoredPage(const StoredPage&) = delete;
    StoredPage& operator=(const StoredPage&) = delete;

private:
    const fs::path m_folder =
        fs::temp_directory_path() / ("herotown-startup-bench-" + std::to_string(::getpid()));
    testing_support::ScriptedCheckIn m_checkIn;
};

std::vector<std::string> PackagedTables() {
    std::vector<std::string> tables;
    const char* resources = std::getenv("HEROTOWN_RESOURCES");
    const fs::path folder = fs::path(resources != nullptr ? resources : "resources") / "Data";
    for (const auto& entry : fs::directory_iterator(folder)) {
        tables.push_back("Data/" + entry.path().filename().string());
    }
    return tables;
}

double FilesAloneSeconds() {
    const auto start = std::chrono::steady_clock::now();
    size_t bytes = 0;
    for (const std::string& table : PackagedTables()) {
        if (auto data = engine::Resources::Load(table)) {
            bytes += data->size();
        }
    }
    framework::TextManager::Instance().Reset();
    framework::TextManager::LoadScript(1.0f);
    std::vector<framework::SaveSource> sources = framework::DataStreamHelper::GetStreams();
    if (!sources.empty()) {
        std::optional<framework::Page> page = game::DataManager::FileFormat(6);
        framework::MemoryStream& stream = sources.front().Stream;
        framework::SavePage::Header header = framework::SavePage::ReadHeader(stream);
        framework::MemoryStream primary = framework::SavePage::PrimaryBytes(stream, header);
        page->Primary->Load(primary);
        benchmark::DoNotOptimize(framework::SavePage::LoadSlaves(stream, *page));
    }
    benchmark::DoNotOptimize(bytes);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Whether the resource parses as JSON.
bool ParsesAsJson(const std::string& name) {
    const std::optional<std::vector<uint8_t>> bytes = engine::Resources::Load(name);
    return bytes && !nlohmann::json::parse(*bytes, nullptr, false).is_discarded();
}

// What a window's start reads besides: its atlases (each picture decoded, each sprite list
// parsed), the skeleton files and effect templates its main scene's loading parses, the title's
// and the dungeon's music, and the CJK font opened with a line drawn. The same atlases and
// skeletons as the start's own list (screens/main/game_start.h).
double WindowFilesAloneSeconds() {
    const auto start = std::chrono::steady_clock::now();
    size_t decoded = 0;
    for (const std::string& atlas : screens::StartAtlases()) {
        if (std::optional<std::vector<uint8_t>> picture = engine::Resources::Load(atlas + ".png")) {
            decoded += engine::Image::LoadPng(*picture) ? 1 : 0;
        }
        decoded += ParsesAsJson(atlas + ".json") ? 1 : 0;
    }
    for (const std::string& skeleton : screens::StartSkeletons()) {
        decoded += ParsesAsJson(skeleton + ".json") ? 1 : 0;
    }
    decoded += ParsesAsJson("Prefab/Effects.json") ? 1 : 0;
    for (const char* music : {"Sound/bgm_title", "Sound/bgm_dungeon"}) {
        decoded += engine::Resources::Load(music) ? 1 : 0;
    }
    engine::FontLibrary::CloseAll();
    if (TTF_Font* font = engine::FontLibrary::Get("Default", 24)) {
        if (SDL_Surface* line =
                TTF_RenderUTF8_Blended(font, "Hero Town 히어로 타운", SDL_Color{255, 255, 255, 255})) {
            SDL_FreeSurface(line);
            ++decoded;
        }
    }
    benchmark::DoNotOptimize(decoded);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_WindowStartFilesAlone(benchmark::State& state) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    StoredPage page;
    for (auto _ : state) {
        state.SetIterationTime(FilesAloneSeconds() + WindowFilesAloneSeconds());
    }
}
BENCHMARK(BM_WindowStartFilesAlone)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_ReadAndDecodeTheFilesAlone(benchmark::State& state) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    StoredPage page;
    for (auto _ : state) {
        state.SetIterationTime(FilesAloneSeconds());
    }
}
BENCHMARK(BM_ReadAndDecodeTheFilesAlone)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_HeadlessStartUpToTheMainScene(benchmark::State& state) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    StoredPage page;
    game::Director::Server = "http://127.0.0.1:1";
    double started = 0.0;
    double alone = 0.0;
    for (auto _ : state) {
        alone += FilesAloneSeconds();
        known_save_state::ResetAll();
        engine::Runtime runtime;
        game::GameRoot root({.session = false, .gameServices = nullptr});
        const auto start = std::chrono::steady_clock::now();
        screens::StartHeadless(root);
        for (int frame = 0; frame < 1000 && !root.Data()->IsLoadCompleted(); ++frame) {
            runtime.Tick(kFrame);
        }
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        started += seconds;
        state.SetIterationTime(seconds);
        if (!root.Data()->IsLoadCompleted()) {
            state.SkipWithError("the game did not load");
            break;
        }
    }
    game::Director::Server = game::Director::DefaultServer();
    if (alone > 0.0) {
        state.counters["x_files_alone"] = started / alone;
    }
}
// Once: the models keep their tables for the rest of the process, as the game does.
BENCHMARK(BM_HeadlessStartUpToTheMainScene)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

}  // namespace
