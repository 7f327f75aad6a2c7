/*
 * Runs ZrRequest against a loopback HTTP server and checks what its callback receives on success,
 * after retries, for a body that is not JSON, on a busy channel and on a refused connection. The
 * tests hand the channel a callback that fills a local Outcome, then run frames until that outcome
 * or the returned task is done. Hit counts kept by the scripted routes show how many attempts
 * really reached the server, which the callback alone cannot tell.
 */
#include "framework/request/zr_request.h"

#include <gtest/gtest.h>

#include "engine/platform/preferences.h"
#include "framework/util/util.h"
#include "tests/framework/request/test_request_context.h"
#include "tests/server/harness/frames.h"
#include "tests/server/harness/scripted_routes.h"
#include "tests/server/harness/test_server.h"

namespace {

using framework::ZrRequest;
using testing_support::FramesUntil;
using Step = testing_support::ScriptedRoutes::Step;

// The result starts as Failed, so a test that expects a failure must also check done or calls to
// know that the callback ran.
struct Outcome {
    bool done = false;
    ZrRequest::Answer json;
    ZrRequest::Result result = ZrRequest::Result::Failed;
    int calls = 0;
};

// The callback holds the outcome by reference, so the Outcome must outlive the request it is
// passed to.
ZrRequest::Callback Record(Outcome& outcome) {
    return [&outcome](ZrRequest::Answer json, ZrRequest::Result result) {
        outcome.done = true;
        outcome.json = std::move(json);
        outcome.result = result;
        ++outcome.calls;
    };
}

class ZrRequestTest : public ::testing::Test {
protected:
    void SetUp() override {
        framework::Util::SetUUID("unknown");
        routes.Add("/ok", {{200, "{\"result\":0}"}});
        // The extra true holds the reply back until routes.Release(), so a channel stays busy as
        // long as a test needs.
        routes.Add("/slow", {{200, "{\"result\":0}", true}});
        routes.Add("/flaky", {{500, "oops"}, {500, "oops"}, {200, "{\"result\":0,\"n\":3}"}});
        routes.Add("/broken", {{500, "oops"}});
        routes.Add("/text", {{200, "<html>not json</html>"}});
        server.Routes().Get("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(nlohmann::json{{"token", req.get_header_value("X-Session-Token")},
                                           {"hasTokenParam", req.has_param("token")},
                                           {"uuid", req.get_param_value("uuid")}}
                                .dump(),
                            "application/json");
        });
        ASSERT_NE(server.Start(), 0);
    }
    void TearDown() override {
        // Releasing comes first so that no held reply is still waiting when the server stops.
        routes.Release();
        server.Stop();
        framework::Util::SetUUID("unknown");
    }

    bool Run(const Outcome& outcome) {
        return FramesUntil(runtime, [&] { return outcome.done; });
    }

    engine::Runtime runtime;
    testing_support::TestRequestContext context;
    testing_support::LoopbackServer server;
    // Built from server, so it must stay declared below it: members are constructed in declaration
    // order and destroyed in reverse.
    testing_support::ScriptedRoutes routes{server};
};

TEST_F(ZrRequestTest, ABusyChannelFailsAtOnceAndTheRunningRequestCompletes) {
    ZrRequest channel(5, true);
    Outcome first;
    Outcome second;
    channel.Get(server.Url("/slow"), nullptr, Record(first));
    EXPECT_TRUE(channel.IsWorking());
    channel.Get(server.Url("/ok"), nullptr, Record(second));
    // No frame has run since the call, so this shows that the refusal reaches the callback inside
    // Get itself.
    EXPECT_TRUE(second.done);
    EXPECT_EQ(second.result, ZrRequest::Result::Failed);
    EXPECT_EQ(second.json, nullptr);

    routes.Release();
    ASSERT_TRUE(Run(first));
    EXPECT_EQ(first.result, ZrRequest::Result::Success);
    ASSERT_NE(first.json, nullptr);
    EXPECT_EQ(first.json->GetInt32("result"), 0);
    EXPECT_FALSE(channel.IsWorking());
    // The refused request was neither sent nor queued for after the first one finished.
    EXPECT_EQ(routes.Hits("/ok"), 0);

    ZrRequest waiting(5, false);
    EXPECT_FALSE(waiting.CanRequest());
    Outcome early;
    waiting.Get(server.Url("/ok"), nullptr, Record(early));
    EXPECT_TRUE(early.done);
    EXPECT_EQ(early.result, ZrRequest::Result::Failed);
}

