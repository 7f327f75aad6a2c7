// Saving a realistic save page (busy inventories, skills and research) to the preferences against
// a durable replace of the same file written the same way (a temporary file, synced, renamed
// over it, the folder synced), against plainly writing and syncing its bytes once, and loading it
// back from the preferences. The save and the durable replace also run in turns in one bench,
// whose median ratio is its "x_durable_replace" (goal: at most 1.5).

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/atomic_file.h"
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

// What a save of the page costs at the least: the preferences file's bytes (the page in them)
// written to a temporary file, synced, renamed over the file and the folder synced.
bool DurableReplace(const fs::path& file, const std::string& bytes) {
    const fs::path temporary = fs::path(file) += ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    bool ok = fd >= 0 && ::write(fd, bytes.data(), bytes.size()) == ssize_t(bytes.size()) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok && ::rename(temporary.c_str(), file.c_str()) == 0;
    const int folder = ::open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ok = folder >= 0 && ::fsync(folder) == 0 && ok;
    ::close(folder);
    return ok;
}

// The bytes a save of the page leaves in the preferences file.
std::string StoredFile(const Folder& folder) {
    framework::DataStreamHelper::SaveData(std::span<const uint8_t>(known_save_state::PageBytes(6)));
    return engine::AtomicFile::Read(folder.Path() / "prefs.json").value_or(std::string());
}

void BM_DurableReplace(benchmark::State& state) {
    Folder folder;
    FillRealistic();
    const std::string bytes = StoredFile(folder);
    const fs::path target = folder.Path() / "replaced.json";
    for (auto _ : state) {
        if (!DurableReplace(target, bytes)) {
            state.SkipWithError("replace failed");
            break;
        }
    }
    state.counters["file_bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_DurableReplace)->Unit(benchmark::kMicrosecond)->UseRealTime();

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

// Microseconds of real time and of this thread's processor time.
struct Moment {
    double real = 0.0;
    double cpu = 0.0;
    static Moment Now() {
        timespec cpu{};
        ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu);
        return {std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now().time_since_epoch())
                    .count(),
                static_cast<double>(cpu.tv_sec) * 1e6 + static_cast<double>(cpu.tv_nsec) / 1e3};
    }
};

double Ratio(const std::vector<double>& saves, const std::vector<double>& replaces) {
    const double replace = Median(replaces);
    return replace > 0.0 ? Median(saves) / replace : 0.0;
}

// A save and a durable replace of its file in turns, so both meet the same load on the disk. The
// processor-time ratio leaves out the waits for the disk, which swing most on a busy machine.
void BM_SaveAgainstDurableReplace(benchmark::State& state) {
    Folder folder;
    FillRealistic();
    const std::string bytes = StoredFile(folder);
    const fs::path target = folder.Path() / "replaced.json";
    std::vector<double> saves;
    std::vector<double> replaces;
    std::vector<double> saveCpu;
    std::vector<double> replaceCpu;
    for (auto _ : state) {
        const Moment begun = Moment::Now();
        std::vector<uint8_t> page = known_save_state::PageBytes(6);
        const bool saved = framework::DataStreamHelper::SaveData(std::span<const uint8_t>(page));
        const Moment between = Moment::Now();
        const bool replaced = DurableReplace(target, bytes);
        const Moment end = Moment::Now();
        if (!saved || !replaced) {
            state.SkipWithError("a save or a replace failed");
            break;
        }
        saves.push_back(between.real - begun.real);
        replaces.push_back(end.real - between.real);
        saveCpu.push_back(between.cpu - begun.cpu);
        replaceCpu.push_back(end.cpu - between.cpu);
    }
    state.counters["save_us"] = Median(saves);
    state.counters["replace_us"] = Median(replaces);
    state.counters["x_durable_replace"] = Ratio(saves, replaces);
    state.counters["x_durable_replace_cpu"] = Ratio(saveCpu, replaceCpu);
}
BENCHMARK(BM_SaveAgainstDurableReplace)->Unit(benchmark::kMicrosecond)->UseRealTime();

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
