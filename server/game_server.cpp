/*
 * Assembles the server and ties its parts to one lifetime. Start opens the storage, builds the
 * limits, services and routes on top of it, and opens the listener last, so no request meets a
 * half-built server. An exchange goes from HttpServer through the handle callback to the router
 * and comes back as an HttpAnswer; the refused callback only logs.
 */
#include "server/game_server.h"

#include <chrono>
#include <filesystem>

#include "engine/core/log.h"
#include "server/api/router.h"
#include "server/endpoints/endpoints.h"
#include "server/http/http_server.h"
#include "server/storage/storage.h"

namespace server {
namespace {

int64_t UnixSeconds() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

// Paths go to the log without their query and without control characters, cut to a sane length.
// A webhook path is itself a secret, so only its prefix is shown.
std::string LoggablePath(const std::string& target) {
    std::string path = target.substr(0, target.find('?'));
    if (path.rfind("/hooks/", 0) == 0) {
        return "/hooks/...";
    }
    std::string out;
    for (char c : path.substr(0, 200)) {
        // The cast matters: where char is signed, UTF-8 bytes would be negative and count as
        // control characters. A line break becomes '?', so one request cannot spread over several
        // log lines.
        out += static_cast<unsigned char>(c) < 0x20 || c == 0x7f ? '?' : c;
    }
    return out.empty() ? "-" : out;
}

void LogExchange(const HttpExchange& exchange, const HttpAnswer& answer) {
    engine::Log::Info("{} {} {} {}B from {}", exchange.method.empty() ? "-" : exchange.method.substr(0, 16),
                      LoggablePath(exchange.target), answer.status, answer.body.size(), exchange.peer);
}

}  // namespace

// Members are destroyed in reverse order, so the listener goes first, while the router, services
// and storage its callbacks reach still exist. Keep http below them.
struct GameServer::Parts {
    ServerSettings settings;
    std::unique_ptr<Storage> storage;
    std::unique_ptr<PeerLimits> peerLimits;
    std::unique_ptr<ServerServices> services;
    Router router;
    std::unique_ptr<HttpServer> http;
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
    if (parts.http) {
        error = "the server is already running";
        return false;
    }
    const ServerSettings& settings = parts.settings;
    try {
        std::filesystem::path folder = std::filesystem::path(settings.databasePath).parent_path();
        // An in-memory database has no folder, and a bare file name has an empty parent path. For
        // "data/game.db" the folder "data" is created.
        if (settings.databasePath != ":memory:" && !folder.empty()) {
            std::filesystem::create_directories(folder);
        }
        parts.storage = std::make_unique<Storage>(settings.databasePath);
    } catch (const std::exception& failure) {
        error = failure.what();
        return false;
    }
    parts.peerLimits = std::make_unique<PeerLimits>(settings);
    // The services refer to the settings inside Parts, which stay in place on the heap. A clock in
    // the settings replaces the system clock.
    parts.services = std::make_unique<ServerServices>(ServerServices{
        *parts.storage, settings, settings.clock ? settings.clock : std::function<int64_t()>(&UnixSeconds),
        *parts.peerLimits});
    AddAllEndpoints(parts.router, *parts.services);

    const bool log = settings.logRequests;
    auto handle = [&parts, log](const HttpExchange& exchange) {
        ApiAnswer answer = parts.router.Handle(exchange);
        HttpAnswer sent{answer.httpStatus, answer.Text()};
        if (log) {
            LogExchange(exchange, sent);
        }
        return sent;
    };
    auto refused = [log](const HttpExchange& exchange, const HttpAnswer& answer) {
        if (log) {
            LogExchange(exchange, answer);
        }
    };
    parts.http = std::make_unique<HttpServer>(HttpLimits::Of(settings), settings.ioThreads, settings.threads,
                                              handle, refused);
    if (!parts.http->Listen(settings.bindAddress, settings.port, error)) {
        // Leaves http null, so Stop has nothing to do after a failed bind.
        parts.http.reset();
        return false;
    }
    parts.port = parts.http->Port();
    // Only the names of the secrets are logged, not their values.
    std::vector<std::string> secretNames = settings.secrets.Names();
    std::string names;
    for (const std::string& name : secretNames) {
        names += (names.empty() ? "" : ", ") + name;
    }
    engine::Log::Info("herotown-server listening on {}:{} (database {}; secrets: {})", settings.bindAddress,
                      Port(), settings.databasePath, names.empty() ? "none" : names);
    return true;
}

void GameServer::Stop() {
    // The destructor also comes here, so http may be null if Start never succeeded, or already
    // stopped by an earlier call.
    if (m_parts->http) {
        m_parts->http->Stop();
    }
}

int GameServer::Port() const {
    return m_parts->port;
}

const ServerSettings& GameServer::Settings() const {
    return m_parts->settings;
}

}  // namespace server