TEST_F(ZrRequestTest, StatusesOtherThan200AreTriedThreeTimes) {
    ZrRequest channel(0, true);
    Outcome flaky;
    channel.Get(server.Url("/flaky"), nullptr, Record(flaky));
    ASSERT_TRUE(Run(flaky));
    EXPECT_EQ(flaky.result, ZrRequest::Result::Success);
    EXPECT_EQ(flaky.json->GetInt32("n"), 3);
    // The replies were 500, 500 and 200, so the third and last attempt is the one that succeeds.
    EXPECT_EQ(routes.Hits("/flaky"), 3);

    Outcome broken;
    channel.Get(server.Url("/broken"), nullptr, Record(broken));
    ASSERT_TRUE(Run(broken));
    EXPECT_EQ(broken.result, ZrRequest::Result::Failed);
    // Three attempts still give a single callback; failures in between are not reported.
    EXPECT_EQ(broken.calls, 1);
    EXPECT_EQ(routes.Hits("/broken"), 3);
}

TEST_F(ZrRequestTest, A200ThatIsNotJsonFailsAfterOneAttempt) {
    ZrRequest channel(0, true);
    Outcome outcome;
    channel.Get(server.Url("/text"), nullptr, Record(outcome));
    ASSERT_TRUE(Run(outcome));
    EXPECT_EQ(outcome.result, ZrRequest::Result::Failed);
    EXPECT_EQ(outcome.json, nullptr);
    // Only the status leads to another attempt: a 200 whose body cannot be parsed is final.
    EXPECT_EQ(routes.Hits("/text"), 1);
}

TEST_F(ZrRequestTest, TheSessionTokenTravelsInAHeaderNotInTheQuery) {
    framework::Util::SetUUID("0dddfd36-05f2-4a66-af25-d6f1dde8c354");
    engine::Preferences::SetString(framework::kSessionTokenPreference, "session-secret");
    ZrRequest channel(0, true);
    // Left empty here, so the uuid that the route echoes must have been added by the request.
    ZrRequest::GetParameter param;
    Outcome outcome;
    channel.Get(server.Url("/echo"), &param, Record(outcome));
    ASSERT_TRUE(Run(outcome));
    engine::Preferences::DeleteKey(framework::kSessionTokenPreference);
    ASSERT_NE(outcome.json, nullptr);
    EXPECT_EQ(outcome.json->GetString("token"), "session-secret");
    EXPECT_EQ(outcome.json->GetString("uuid"), "0dddfd36-05f2-4a66-af25-d6f1dde8c354");
    EXPECT_EQ(outcome.json->GetInt32("hasTokenParam"), -1);  // booleans are not kept: the key reads as absent
}

TEST_F(ZrRequestTest, PostToTheRealServerAndToOneThatIsDown) {
    testing_support::TestServer gameServer;
    ZrRequest channel(0, true);
    ZrRequest::PostParameter body;
    body.AddValue("token", "");
    body.AddValue("country", "KR");
    Outcome signUp;
    engine::Task<void> task = channel.Post(gameServer.BaseUrl() + "/sign/sign", body, Record(signUp));
    // Waits for the task, not the outcome, so the next check proves the callback ran before the
    // task completed.
    ASSERT_TRUE(FramesUntil(runtime, [&] { return task.IsCompleted(); }));
    EXPECT_TRUE(signUp.done);
    EXPECT_EQ(signUp.result, ZrRequest::Result::Success);
    // A hyphenated UUID has 32 hexadecimal digits and 4 hyphens, 36 characters.
    EXPECT_EQ(signUp.json->GetString("uuid").size(), 36u);

    testing_support::RefusingPort down;
    ZrRequest::PostParameter again;
    Outcome refused;
    engine::Task<void> failing = channel.Post(down.Url("/sign/sign"), again, Record(refused));
    ASSERT_TRUE(FramesUntil(runtime, [&] { return failing.IsCompleted(); }));
    EXPECT_EQ(refused.result, ZrRequest::Result::Failed);
    EXPECT_EQ(refused.calls, 1);
}

}  // namespace
