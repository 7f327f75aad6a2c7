// Reports and feedback from the game's reporter to the real server on loopback: the webhook
// sink stores what the channels receive, the feedback endpoint stores the message with the save
// page byte for byte, and both refuse what they cannot take.
#include "framework/report/slack_reporter.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "framework/util/util.h"
#include "server/storage/database.h"
#include "tests/server/harness/pump.h"
#include "tests/server/harness/test_server.h"

namespace {

using framework::SlackChannel;

// The same two strings go into the server's settings as secrets and into the context as the
// reporter's paths, so both sides must agree on them to the letter. A post to a path that matches
// neither is answered with 404.
const char* const kLogPath = "/T01/B02/log-channel-secret";
const char* const kAbuserPath = "/T01/B03/abuse-channel-secret";

// Plays the game's part behind the reporter. The fields are public so that a test can change them
// between pushes, and the reporter must ask the context again for each report: the first test sets
// the paths after the reporter has been built.
class FakeContext : public framework::ReportContext {
public:
    std::string AppName() const override { return "vuvezazidiz"; }
    std::string WebhookPath(SlackChannel channel) const override {
        return channel == SlackChannel::Log ? logPath : abuserPath;
    }
    // The fixed lines come first and the caller's extra lines follow in their given order. The
    // expected texts below depend on that order, down to the newline that ends each line.
    std::string StatusSummary(const std::vector<framework::SummaryParams::Line>& extra) const override {
        framework::SummaryLines lines;
        lines.Add("Nick", nick);
        // 3725 seconds are 62 minutes and 5 seconds, which the tests expect as "62:5": minutes are
        // not carried into hours and the seconds get no leading zero.
        lines.Add("PlayTime", framework::SummaryLines::PlayTime(3725));
        for (const auto& [key, value] : extra) {
            lines.Add(key, value);
        }
        return lines.Text();
    }
    std::optional<std::vector<uint8_t>> SavedPage() override { return page; }

    std::string logPath;
    std::string abuserPath;
    // Quotes and a backslash would break the JSON body if the name were pasted in without
    // escaping. The tests expect them back unchanged after parsing.
    std::string nick = "Lee \"Quote\" \\ Back";
    // Left empty, this stands for a game that has no saved page to send.
    std::optional<std::vector<uint8_t>> page;
};

// Request logging is off here. The ReportSink test switches it on again because it reads what the
// server prints.
server::ServerSettings WithWebhookSecrets() {
    server::ServerSettings settings;
    settings.logRequests = false;
    settings.secrets.Set("log_webhook", kLogPath);
    settings.secrets.Set("abuser_webhook", kAbuserPath);
    return settings;
}

class ReportTest : public ::testing::Test {
protected:
    // The id is held in static state that outlives the fixture, so TearDown puts "unknown" back
    // and later tests do not see this device.
    void SetUp() override { framework::Util::SetUUID("0b7e4a52-1d2c-4c83-9a51-2f3d4e5f6a7b"); }
    void TearDown() override { framework::Util::SetUUID("unknown"); }

    // Pumps until every exchange the reporter started has ended.
    void Settle() {
        // A failed ASSERT returns from this helper only, and the calling test goes on. With
        // nothing started the condition is true at once, so call it after the pushes.
        ASSERT_TRUE(testing_support::PumpUntil(client, [&] { return client.Running() == 0; }));
    }

    // Reads the stored reports through a database connection of its own, in the order they were
    // stored. Call Settle first, or a report still on its way may be missed.
    std::vector<std::pair<std::string, std::string>> Posts() {
        server::Database db(server.DatabasePath());
        server::Statement query = db.Prepare("SELECT channel, body FROM webhook_posts ORDER BY id");
        std::vector<std::pair<std::string, std::string>> posts;
        while (query.Step()) {
            posts.emplace_back(query.Text(0), query.Text(1));
        }
        return posts;
    }

