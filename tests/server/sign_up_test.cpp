/*
 * Sends sign-up requests to a TestServer and checks the status, the JSON answer and the rows left
 * in the devices table. The table is read through a separate connection to the server's database
 * file, so the counts show what was really committed. SignUpBody supplies a complete body, and
 * each case then changes only the part it is about. The last test reads the captured log instead
 * of the answers.
 */
#include <gtest/gtest.h>

#include <regex>

#include "engine/core/log.h"
#include "server/storage/database.h"
#include "tests/server/harness/test_server.h"

namespace {

using nlohmann::json;
using testing_support::ClientDefaults;
using testing_support::TestAnswer;
using testing_support::TestServer;

json SignUpBody(const std::string& token, const std::string& country) {
    json body = ClientDefaults();
    body["token"] = token;
    body["country"] = country;
    return body;
}

// The column is joined into the SQL because a placeholder can stand for a value but not for a
// name; pass only literals from the test. The value is bound.
int DeviceRows(TestServer& server, const std::string& column, const std::string& value) {
    server::Database db(server.DatabasePath());
    server::Statement query = db.Prepare("SELECT COUNT(*) FROM devices WHERE " + column + " = ?1");
    query.Bind(1, value).Step();
    return static_cast<int>(query.Integer(0));
}

TEST(SignUp, ANewDeviceGetsAFreshIdAndAKnownOneKeepsItsOwn) {
    TestServer server;
    TestAnswer first = server.Post("/sign/sign", SignUpBody("push-1", "KR"));
    ASSERT_EQ(first.status, 200) << first.body;
    EXPECT_EQ(first.json["result"], 0);
    std::string uuid = first.json["uuid"];
    // The pattern is that of a random (version 4) UUID in lower case: the third group starts with
    // 4 and the fourth with 8, 9, a or b.
    EXPECT_TRUE(std::regex_match(
        uuid, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")));

    TestAnswer second = server.Post("/sign/sign", SignUpBody("", ""));
    EXPECT_NE(second.json["uuid"], uuid);

    // Sending the uuid back marks the device as known. Its one row is then updated in place:
    // "push-2" replaces "push-1", and no second row appears.
    json again = SignUpBody("push-2", "JP");
    again["uuid"] = uuid;
    again["action_count"] = 3;
    again["code"] = "abcdefghijklmnopqrstuvwxyz0=";
    TestAnswer known = server.Post("/sign/sign", again);
    ASSERT_EQ(known.status, 200) << known.body;
    EXPECT_EQ(known.json["uuid"], uuid);
    EXPECT_EQ(DeviceRows(server, "uuid", uuid), 1);
    EXPECT_EQ(DeviceRows(server, "push_token", "push-2"), 1);
    EXPECT_EQ(DeviceRows(server, "push_token", "push-1"), 0);
}

TEST(SignUp, BadInputGetsAClearErrorNamingTheParameter) {
    TestServer server;
    struct Case {
        const char* what;
        json body;
        const char* named;
    };
    // Replaces or adds a single field of a good body, so a refusal can come only from that field.
    auto with = [](const char* key, json value) {
        json body = SignUpBody("t", "KR");
        body[key] = std::move(value);
        return body;
    };
    // The helper can only set a field, so the body without a country is made separately.
    json noCountry = SignUpBody("t", "KR");
    noCountry.erase("country");
    // The expected names include their quotation marks, so the message has to name the parameter
    // itself rather than merely use the word.
    const std::vector<Case> cases = {
        {"missing country", noCountry, "\"country\""},
        {"token not a text", with("token", 5), "\"token\""},
        {"token with a space", with("token", "a b"), "\"token\""},
        {"token too long", with("token", std::string(5000, 'a')), "\"token\""},
        {"country with a quote", with("country", "K'R"), "\"country\""},
        {"malformed uuid", with("uuid", "../../etc"), "\"uuid\""},
        {"negative purchase count", with("purchase_count", -1), "\"purchase_count\""},
        {"purchase count as text", with("purchase_count", "3"), "\"purchase_count\""},
        {"fractional action count", with("action_count", 1.5), "\"action_count\""},
        {"control character in app", with("app", "a\nb"), "\"app\""},
    };
    for (const Case& c : cases) {
        TestAnswer answer = server.Post("/sign/sign", c.body);
        EXPECT_EQ(answer.status, 400) << c.what;
        EXPECT_EQ(answer.json["result"], -1) << c.what;
        // With a default of "", an answer that lacks a message fails the search instead of
        // throwing.
        EXPECT_NE(answer.json.value("message", "").find(c.named), std::string::npos)
            << c.what << ": " << answer.body;
    }
    // None of the ten refused requests may leave a row behind, not even a partly filled one.
    server::Database db(server.DatabasePath());
    server::Statement count = db.Prepare("SELECT COUNT(*) FROM devices");
    count.Step();
    EXPECT_EQ(count.Integer(0), 0);
}

TEST(SignUp, RefusedExchangesStillAnswerJson) {
    server::ServerSettings settings;
    // Lowered so that a token of 2000 characters is over the limit while the other bodies stay
    // below it.
    settings.maxBodyBytes = 1024;
    TestServer server(settings);
    struct Case {
        const char* what;
        TestAnswer answer;
        int status;
    };
    // The requests run while this list is built; the loop below only compares the stored answers.
    // A GET on the sign-up path is answered 404, like an unknown path.
    const std::vector<Case> cases = {
        {"not JSON", server.Post("/sign/sign", "{\"token\":", "application/json"), 400},
        {"JSON but not an object", server.Post("/sign/sign", json::array({1, 2})), 400},
        {"unknown path", server.Post("/sign/nothing", SignUpBody("t", "KR")), 404},
        {"wrong method", server.Get("/sign/sign"), 404},
        {"body too large", server.Post("/sign/sign", SignUpBody(std::string(2000, 'a'), "KR")), 413},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.answer.status, c.status) << c.what;
        // Stops the test here if the answer is not an object, because looking up "result" in it
        // would throw.
        ASSERT_TRUE(c.answer.json.is_object()) << c.what << ": " << c.answer.body;
        EXPECT_EQ(c.answer.json["result"], -1) << c.what;
    }
}

TEST(SignUp, TheLogNamesTheRequestButNeverItsTokens) {
    // Declared outside the block so that it outlives the server and still holds the lines written
    // while the server stops.
    engine::LogCapture log;
    {
        // The server logs a request after its answer has gone out; stopping it waits for that.
        TestServer server;
        // The body, query and header values all contain "private", so one search below covers all
        // three.
        json body = SignUpBody("private-push-token", "KR");
        server.Post("/sign/sign", body);
        server.Get("/sign/sign?token=private-query-token", {{"X-Session-Token", "private-session-token"}});
    }
    // Without this check, an empty log would pass the loop that follows.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "POST /sign/sign 200"));
    for (const engine::LogLine& line : log.Lines()) {
        EXPECT_EQ(line.text.find("private"), std::string::npos) << line.text;
    }
}

}  // namespace
