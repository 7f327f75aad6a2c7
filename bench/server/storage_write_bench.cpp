// What an acknowledged save costs: cloud copies stored through the server's storage (a
// writer thread that commits with the disk synced, several writers sharing one commit) set
// against the plain floor of writing the same bytes to a file and syncing it, each from 1, 8 and
// 64 writers at once. Reports writes per second and the mean and 99th-percentile time of one.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <numeric>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "server/storage/storage.h"

namespace {

constexpr size_t kPageBytes = 16 * 1024;  // a save page's Base64 text is about this long

std::string Page(int writer) {
    return std::string(kPageBytes, static_cast<char>('A' + writer % 26));
}

std::filesystem::path FreshFolder() {
    std::string folder = (std::filesystem::temp_directory_path() / "herotown-bench-XXXXXX").string();
    return mkdtemp(folder.data()) != nullptr ? std::filesystem::path(folder) : std::filesystem::path();
}

// Runs writes(writer, i) writesPerWriter times on each of `writers` threads; gives each write's
// time in milliseconds and the whole run's seconds.
double RunWriters(int writers, int writesPerWriter, const std::function<void(int, int)>& write,
                  std::vector<double>& latenciesMs) {
    std::vector<std::vector<double>> perWriter(static_cast<size_t>(writers));
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::thread> threads;
    for (int w = 0; w < writers; ++w) {
        threads.emplace_back([&, w] {
            for (int i = 0; i < writesPerWriter; ++i) {
                const auto begun = std::chrono::steady_clock::now();
                write(w, i);
                perWriter[static_cast<size_t>(w)].push_back(
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begun)
                        .count());
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    for (const auto& mine : perWriter) {
        latenciesMs.insert(latenciesMs.end(), mine.begin(), mine.end());
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void Report(benchmark::State& state, std::vector<double> latenciesMs, double seconds) {
    std::sort(latenciesMs.begin(), latenciesMs.end());
    const double total = static_cast<double>(latenciesMs.size());
    state.counters["writes_per_s"] = total / seconds;
    state.counters["mean_ms"] = std::accumulate(latenciesMs.begin(), latenciesMs.end(), 0.0) / total;
    state.counters["p99_ms"] = latenciesMs[static_cast<size_t>(total * 0.99)];
}

// Each writer uploads its own copy again and again, as the cloud-save endpoint stores it.
void StoreCloudCopies(benchmark::State& state) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    const int writers = static_cast<int>(state.range(0));
    const int writesPerWriter = static_cast<int>(state.range(1));
    const std::filesystem::path folder = FreshFolder();
    std::vector<double> latenciesMs;
    double seconds = 0;
    {
        server::Storage storage((folder / "server.db").string());
        for (auto _ : state) {
            seconds += RunWriters(
                writers, writesPerWriter,
                [&storage](int writer, int i) {
                    storage.Write([&](server::Database& db) {
                        db.Prepare(
                              "INSERT INTO cloud_saves (access_id, owner_uuid, owner_account, bytes, "
                              "playtime,"
                              " saved_at) VALUES (?1, 'bench', 'bench', ?2, ?3, 0) ON CONFLICT (access_id) DO"
                              " UPDATE SET bytes = excluded.bytes, playtime = excluded.playtime")
                            .Bind(1, "copy-" + std::to_string(writer))
                            .Bind(2, Page(writer))
                            .Bind(3, int64_t{i})
                            .Run();
                    });
                },
                latenciesMs);
        }
    }
    std::filesystem::remove_all(folder);
    Report(state, latenciesMs, seconds);
}

// The floor: each writer rewrites its own file with the page and syncs it to the disk.
void RawWriteAndSync(benchmark::State& state) {
    const int writers = static_cast<int>(state.range(0));
    const int writesPerWriter = static_cast<int>(state.range(1));
    const std::filesystem::path folder = FreshFolder();
    std::vector<int> files;
    for (int w = 0; w < writers; ++w) {
        files.push_back(::open((folder / ("copy-" + std::to_string(w))).c_str(), O_WRONLY | O_CREAT, 0600));
    }
    std::vector<double> latenciesMs;
    double seconds = 0;
    bool failed = false;
    for (auto _ : state) {
        seconds += RunWriters(
            writers, writesPerWriter,
            [&](int writer, int) {
                const std::string page = Page(writer);
                if (::pwrite(files[static_cast<size_t>(writer)], page.data(), page.size(), 0) !=
                        static_cast<ssize_t>(page.size()) ||
                    ::fsync(files[static_cast<size_t>(writer)]) != 0) {
                    failed = true;
                }
            },
            latenciesMs);
    }
    for (int file : files) {
        ::close(file);
    }
    std::filesystem::remove_all(folder);
    if (failed) {
        state.SkipWithError("a write or sync failed");
        return;
    }
    Report(state, latenciesMs, seconds);
}

// Arguments: writers at once, writes per writer.
BENCHMARK(StoreCloudCopies)
    ->ArgNames({"writers", "writes"})
    ->Args({1, 200})
    ->Args({8, 100})
    ->Args({64, 20})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(RawWriteAndSync)
    ->ArgNames({"writers", "writes"})
    ->Args({1, 200})
    ->Args({8, 100})
    ->Args({64, 20})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
