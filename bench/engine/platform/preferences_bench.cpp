// A preferences save of a realistic size (one 200 KB text, as a save page in Base64, plus a few
// small settings) against plainly writing and syncing the same bytes once.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/log.h"
#include "engine/platform/atomic_file.h"
#include "engine/platform/preference_store.h"

namespace {

namespace fs = std::filesystem;

// Times saving a filled preference store and, as the baseline, a single open, write, fsync and
// close of the same content. Each benchmark works in a temporary Folder of its own, which is
// deleted with everything in it when the benchmark returns. The Folder is declared before the
// store, so it is destroyed after it. The baseline saves the store once and reads that file back,
// so both sides handle the bytes that the store itself produces.
class Folder {
public:
    Folder() {
        // mkdtemp overwrites the six X characters in place, so the buffer must be writable, and it
        // holds the real path only after the call.
        std::string pattern = (fs::temp_directory_path() / "herotown-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        m_path = pattern;
    }
    ~Folder() { fs::remove_all(m_path); }
    const fs::path& Path() const { return m_path; }

private:
    fs::path m_path;
};

void Fill(engine::PreferenceStore& store) {
    std::string page(200 * 1024, 'A');
    for (size_t i = 0; i < page.size(); ++i) {
        // The multiplier leaves 49 when divided by 64, so the index steps 0, 49, 34 and so on.
        // Because 49 is odd, each run of 64 positions uses all 64 characters once, which gives
        // varied text that is the same on every run.
        page[i] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"[(i * 2654435761u) % 64];
    }
    store.SetString("SaveData", page);
    store.SetString("SaveDataChecksum", "0123456789abcdef0123456789abcdef");
    store.SetInt("CurrentLanguage", 0);
    store.SetFloat("BGMVolume", 0.8f);
}

void BM_PreferencesSave(benchmark::State& state) {
    Folder folder;
    engine::PreferenceStore store(folder.Path() / "prefs.json");
    Fill(store);
    for (auto _ : state) {
        if (!store.Save()) {
            state.SkipWithError("save failed");
            break;
        }
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(fs::file_size(store.File())));
}
// Wall time is reported because waiting for the disk uses hardly any processor time.
BENCHMARK(BM_PreferencesSave)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_PlainWriteAndSync(benchmark::State& state) {
    Folder folder;
    engine::PreferenceStore store(folder.Path() / "prefs.json");
    Fill(store);
    store.Save();
    const std::string bytes = engine::AtomicFile::Read(store.File()).value();
    const fs::path target = folder.Path() / "plain.json";
    for (auto _ : state) {
        const int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // The chain stops at the first failure, so nothing is written to a file that didn't open.
        // A short write counts as a failure too.
        if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != ssize_t(bytes.size()) || ::fsync(fd) != 0) {
            state.SkipWithError("write failed");
        }
        ::close(fd);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
}
BENCHMARK(BM_PlainWriteAndSync)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
