// Saving a realistic save page (busy inventories, skills and research) to the preferences against
// plainly writing and syncing its bytes once, and loading it back from the preferences.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/log.h"
#include "engine/platform/preferences.h"
#include "framework/savepage/data_stream_helper.h"
#include "framework/savepage/save_page.h"
#include "tests/game/session/known_save_state.h"

namespace {

namespace fs = std::filesystem;
using framework::SecValueRatio;

class Folder {
public:
    Folder() {
        std::string pattern = (fs::temp_directory_path() / "herotown-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        m_path = pattern;
        engine::Preferences::Open(m_path / "prefs.json");
    }
    ~Folder() {
        engine::Preferences::Close();
        fs::remove_all(m_path);
    }
    const fs::path& Path() const { return m_path; }

private:
    fs::path m_path;
};

// A late-game player: full inventories, many skills and a research per hero under way.
void FillRealistic() {
    using namespace game;
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    known_save_state::Fill();
    RuneStatus& runes = RuneStatus::Instance();
    EquipmentStatus& equipment = EquipmentStatus::Instance();
    PetStatus& pets = PetStatus::Instance();
    for (int32_t i = 100; i < 300; ++i) {
        runes.AddRune(
            std::make_shared<Rune>(i, i % 16, i % 20, SecValueRatio(i, 100000), SecValueRatio(i, 1000)));
        equipment.Add(std::make_shared<Equipment>(i, i % 65, i % 5, i % 30, SecValueRatio(i, 5000),
                                                  SecValueRatio(i, 7000)));
        pets.Add(std::make_shared<Pet>(i, i % 65, i % 5, i % 30, SecValueRatio(i, 100000),
                                       SecValueRatio(1, 10), SecValueRatio(1, 20)));
    }
    HeroSkillStatus& skills = HeroSkillStatus::Instance();
    HeroResearchStatus& research = HeroResearchStatus::Instance();
    for (int32_t hero = 0; hero < 65; ++hero) {
        for (int32_t type = 0; type < 4; ++type) {
            skills.Get(SkillBookIndex(hero / 5, hero % 5, type, hero % 5)).SkillLevel.SetValue(hero);
        }
        skills.GetEquipStatus(hero).EquipStatus[0] = SkillBookIndex(hero / 5, hero % 5, 0, hero % 5).Index;
        research.ResearchProgress.insert_or_assign(hero, HeroResearchProgress(hero, 3600.0f));
        runes.OpenDeck(hero);
    }
}

void BM_SavePage(benchmark::State& state) {
    Folder folder;
    FillRealistic();
    size_t size = 0;
    for (auto _ : state) {
        std::vector<uint8_t> page = known_save_state::PageBytes(6);
        size = page.size();
        if (!framework::DataStreamHelper::SaveData(std::span<const uint8_t>(page))) {
            state.SkipWithError("save failed");
            break;
        }
    }
    state.counters["page_bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_SavePage)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_PlainWriteAndSync(benchmark::State& state) {
    Folder folder;
    FillRealistic();
    const std::vector<uint8_t> page = known_save_state::PageBytes(6);
    const fs::path target = folder.Path() / "plain.dat";
    for (auto _ : state) {
        const int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd < 0 || ::write(fd, page.data(), page.size()) != ssize_t(page.size()) || ::fsync(fd) != 0) {
            state.SkipWithError("write failed");
        }
        ::close(fd);
    }
    state.counters["page_bytes"] = static_cast<double>(page.size());
}
BENCHMARK(BM_PlainWriteAndSync)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The page built in memory alone, without storing it.
void BM_BuildPage(benchmark::State& state) {
    Folder folder;
    FillRealistic();
    for (auto _ : state) {
        benchmark::DoNotOptimize(known_save_state::PageBytes(6));
    }
}
BENCHMARK(BM_BuildPage)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_LoadPage(benchmark::State& state) {
    Folder folder;
    FillRealistic();
    framework::DataStreamHelper::SaveData(std::span<const uint8_t>(known_save_state::PageBytes(6)));
    const framework::Page page = *game::DataManager::FileFormat(6);
    for (auto _ : state) {
        known_save_state::ResetAll();
        std::vector<framework::SaveSource> sources = framework::DataStreamHelper::GetStreams();
        framework::MemoryStream& stream = sources.front().Stream;
        framework::SavePage::Header header = framework::SavePage::ReadHeader(stream);
        framework::MemoryStream primary = framework::SavePage::PrimaryBytes(stream, header);
        page.Primary->Load(primary);
        if (!framework::SavePage::LoadSlaves(stream, page)) {
            state.SkipWithError("load failed");
            break;
        }
    }
}
BENCHMARK(BM_LoadPage)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
