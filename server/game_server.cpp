#include "server/game_server.h"

#include <httplib.h>
#include <sys/socket.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/core/log.h"
#include "server/api/router.h"
#include "server/endpoints/endpoints.h"
#include "server/storage/storage.h"

namespace server {
namespace {

// How long a connection may take to send its request when connections are not kept alive.
constexpr time_t kFirstRequestSeconds = 5;

int64_t UnixSeconds() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

// Paths go to the log without their query and without control characters, cut to a sane length.
// A webhook path is itself a secret, so only its prefix is shown.
std::string LoggablePath(const std::string& path) {
    if (path.rfind("/hooks/", 0) == 0) {
        return "/hooks/...";
    }
    std::string out;
    for (char c : path.substr(0, 200)) {
        out += static_cast<unsigned char>(c) < 0x20 || c == 0x7f ? '?' : c;
    }
    return out;
}

// The library listens with a backlog of 5, so a burst of new connections loses SYNs and waits a
// second for their retransmission. Listening again on the bound socket raises the backlog.
class HttpServer : public httplib::Server {
public:
    void WidenBacklog() {
        socket_t socket = svr_sock_;
        if (socket != INVALID_SOCKET) {
            ::listen(socket, SOMAXCONN);
        }
    }
};

}  // namespace

struct GameServer::Parts {
    ServerSettings settings;
    std::unique_ptr<Storage> storage;
    std::unique_ptr<ServerServices> services;
    Router router;
    HttpServer http;
    std::thread listener;
    std::atomic<bool> listenerEnded{false};
    int port = 0;
};

GameServer::GameServer(ServerSettings settings) : m_parts(std::make_unique<Parts>()) {
    m_parts->settings = std::move(settings);
}

GameServer::~GameServer() {
    Stop();
}

bool GameServer::Start(std::string& error) {
    Parts& parts = *m_parts;
    if (parts.listener.joinable()) {
        error = "the server is already running";
        return false;
    }
    const ServerSettings& settings = parts.settings;
    try {
        std::filesystem::path folder = std::filesystem::path(settings.databasePath).parent_path();
        if (settings.databasePath != ":memory:" && !folder.empty()) {
            std::filesystem::create_directories(folder);
        }
        parts.storage = std::make_unique<Storage>(settings.databasePath);
    } catch (const std::exception& failure) {
        error = failure.what();
        return false;
    }
    parts.services = std::make_unique<ServerServices>(ServerServices{*parts.storage, settings, &UnixSeconds});
    AddAllEndpoints(parts.router, *parts.services);

    HttpServer& http = parts.http;
    int threads = settings.threads;
    http.new_task_queue = [threads] { return new httplib::ThreadPool(static_cast<size_t>(threads)); };
    http.set_payload_max_length(settings.maxBodyBytes);
    http.set_tcp_nodelay(true);
    if (settings.keepAliveSeconds > 0) {
        http.set_keep_alive_max_count(1000);
        http.set_keep_alive_timeout(settings.keepAliveSeconds);
    } else {
        // No idle connections: one request per connection, closed after its answer. The wait
        // covers only that first request; a wait of 0 would drop connections whose request is
        // a few milliseconds late (a busy machine), leaving the client without an answer.
        http.set_keep_alive_max_count(1);
        http.set_keep_alive_timeout(kFirstRequestSeconds);
    }
    parts.router.Install(http);
    if (settings.logRequests) {
        http.set_logger([](const httplib::Request& req, const httplib::Response& res) {
            engine::Log::Info("{} {} {} {}B from {}", req.method, LoggablePath(req.path), res.status,
                              res.body.size(), req.remote_addr);
        });
    }

    if (settings.port == 0) {
        parts.port = http.bind_to_any_port(settings.bindAddress);
    } else {
        parts.port = http.bind_to_port(settings.bindAddress, settings.port) ? settings.port : -1;
    }
    if (parts.port <= 0) {
        error = "cannot listen on " + settings.bindAddress + ":" + std::to_string(settings.port);
        parts.port = 0;
        return false;
    }
    http.WidenBacklog();
    parts.listenerEnded = false;
    // The socket already listens: clients may connect before the loop below has begun.
    parts.listener = std::thread([&parts] {
        parts.http.listen_after_bind();
        parts.listenerEnded = true;
    });
    while (!http.is_running() && !parts.listenerEnded) {
        std::this_thread::yield();
    }
    std::vector<std::string> secretNames = settings.secrets.Names();
    std::string names;
    for (const std::string& name : secretNames) {
        names += (names.empty() ? "" : ", ") + name;
    }
    engine::Log::Info("herotown-server listening on {}:{} (database {}; secrets: {})", settings.bindAddress,
                      parts.port, settings.databasePath, names.empty() ? "none" : names);
    return true;
}

void GameServer::Stop() {
    Parts& parts = *m_parts;
    if (parts.listener.joinable()) {
        parts.http.stop();
        parts.listener.join();
    }
}

int GameServer::Port() const {
    return m_parts->port;
}

const ServerSettings& GameServer::Settings() const {
    return m_parts->settings;
}

}  // namespace server
