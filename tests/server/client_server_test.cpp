/*
 * Sends a sign-up with the engine's HTTP client to a running test server and then to a port that
 * refuses connections, to show how the client reports an answer and how it reports a failure.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/http/http_client.h"
#include "tests/server/harness/loopback_server.h"
#include "tests/server/harness/pump.h"
#include "tests/server/harness/test_server.h"

namespace {

engine::HttpResponse PostJson(engine::HttpClient& client, const std::string& url,
                              const nlohmann::json& body) {
    engine::HttpRequest request;
    request.method = engine::HttpMethod::Post;
    request.url = url;
    request.headers = {{"Content-Type", "application/json"}};
    request.body = body.dump();
    request.timeoutMs = 5000;
    auto operation = client.Send(request);
    // The request moves on only while the client is pumped, so the response must not be read
    // before IsDone.
    EXPECT_TRUE(testing_support::PumpUntil(client, [&] { return operation->IsDone(); }));
    return operation->Response();
}

TEST(ClientAndServer, SignUpOverLoopbackAndAServerThatIsDown) {
    nlohmann::json body = testing_support::ClientDefaults();
    body["token"] = "";
    body["country"] = "KR";
    {
        testing_support::TestServer server;
        engine::HttpClient client;
        engine::HttpResponse answer = PostJson(client, server.BaseUrl() + "/sign/sign", body);
        // Stops the test here, since without an answer there is no body to parse.
        ASSERT_FALSE(answer.networkError) << answer.error;
        EXPECT_EQ(answer.status, 200);
        nlohmann::json parsed = nlohmann::json::parse(answer.body);
        EXPECT_EQ(parsed["result"], 0);
        // A uuid in text form has 32 hexadecimal digits and 4 hyphens.
        EXPECT_EQ(parsed["uuid"].get<std::string>().size(), 36u);
    }
    testing_support::RefusingPort down;
    engine::HttpClient client;
    engine::HttpResponse answer = PostJson(client, down.Url("/sign/sign"), body);
    EXPECT_TRUE(answer.networkError);
    // No HTTP answer arrived, so the status stays 0.
    EXPECT_EQ(answer.status, 0);
}

}  // namespace
