// The offerwall's claim on the server: credits queued by the provider's command are handed over
// once, in the device's session, summed; two claims at once take each credit once.
#include <gtest/gtest.h>

#include <future>
#include <string>
#include <vector>

#include "server/commands/offerwall_command.h"
#include "tests/server/harness/test_server.h"

namespace {

using nlohmann::json;
using testing_support::ClientDefaults;
using testing_support::TestAnswer;
using testing_support::TestServer;

// Runs the provider's credit command in the test process against the database of a running test
// server, then claims those credits over HTTP as a device would. The two sides meet only in the
// database file: Credit writes through it, and the server answers from it. A claim needs a sign-in
// first, because its token comes from SessionOf and travels in a header while the device's uuid
// travels in the body. Credits need no sign-in and can wait for a device that has not yet
// connected.
const std::string kDevice = "0b6f7c3a-1d2e-4f50-8a9b-0c1d2e3f4a5b";

httplib::Headers Token(const std::string& token) {
    return {{"X-Session-Token", token}};
}

// Gives an empty string when the answer has no token, so a caller should check it before blaming a
// refused claim on the endpoint.
std::string SessionOf(TestServer& server, const std::string& uuid) {
    TestAnswer signIn = server.Get(
        "/sign/?app=vuvezazidiz&os=and&locale=KR&AppVersion=0.1.0"
        "&package=com.example.herotown&uuid=" +
        uuid);
    return signIn.json.value("token", "");
}

json Claim(const std::string& uuid) {
    json body = ClientDefaults();
    body["uuid"] = uuid;
    return body;
}

// The settings carry just the server's database path, which is what makes the command and the
// running server share their data. Returns the command's exit code, 0 for success, with its text
// in output.
int Credit(TestServer& server, std::vector<std::string> words, std::string& output) {
    server::ServerSettings settings;
    settings.databasePath = server.DatabasePath();
    return server::RunOfferwallCommand(words, settings, output);
}

TEST(OfferwallEndpoints, QueuedCreditsAreHandedOverOnceAndOnlyInTheDevicesSession) {
    TestServer server;
    std::string output;
    ASSERT_EQ(Credit(server, {"credit", kDevice, "120"}, output), 0) << output;
    ASSERT_EQ(Credit(server, {"credit", kDevice, "30"}, output), 0) << output;
    // One fault per row: a zero amount, trailing letters, a malformed device, an unknown verb. The
    // sum claimed below checks them again: had "12x" been queued as 12, it would be 162 instead of
    // 150.
    for (std::vector<std::string> bad : std::vector<std::vector<std::string>>{{"credit", kDevice, "0"},
                                                                              {"credit", kDevice, "12x"},
                                                                              {"credit", "not-a-device", "5"},
                                                                              {"give"}}) {
        EXPECT_NE(Credit(server, bad, output), 0) << bad.back();
    }

    // A refused claim must leave the queue alone: this one and the wrong token below come before
    // the paid claim, which still has to find 120 + 30 = 150.
    EXPECT_EQ(server.Post("/offerwall/standin", Claim(kDevice)).json["result"], -4) << "no session, nothing";
    const std::string token = SessionOf(server, kDevice);
    ASSERT_FALSE(token.empty());
    EXPECT_EQ(server.Post("/offerwall/standin", Claim(kDevice), Token("not-the-token")).json["result"], -4);
    TestAnswer paid = server.Post("/offerwall/standin", Claim(kDevice), Token(token));
    EXPECT_EQ(paid.json, (json{{"result", 0}, {"rewards", 150}})) << paid.body;
    EXPECT_EQ(server.Post("/offerwall/standin", Claim(kDevice), Token(token)).json,
              (json{{"result", 0}, {"rewards", 0}}));
    // A malformed body is refused by HTTP status even with a valid token, unlike a missing
    // session, which is reported as a result inside the JSON.
    json noDevice = ClientDefaults();
    EXPECT_EQ(server.Post("/offerwall/standin", noDevice, Token(token)).status, 400) << "needs \"uuid\"";
    json badDefault = Claim(kDevice);
    badDefault["purchase_count"] = -1;
    EXPECT_EQ(server.Post("/offerwall/standin", badDefault, Token(token)).status, 400) << "defaults checked";
}

TEST(OfferwallEndpoints, TwoClaimsAtOnceTakeACreditOnce) {
    TestServer server;
    std::string output;
    const std::string token = SessionOf(server, kDevice);
    // Whether two claims really overlap depends on scheduling, so the race is tried ten times. A
    // round must end with the queue empty, or its leftover would spoil the next round's sum.
    for (int round = 0; round < 10; ++round) {
        ASSERT_EQ(Credit(server, {"credit", kDevice, "7"}, output), 0) << output;
        // Builds its own client on every call, so the two threads share no connection. A transport
        // failure or a missing "rewards" gives -1, which breaks the sum below (7 - 1 = 6) instead
        // of passing as an empty claim.
        auto claim = [&] {
            httplib::Client client("127.0.0.1", server.Port());
            auto answer =
                client.Post("/offerwall/standin", Token(token), Claim(kDevice).dump(), "application/json");
            return answer ? json::parse(answer->body, nullptr, false).value("rewards", -1) : -1;
        };
        std::future<int> first = std::async(std::launch::async, claim);
        std::future<int> second = std::async(std::launch::async, claim);
        const int a = first.get();
        const int b = second.get();
        // A credit paid twice would give 14 and a lost one 0. The sum alone would accept a split
        // such as 3 + 4, so the next check also requires one claim to come back empty.
        EXPECT_EQ(a + b, 7) << round;
        EXPECT_TRUE(a == 0 || b == 0) << round;
    }
}

}  // namespace
