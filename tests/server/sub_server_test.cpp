/*
 * Drives the client's SubServer through sign-in, clock refresh and a nickname change, and checks
 * what it reports and what state it keeps. The first two tests script the server's answers; the
 * last runs against a real TestServer and its database. Answers arrive only as frames run, so each
 * request is followed by FramesUntil, which waits for a condition. Record notes the authorization
 * at the moment of each report, since it can differ from the state a moment later.
 */
#include "framework/session/sub_server.h"

#include <gtest/gtest.h>

#include "framework/time/session_clock.h"
#include "server/storage/database.h"
#include "tests/server/harness/frames.h"
#include "tests/server/harness/scripted_routes.h"
#include "tests/server/harness/test_server.h"
#include "tests/server/session_fixture.h"

namespace {

using framework::SubServer;
using Result = SubServer::ActionResult;
using testing_support::FramesUntil;

// The two lists grow together: entry i of each belongs to the same report.
struct SignInOutcome {
    std::vector<Result> results;
    std::vector<bool> authorizedInside;
};

// The callback holds a reference, so the outcome must outlive any sign-in still waiting for its
// answer.
std::function<void(Result)> Record(SignInOutcome& outcome) {
    return [&outcome](Result result) {
        outcome.results.push_back(result);
        SubServer* session = SubServer::Instance();
        outcome.authorizedInside.push_back(session != nullptr && session->IsAuthorized());
    };
}

std::string Answer(int result, int64_t time, const std::string& token) {
    return nlohmann::json{{"result", result}, {"time", time}, {"token", token}, {"action_count", 40}}.dump();
}

TEST(SubServerSignIn, EachResultMapsToItsReportAndAuthorization) {
    engine::Runtime runtime;
    testing_support::LoopbackServer server;
    testing_support::ScriptedRoutes routes(server);
    // Ten answers, used up one per sign-in and in the same order as the rows of cases below. Each
    // carries its own token, so the token kept at the end shows which answer it came from.
    routes.Add("/sign/", {{200, Answer(-7, 1, "t-7")},
                          {200, Answer(-2, 1, "t-2")},
                          {200, Answer(-1, 1, "t-1")},
                          {200, Answer(-4, 1, "t-4")},
                          {200, Answer(-6, 1, "t-6")},
                          {200, Answer(-10, 1, "t-10")},
                          {200, Answer(-20, 4102444800, "t-20")},
                          {200, Answer(3, 1, "t3")},
                          {200, "not json"},
                          {200, Answer(0, 1, "t0")}});
    ASSERT_NE(server.Start(), 0);
    testing_support::SessionFixture session(server.Url(""));
    SubServer* sub = SubServer::Instance();
    ASSERT_NE(sub, nullptr);

    struct Case {
        Result report;
        bool inside;
        bool after;
    };
    // "inside" is the authorization seen within the callback and "after" the one once it has
    // returned. They differ only in the first row: a soft update is reported first and authorized
    // afterwards. Both -1 and the unlisted 3 become Unknown, and a body that is not JSON counts as
    // a network error.
    const Case cases[] = {
        {Result::ClientUpdateSoft, false, true},   {Result::ACMissmatch, true, true},
        {Result::Unknown, false, false},           {Result::TokenMissmatch, true, true},
        {Result::ClientUpdateForce, false, false}, {Result::Blocked, false, false},
        {Result::ServerMaintain, false, false},    {Result::Unknown, false, false},
        {Result::NetworkError, false, false},      {Result::Success, true, true},
    };
    SignInOutcome outcome;
    for (size_t i = 0; i < std::size(cases); ++i) {
        sub->SignIn(Record(outcome));
        if (i == 0) {
            // Called while the first sign-in is still pending, this one is refused at once,
            // without a frame. It must not use up a scripted answer, or every later row would be
            // off by one. The outcome is then cleared so that index 0 holds the real answer.
            sub->SignIn(Record(outcome));
            ASSERT_EQ(outcome.results.size(), 1u);
            EXPECT_EQ(outcome.results[0], Result::TooFrequent);
            outcome = {};
        }
        ASSERT_TRUE(FramesUntil(runtime, [&] { return outcome.results.size() == i + 1; })) << i;
        EXPECT_EQ(outcome.results[i], cases[i].report) << i;
        EXPECT_EQ(outcome.authorizedInside[i], cases[i].inside) << i;
        EXPECT_EQ(sub->IsAuthorized(), cases[i].after) << i;
        // A mismatch authorizes the session, yet neither its token nor its action count is taken
        // over; only the mismatch itself is noted.
        if (i == 1) {
            EXPECT_EQ(session.mismatches, 1);
            EXPECT_TRUE(session.actionCounts.empty());
            EXPECT_EQ(SubServer::Token(), "");
        }
        if (i == 6) {
            ASSERT_NE(sub->Time(), nullptr);
            // The value is above 2147483647, the largest a signed 32-bit integer can hold. It
            // comes with a maintenance answer, so the clock is set even when the sign-in is
            // refused.
            EXPECT_GE(sub->Time()->CurrentSecond(), 4102444800) << "a time past 2038 survives";
        }
    }
    EXPECT_EQ(SubServer::Token(), "t0");
    // Nine of the ten answers carry a count of 40, but only the successful one is passed on, hence
    // a single entry.
    EXPECT_EQ(session.actionCounts, std::vector<int32_t>{40});
    EXPECT_EQ(framework::SessionClock::Current(), sub);
    EXPECT_TRUE(sub->TodayNumber().has_value());
    routes.Release();
    server.Stop();
}

TEST(SubServerStatus, OnlyAPauseOfElevenSecondsOrMoreRefreshesTheClock) {
    engine::Runtime runtime;
    testing_support::LoopbackServer server;
    testing_support::ScriptedRoutes routes(server);
    // Sign-in sets the clock to 1000 and the status answer to a far later time, so a refresh shows
    // as a jump.
    routes.Add("/sign/", {{200, Answer(0, 1000, "t")}});
    routes.Add("/sign/status", {{200, R"({"result":0,"time":4102444800})"}});
    ASSERT_NE(server.Start(), 0);
    testing_support::SessionFixture session(server.Url(""));
    SubServer* sub = SubServer::Instance();
    int64_t ticks = 0;
    // The test advances this clock by hand, in ticks of 100 nanoseconds: 100000000 ticks are 10
    // seconds.
    sub->SetLocalClock([&ticks] { return ticks; });

    runtime.SetApplicationPause(true);
    runtime.SetApplicationPause(false);
    EXPECT_EQ(routes.Hits("/sign/status"), 0) << "nothing before the first sign-in answer";

    SignInOutcome outcome;
    sub->SignIn(Record(outcome));
    ASSERT_TRUE(FramesUntil(runtime, [&] { return !outcome.results.empty(); }));
    ASSERT_LT(sub->Time()->CurrentSecond(), 2000);

    runtime.SetApplicationPause(true);
    ticks += 100000000;  // 10 s
    runtime.SetApplicationPause(false);
    // Runs a frame so that a request started by the short pause would have a chance to go out
    // before the hits are counted.
    testing_support::Frame(runtime, 0.01f);
    EXPECT_EQ(routes.Hits("/sign/status"), 0);

    runtime.SetApplicationPause(true);
    // Only the latest pause counts: 12 seconds is enough by itself, and the 10 seconds before it
    // caused no request.
    ticks += 120000000;  // 12 s
    runtime.SetApplicationPause(false);
    ASSERT_TRUE(FramesUntil(runtime, [&] { return sub->Time()->CurrentSecond() >= 4102444800; }));
    EXPECT_EQ(routes.Hits("/sign/status"), 1);
    routes.Release();
    server.Stop();
}

TEST(SubServerSignIn, AgainstTheServerTakesTheSessionAndConfirmsItsAction) {
    engine::Runtime runtime;
    testing_support::TestServer server;
    testing_support::SessionFixture session(server.BaseUrl());
    SubServer* sub = SubServer::Instance();
    SignInOutcome outcome;
    sub->SignIn(Record(outcome));
    ASSERT_TRUE(FramesUntil(runtime, [&] { return !outcome.results.empty(); }));
    EXPECT_EQ(outcome.results[0], Result::Success);
    EXPECT_EQ(SubServer::Token().size(), 64u);
    EXPECT_EQ(session.actionCounts, std::vector<int32_t>{1});

    // Opens the database anew on each call. The confirmation is a separate request that follows
    // the sign-in report, so its row is polled between frames rather than checked once.
    auto confirmed = [&] {
        server::Database db(server.DatabasePath());
        server::Statement query = db.Prepare("SELECT COUNT(*) FROM action_tokens WHERE confirmed = 1");
        query.Step();
        return query.Integer(0);
    };
    ASSERT_TRUE(FramesUntil(runtime, [&] { return confirmed() == 1; }));

    // Two flags, so that a refusal also ends the wait and then fails on changed instead of timing
    // out.
    bool changed = false;
    bool answered = false;
    sub->SetNickName("Hero", [&](bool ok) {
        changed = ok;
        answered = true;
    });
    ASSERT_TRUE(FramesUntil(runtime, [&] { return answered; }));
    EXPECT_TRUE(changed);
    EXPECT_EQ(sub->NickName(), "Hero");
    // The one successful change uses up the right to another.
    EXPECT_FALSE(sub->CanChangeNickName());
}

}  // namespace
