#pragma once
// The real game server, in-process on an ephemeral 127.0.0.1 port with a database in a temp
// folder, plus a blocking client for tests that only look at the server's side.

#include <httplib.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "server/game_server.h"
#include "tests/support/temp_folder.h"

namespace testing_support {

struct TestAnswer {
    int status = 0;
    std::string body;
    // The body parsed; discarded when it is not JSON.
    nlohmann::json json;
};

class TestServer {
public:
    // Starts at once; settings may adjust the defaults (port and database are always the test's).
    explicit TestServer(server::ServerSettings settings = {});
    ~TestServer();

    int Port() const { return m_server->Port(); }
    std::string BaseUrl() const;
    std::string DatabasePath() const { return m_folder.File("server.db"); }
    server::GameServer& Server() { return *m_server; }

    TestAnswer Post(const std::string& path, const std::string& body,
                    const std::string& contentType = "application/json");
    TestAnswer Post(const std::string& path, const nlohmann::json& body) { return Post(path, body.dump()); }
    TestAnswer Post(const std::string& path, const nlohmann::json& body, const httplib::Headers& headers);
    TestAnswer Get(const std::string& path, const httplib::Headers& headers = {});

private:
    TempFolder m_folder;
    std::unique_ptr<server::GameServer> m_server;
};

// The identification a game request starts with, for a device without an id.
nlohmann::json ClientDefaults();

}  // namespace testing_support
