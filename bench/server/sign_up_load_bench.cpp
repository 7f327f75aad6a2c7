// Load on the real server over loopback: a bounded number of sign-ups (each a write, so each
// waits for a commit synced to the disk) or of status reads (the transport and router alone)
// from several client threads, each either on one kept-alive connection or opening a connection
// per request. The server runs with its default threads and limits. Reports requests per
// second and the 99th-percentile and slowest answers.
//
// Each client either sends its next request as soon as the last is answered (as many as the
// server can take: the time of each then holds the queue before it), or sends at the times of a
// steady rate offered by all clients together, each request timed from when it was due, so that
// a slow answer also counts against the requests that had to wait for it; that run starts on a
// database that has taken sign-ups for a while (untimed).

// <utility> first: Boost 1.74's Asio uses std::exchange without including it.
#include <utility>

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <atomic>
#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "server/game_server.h"

namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using tcp = asio::ip::tcp;

std::string SignUpBody() {
    nlohmann::json body = {{"app", "vuvezazidiz"},  {"related_app", "reroduvuzadezad"},
                           {"os", "and"},           {"locale", "KR"},
                           {"AppVersion", "0.1.0"}, {"package", "com.example.herotown"},
                           {"purchase_count", 0},   {"token", "push-token-for-the-load-test"},
                           {"country", "KR"}};
    return body.dump();
}

// One client: sends its requests one after the other and records each one's time.
class Client {
public:
    Client(int port, bool keepAlive, bool signUp)
        : m_endpoint(asio::ip::make_address("127.0.0.1"), port), m_keepAlive(keepAlive) {
        if (signUp) {
            m_request = {http::verb::post, "/sign/sign", 11};
            m_request.set(http::field::content_type, "application/json");
            m_request.body() = SignUpBody();
        } else {
            m_request = {http::verb::get, "/sign/status", 11};
        }
        m_request.set(http::field::host, "127.0.0.1");
        m_request.keep_alive(keepAlive);
        m_request.prepare_payload();
    }

    // False when the exchange failed or was not answered 200.
    bool Send() {
        boost::system::error_code error;
        if (!m_socket.is_open()) {
            m_socket.connect(m_endpoint, error);
            m_socket.set_option(tcp::no_delay(true), error);
        }
        http::write(m_socket, m_request, error);
        http::response<http::string_body> response;
        if (!error) {
            http::read(m_socket, m_buffer, response, error);
        }
        if (error || !m_keepAlive) {
            m_socket.shutdown(tcp::socket::shutdown_both, error);
            m_socket.close(error);
            m_buffer.clear();
        }
        return !error && response.result_int() == 200;
    }

private:
    asio::io_context m_io;
    tcp::socket m_socket{m_io};
    tcp::endpoint m_endpoint;
    bool m_keepAlive;
    http::request<http::string_body> m_request;
    boost::beast::flat_buffer m_buffer;
};

using Clock = std::chrono::steady_clock;

// Runs `clients` client threads of requestsPerClient requests each; gives the run's seconds and,
// when latenciesMs is given, each request's time in milliseconds. With a gap, client t's request
// i is due at start + (i * clients + t) * gap (the clients take turns) and is timed from then;
// the start leaves the threads time to begin.
double RunClients(int port, int clients, bool keepAlive, bool signUp, int requestsPerClient,
                  Clock::duration gap, std::atomic<int>& failures, std::vector<double>* latenciesMs) {
    const bool paced = gap > Clock::duration::zero();
    std::vector<std::vector<double>> perThread(static_cast<size_t>(clients));
    const auto start = Clock::now() + (paced ? std::chrono::milliseconds(50) : std::chrono::milliseconds(0));
    std::vector<std::thread> threads;
    for (int t = 0; t < clients; ++t) {
        threads.emplace_back([&, t] {
            Client client(port, keepAlive, signUp);
            std::vector<double>& mine = perThread[static_cast<size_t>(t)];
            mine.reserve(static_cast<size_t>(requestsPerClient));
            for (int i = 0; i < requestsPerClient; ++i) {
                auto sent = Clock::now();
                if (paced) {
                    sent = start + gap * (static_cast<int64_t>(i) * clients + t);
                    std::this_thread::sleep_until(sent);
                }
                if (!client.Send()) {
                    ++failures;
                }
                mine.push_back(std::chrono::duration<double, std::milli>(Clock::now() - sent).count());
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    if (latenciesMs != nullptr) {
        for (const auto& mine : perThread) {
            latenciesMs->insert(latenciesMs->end(), mine.begin(), mine.end());
        }
    }
    return seconds;
}

// offeredPerSecond: requests a second all clients offer together; 0: each sends again once
// answered.
void Load(benchmark::State& state, bool signUp, double offeredPerSecond) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    const int clients = static_cast<int>(state.range(0));
    const bool keepAlive = state.range(1) == 1;
    const int requestsPerClient = static_cast<int>(state.range(2));
    std::string folder = (std::filesystem::temp_directory_path() / "herotown-bench-XXXXXX").string();
    if (mkdtemp(folder.data()) == nullptr) {
        state.SkipWithError("no temp folder");
        return;
    }
    server::ServerSettings settings;
    settings.port = 0;
    settings.databasePath = folder + "/server.db";
    settings.logRequests = false;
    server::GameServer gameServer(settings);
    std::string error;
    if (!gameServer.Start(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    const int port = gameServer.Port();
    const bool paced = offeredPerSecond > 0;
    const auto gap = paced ? std::chrono::duration_cast<Clock::duration>(
                                 std::chrono::duration<double>(1.0 / offeredPerSecond))
                           : Clock::duration::zero();

    std::vector<double> latenciesMs;
    double seconds = 0;
    std::atomic<int> failures{0};
    if (paced) {
        // Untimed first: more sign-ups than fill the write-ahead log once (each adds more than
        // one page; the storage starts it over at 8000), so that it has the length it keeps
        // from then on, as on a server that has run a while.
        constexpr int kWarmUpSignUps = 10000;
        const int warmUpPerClient = (kWarmUpSignUps + clients - 1) / clients;
        RunClients(port, clients, keepAlive, signUp, warmUpPerClient, Clock::duration::zero(), failures,
                   nullptr);
    }
    for (auto _ : state) {
        seconds +=
            RunClients(port, clients, keepAlive, signUp, requestsPerClient, gap, failures, &latenciesMs);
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

void SignUpLoad(benchmark::State& state) {
    Load(state, true, 0);
}
void SignUpPacedLoad(benchmark::State& state) {
    Load(state, true, static_cast<double>(state.range(3)));
}
void StatusLoad(benchmark::State& state) {
    Load(state, false, 0);
}

// Arguments: clients, kept-alive (1) or a connection per request (0), requests per client. A
// connection per request leaves each closed port waiting on the client's side for a while, so
// that run sends fewer requests than the loopback's ports can hold.
BENCHMARK(SignUpLoad)
    ->ArgNames({"clients", "keep_alive", "requests"})
    ->Args({4, 1, 2000})
    ->Args({8, 1, 2000})
    ->Args({64, 1, 2000})
    ->Args({64, 0, 250})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
// Arguments: clients, kept-alive, requests per client, requests a second offered by all of them.
BENCHMARK(SignUpPacedLoad)
    ->ArgNames({"clients", "keep_alive", "requests", "per_s"})
    ->Args({64, 1, 1250, 10000})
    ->Args({64, 1, 1500, 12000})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(StatusLoad)
    ->ArgNames({"clients", "keep_alive", "requests"})
    ->Args({64, 1, 2000})
    ->Args({64, 0, 250})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