    // The order of these members matters. The reporter takes the server's address, the context and
    // the client, so it is declared last; members are destroyed in reverse, so it also goes before
    // them.
    testing_support::TestServer server{WithWebhookSecrets()};
    FakeContext context;
    engine::HttpClient client;
    framework::SlackReporter reporter{context, {server.BaseUrl() + "/hooks", server.BaseUrl()}, client};
};

// A report pushed while its channel has no path is dropped, not queued: after the paths are set,
// just the two later pushes are found in the database.
TEST_F(ReportTest, ReportsWaitForTheWebhookPathAndThenReachTheirChannel) {
    reporter.Push(SlackChannel::Log, "Tower 5F Clear!", {});
    EXPECT_EQ(client.Running(), 0u);  // no path yet: nothing is sent

    context.logPath = kLogPath;
    context.abuserPath = kAbuserPath;
    // The flat list is read as keys and values in turn, so these four strings become the lines
    // "`[a]` : 1" and "`[b]` : 2" behind the context's own.
    reporter.Push(SlackChannel::Log, "Tower 5F Clear!", {"a", "1", "b", "2"});
    reporter.Push(SlackChannel::Abusing, "Macro Detected", {});
    Settle();

    auto posts = Posts();
    ASSERT_EQ(posts.size(), 2u);
    // Pairs compare by channel first, and "abusing" sorts before "log", which makes the indices
    // below certain.
    std::sort(posts.begin(), posts.end());  // the two exchanges run side by side
    EXPECT_EQ(posts[0].first, "abusing");
    EXPECT_EQ(posts[1].first, "log");
    const auto report = nlohmann::json::parse(posts[1].second);
    EXPECT_EQ(report["username"], "vuvezazidiz");
    EXPECT_EQ(report["text"], framework::Util::GetUniqueID());
    const auto& attachment = report["attachments"][0];
    EXPECT_EQ(attachment["fallback"], "vuvezazidiz");
    EXPECT_EQ(attachment["title"], "Tower 5F Clear!");
    EXPECT_EQ(attachment["text"],
              "`[Nick]` : Lee \"Quote\" \\ Back\n`[PlayTime]` : 62:5\n`[a]` : 1\n`[b]` : 2\n");
}

TEST_F(ReportTest, ASummaryThatFailsIsSentAsItsEscapedFailure) {
    context.logPath = kLogPath;
    // A key without a value cannot form a summary line. The report must still go out under its
    // title, with the escaped failure text in place of the summary.
    reporter.Push(SlackChannel::Log, "Dungeon 3F Clear", {"odd"});
    Settle();
    const auto posts = Posts();
    ASSERT_EQ(posts.size(), 1u);
    const auto attachment = nlohmann::json::parse(posts[0].second)["attachments"][0];
    EXPECT_EQ(attachment["title"], "Dungeon 3F Clear");
    EXPECT_EQ(attachment["text"].get<std::string>().find(' '), std::string::npos);  // %20 instead
}

TEST_F(ReportTest, FeedbackArrivesWithTheWholeSavePage) {
    std::vector<uint8_t> page;
    // 7919 is odd, so its low byte runs through all 256 values in every 256 steps, starting 0,
    // 239, 222. The largest product, 69999 * 7919, still fits a 32-bit int.
    for (int i = 0; i < 70000; ++i) {
        page.push_back(static_cast<uint8_t>((i * 7919) & 0xFF));  // every byte value, zeros too
    }
    context.page = page;
    reporter.VOC("The tower \"froze\"", "player@example.com");
    Settle();

    server::Database db(server.DatabasePath());
    server::Statement query = db.Prepare("SELECT message, page FROM feedback");
    ASSERT_TRUE(query.Step());
    const auto message = nlohmann::json::parse(query.Text(0));
    // The page begins with a zero byte, so a copy that stopped at a terminator anywhere on the way
    // would come back empty. The string carries its length and keeps the zeros.
    const std::string stored = query.Text(1);
    EXPECT_EQ(std::vector<uint8_t>(stored.begin(), stored.end()), page);
    // Feedback differs from a channel report: the name gets a suffix, the "text" field that holds
    // the unique id is left out, and the address the player typed becomes one more summary line.
    EXPECT_EQ(message["username"], "vuvezazidiz VOC");
    EXPECT_FALSE(message.contains("text"));
    EXPECT_EQ(message["attachments"][0]["title"], "The tower \"froze\"");
    EXPECT_EQ(message["attachments"][0]["text"],
              "`[Nick]` : Lee \"Quote\" \\ Back\n`[PlayTime]` : 62:5\n`[email]` : player@example.com\n");
}

TEST_F(ReportTest, FeedbackWithoutAPageStillArrives) {
    reporter.VOC("hello", "a@b.c");
    Settle();
    server::Database db(server.DatabasePath());
    server::Statement query = db.Prepare("SELECT length(page) FROM feedback");
    ASSERT_TRUE(query.Step());
    // The feedback row exists although the context had no page, and its page length reads as 0.
    EXPECT_EQ(query.Integer(0), 0);
}

TEST_F(ReportTest, TheServerRefusesWhatItCannotTake) {
    httplib::Client http("127.0.0.1", server.Port());
    const httplib::MultipartFormDataItems good = {{"json", "{\"username\":\"x\"}", "", ""},
                                                  {"data", "abc", "data", "application/octet-stream"}};
    // The accepted form goes first and shows that the endpoint works, so each 400 after it comes
    // from what that row changes. The 70000 spaces before "{}" are legal JSON whitespace, which
    // leaves length as the only reason to refuse that row.
    const struct {
        const char* what;
        httplib::MultipartFormDataItems form;
        int status;
    } forms[] = {
        {"accepted", good, 200},
        {"message not an object", {{"json", "[1,2]", "", ""}, {"data", "", "data", ""}}, 400},
        {"message not JSON", {{"json", "{oops", "", ""}, {"data", "", "data", ""}}, 400},
        {"no page field", {{"json", "{}", "", ""}}, 400},
        {"message too long",
         {{"json", std::string(70000, ' ') + "{}", "", ""}, {"data", "", "data", ""}},
         400},
    };
    for (const auto& c : forms) {
        auto result = http.Post("/dev/voc/", c.form);
        // The result is empty when no answer came back, so this must hold before the status is
        // read.
        ASSERT_TRUE(result) << c.what;
        EXPECT_EQ(result->status, c.status) << c.what;
    }
    EXPECT_EQ(server.Post("/dev/voc/", std::string("{}")).status, 400);  // not a form

    // A known path with a broken body gives 400 and an unknown path with a good body gives 404.
    // Only the third post is stored, hence the single row.
    EXPECT_EQ(server.Post(std::string("/hooks") + kLogPath, std::string("not json")).status, 400);
    EXPECT_EQ(server.Post("/hooks/T01/B02/guessed", std::string("{}")).status, 404);
    EXPECT_EQ(server.Post(std::string("/hooks") + kLogPath, std::string("{}")).status, 200);
    EXPECT_EQ(Posts().size(), 1u);
}

// A report sink that every signed-in device can reach, as a hostile client finds it.
TEST(ReportSink, EachAddressHasItsShareOfReportsBoundedInSizeAndPrintedEscaped) {
    server::ServerSettings settings = WithWebhookSecrets();
    settings.logRequests = true;  // the console shows each report
    // The oversized report takes nothing from this share: the forged one and two empty objects are
    // still accepted, and only the next is answered with 429.
    settings.reportsPerHour = 3;
    settings.reportMaxBytes = 4096;
    testing_support::TestServer server(settings);
    const std::string path = std::string("/hooks") + kLogPath;
    auto stored = [&] {
        server::Database db(server.DatabasePath());
        // SUM over no rows is NULL, so COALESCE turns it into 0 for the check made while the table
        // is still empty.
        server::Statement query =
            db.Prepare("SELECT COUNT(*), COALESCE(SUM(length(body)), 0) FROM webhook_posts");
        query.Step();
        return std::pair{query.Integer(0), query.Integer(1)};
    };

    const nlohmann::json huge = {{"username", std::string(1024 * 1024, 'x')}};
    EXPECT_EQ(server.Post(path, huge).status, 413);
    EXPECT_EQ(stored().first, 0) << "nothing of a report over the cap is stored";

    // The fields carry terminal escape sequences, a line break followed by an imitation log line,
    // and U+009B, a control character that takes the two bytes C2 9B in UTF-8. Printed raw, they
    // could change the console or add a false entry.
    const nlohmann::json forged = {
        {"username", "vuvezazidiz\x1b[2J\x1b]0;owned\x07"},
        {"attachments",
         {{{"title", "Tower\r\n2026-12-29 12:00:00 [info] GET /sign/ 200 12B from 10.0.0.1"},
           {"text", "`[Nick]` : a\u009b31m\n`[PlayTime]` : 1:0\n"}}}}};
    testing::internal::CaptureStdout();
    // The status is kept and asserted only after the capture has ended, because an early return
    // would leave standard output captured.
    const int status = server.Post(path, forged).status;
    const std::string printed = testing::internal::GetCapturedStdout();
    ASSERT_EQ(status, 200);
    EXPECT_EQ(printed.find('\x1b'), std::string::npos) << printed;
    EXPECT_EQ(printed.find('\x07'), std::string::npos);
    EXPECT_EQ(printed.find('\r'), std::string::npos);
    EXPECT_EQ(printed.find("\xc2\x9b"), std::string::npos) << "no C1 control either";
    // The title holds one newline and the text two, so printing any of them raw would push the
    // count above two.
    EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 2)
        << "the report's two lines only: " << printed;
    // The control characters must show up as visible escapes, a backslash followed by letters or
    // digits, rather than vanish.
    EXPECT_NE(printed.find("vuvezazidiz\\x1b[2J"), std::string::npos) << printed;
    EXPECT_NE(printed.find("Tower\\r\\n2026"), std::string::npos) << printed;

    EXPECT_EQ(server.Post(path, std::string("{}")).status, 200);
    EXPECT_EQ(server.Post(path, std::string("{}")).status, 200);
    EXPECT_EQ(server.Post(path, std::string("{}")).status, 429) << "the address's share is used up";
    EXPECT_EQ(stored().first, 3);
    EXPECT_LE(stored().second, 3 * settings.reportMaxBytes);
}

}  // namespace
