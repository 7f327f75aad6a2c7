#include "tests/server/harness/test_server.h"

#include <stdexcept>

namespace testing_support {
namespace {

TestAnswer ToAnswer(const httplib::Result& result) {
    TestAnswer answer;
    if (!result) {
        return answer;
    }
    answer.status = result->status;
    answer.body = result->body;
    answer.json = nlohmann::json::parse(answer.body, nullptr, false);
    return answer;
}

}  // namespace

TestServer::TestServer(server::ServerSettings settings) {
    settings.bindAddress = "127.0.0.1";
    settings.port = 0;
    settings.databasePath = DatabasePath();
    settings.threads = 4;
    m_server = std::make_unique<server::GameServer>(std::move(settings));
    std::string error;
    if (!m_server->Start(error)) {
        throw std::runtime_error("the test server did not start: " + error);
    }
}

TestServer::~TestServer() {
    m_server->Stop();
}

std::string TestServer::BaseUrl() const {
    return "http://127.0.0.1:" + std::to_string(Port());
}

TestAnswer TestServer::Post(const std::string& path, const std::string& body,
                            const std::string& contentType) {
    httplib::Client client("127.0.0.1", Port());
    // One exchange per connection, so stopping the server never waits for an idle one.
    client.set_keep_alive(false);
    return ToAnswer(client.Post(path.c_str(), body, contentType.c_str()));
}

TestAnswer TestServer::Post(const std::string& path, const nlohmann::json& body,
                            const httplib::Headers& headers) {
    httplib::Client client("127.0.0.1", Port());
    client.set_keep_alive(false);
    return ToAnswer(client.Post(path.c_str(), headers, body.dump(), "application/json"));
}

TestAnswer TestServer::Get(const std::string& path, const httplib::Headers& headers) {
    httplib::Client client("127.0.0.1", Port());
    client.set_keep_alive(false);
    return ToAnswer(client.Get(path.c_str(), headers));
}

nlohmann::json ClientDefaults() {
    return {
        {"app", "vuvezazidiz"},  {"related_app", "reroduvuzadezad"},  {"os", "and"},        {"locale", "KR"},
        {"AppVersion", "0.1.0"}, {"package", "com.example.herotown"}, {"purchase_count", 0}};
}

}  // namespace testing_support
