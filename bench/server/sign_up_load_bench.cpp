// Load on the real server over loopback: a bounded number of sign-ups from several client
// threads, each on its own kept-alive connection. Reports requests per second and the slowest
// and 99th-percentile answers.

#include <benchmark/benchmark.h>
#include <httplib.h>
#include <stdlib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "server/game_server.h"

namespace {

constexpr int kRequestsPerThread = 2000;

std::string SignUpBody() {
    nlohmann::json body = {{"app", "vuvezazidiz"},  {"related_app", "reroduvuzadezad"},
                           {"os", "and"},           {"locale", "KR"},
                           {"AppVersion", "0.1.0"}, {"package", "com.example.herotown"},
                           {"purchase_count", 0},   {"token", "push-token-for-the-load-test"},
                           {"country", "KR"}};
    return body.dump();
}

void SignUpLoad(benchmark::State& state) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    const int clients = static_cast<int>(state.range(0));
    std::string folder = (std::filesystem::temp_directory_path() / "herotown-bench-XXXXXX").string();
    if (mkdtemp(folder.data()) == nullptr) {
        state.SkipWithError("no temp folder");
        return;
    }
    server::ServerSettings settings;
    settings.port = 0;
    settings.databasePath = folder + "/server.db";
    settings.logRequests = false;
    settings.threads = clients;
    server::GameServer gameServer(settings);
    std::string error;
    if (!gameServer.Start(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    const int port = gameServer.Port();
    const std::string body = SignUpBody();

    std::vector<double> latenciesMs;
    double seconds = 0;
    std::atomic<int> failures{0};
    for (auto _ : state) {
        std::vector<std::vector<double>> perThread(static_cast<size_t>(clients));
        auto start = std::chrono::steady_clock::now();
        std::vector<std::thread> threads;
        for (int t = 0; t < clients; ++t) {
            threads.emplace_back([&, t] {
                httplib::Client client("127.0.0.1", port);
                client.set_keep_alive(true);
                client.set_tcp_nodelay(true);
                std::vector<double>& mine = perThread[static_cast<size_t>(t)];
                mine.reserve(kRequestsPerThread);
                for (int i = 0; i < kRequestsPerThread; ++i) {
                    auto sent = std::chrono::steady_clock::now();
                    auto result = client.Post("/sign/sign", body, "application/json");
                    auto answered = std::chrono::steady_clock::now();
                    if (!result || result->status != 200) {
                        ++failures;
                    }
                    mine.push_back(std::chrono::duration<double, std::milli>(answered - sent).count());
                }
            });
        }
        for (std::thread& thread : threads) {
            thread.join();
        }
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        for (const auto& mine : perThread) {
            latenciesMs.insert(latenciesMs.end(), mine.begin(), mine.end());
        }
    }
    gameServer.Stop();
    std::filesystem::remove_all(folder);

    std::sort(latenciesMs.begin(), latenciesMs.end());
    double total = static_cast<double>(latenciesMs.size());
    state.counters["requests_per_s"] = total / seconds;
    state.counters["p99_ms"] = latenciesMs[static_cast<size_t>(total * 0.99)];
    state.counters["slowest_ms"] = latenciesMs.back();
    state.counters["failures"] = failures.load();
}

BENCHMARK(SignUpLoad)->Arg(4)->Arg(8)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
