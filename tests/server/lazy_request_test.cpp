/*
 * Tests LazyRequest with real HTTP exchanges over loopback, while the test steps the engine's
 * frames by hand. Scripted routes give each path a list of answers and count the hits, which shows
 * whether a retry took place. A request maker builds a new HTTP request for each attempt, and
 * Record stores every callback in reports, so a test can check both what was reported and how
 * often. The cases cover the single retry, the time-out, the interval between requests, forced
 * requests and the loss of the owner.
 */
#include "framework/request/lazy_request.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/http/http_client.h"
#include "framework/request/post_parameter.h"
#include "framework/util/util.h"
#include "tests/framework/request/test_request_context.h"
#include "tests/server/harness/frames.h"
#include "tests/server/harness/scripted_routes.h"
#include "tests/server/harness/test_server.h"

namespace {

using framework::LazyRequest;
using testing_support::FramesUntil;
using Result = LazyRequest::Result;

// An empty component that gives the requests an owner whose life a test can end.
class Owner : public engine::Behaviour {};

// The device's monotonic tick count as the test sets it.
class SetTicks : public framework::NetworkClockSource {
public:
    double RealtimeSinceStartup() const override { return 0.0; }
    uint64_t TickCount() const override { return ticks; }
    // In milliseconds; it moves only when a test sets it.
    uint64_t ticks = 0;
};

// One callback as it arrived; json is null after a time-out or when the body is not JSON.
struct Report {
    LazyRequest::Answer json;
    Result result;
};

class LazyRequestTest : public ::testing::Test {
protected:
    void SetUp() override {
        framework::Util::SetUUID("unknown");
        routes.Add("/ok", {{200, "{\"result\":0}"}});
        // Answers are used in order, one for each hit, and the last one repeats: /broken below
        // lists a single 503 and gives it to the retry too.
        routes.Add("/fail-once", {{500, "oops"}, {200, "{\"result\":0}"}});
        routes.Add("/broken", {{503, "down"}});
        // The true holds the first answer back until Release, so the first attempt hangs and the
        // second succeeds.
        routes.Add("/hang-first", {{200, "{\"late\":1}", true}, {200, "{\"result\":0}"}});
        routes.Add("/text", {{200, "plain text"}});
        ASSERT_NE(server.Start(), 0);
        owner = engine::GameObject::Create("Owner")->AddComponent<Owner>();
    }
    void TearDown() override {
        // Frees a held answer before the server stops, as its handler would otherwise still be
        // waiting.
        routes.Release();
        server.Stop();
    }

    // Returns a maker, not a request, so that a retry can send afresh. The url is captured by
    // value because the maker runs after this call has returned.
    LazyRequest::RequestMaker Post(std::string url) {
        return [url] {
            engine::HttpRequest request;
            request.method = engine::HttpMethod::Post;
            request.url = url;
            request.body = "{}";
            return engine::HttpClient::Shared().Send(request);
        };
    }
    LazyRequest::Callback Record() {
        return [this](LazyRequest::Answer json, Result result) {
            reports.push_back({std::move(json), result});
        };
    }
    bool RunUntilReports(size_t count, const LazyRequest& request) {
        // Waits for the request to come to rest as well as for the reports, since a time-out is
        // reported while the retry is still to come. More reports than asked for also end the
        // wait, so tests check the exact number themselves.
        return FramesUntil(runtime, [&] { return reports.size() >= count && !request.IsWorking(); });
    }

    engine::Runtime runtime;
    testing_support::TestRequestContext context;
    testing_support::LoopbackServer server;
    // Declared after server because it is built on it.
    testing_support::ScriptedRoutes routes{server};
    Owner* owner = nullptr;
    std::vector<Report> reports;
};

TEST_F(LazyRequestTest, AnErrorThenASuccessReportsSuccessOnce) {
    // The 10 is the interval before the next request may start, and true lets the first one start
    // at once.
    LazyRequest request(owner, 10, true);
    ASSERT_TRUE(request.TryRequest(Post(server.Url("/fail-once")), Record()));
    ASSERT_TRUE(RunUntilReports(1, request));
    for (int i = 0; i < 5; ++i) {
        // Extra frames in which a wrong second report would show up.
        testing_support::Frame(runtime, 0.1f);
    }
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].result, Result::Success);
    EXPECT_EQ(reports[0].json->GetInt32("result"), 0);
    // The 500 was retried without being reported, so the caller sees only the final success.
    EXPECT_EQ(routes.Hits("/fail-once"), 2);
}

TEST_F(LazyRequestTest, TwoErrorsReportOneError) {
    LazyRequest request(owner, 10, true);
    ASSERT_TRUE(request.TryRequest(Post(server.Url("/broken")), Record()));
    ASSERT_TRUE(RunUntilReports(1, request));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].result, Result::Error);
    // There is one retry and no more: two hits, and a single Error for both.
    EXPECT_EQ(routes.Hits("/broken"), 2);
}

TEST_F(LazyRequestTest, AHangReportsTimeOutAtOnceAndThenTheRetrysOutcome) {
    LazyRequest request(owner, 10, true);
    ASSERT_TRUE(request.TryRequest(Post(server.Url("/hang-first")), Record()));
    // Seven seconds of real time pass without a report; the eighth brings the time-out.
    for (int second = 0; second < 7; ++second) {
        testing_support::Frame(runtime, 1.0f);
    }
    EXPECT_TRUE(reports.empty());
    ASSERT_TRUE(FramesUntil(
        runtime, [&] { return !reports.empty(); }, 1.0f));
    EXPECT_EQ(reports[0].result, Result::TimeOut);
    EXPECT_EQ(reports[0].json, nullptr);
    // One TryRequest has now called back twice, first with TimeOut and then with the retry's
    // result. A callback must therefore be ready to run again after a time-out.
    ASSERT_TRUE(RunUntilReports(2, request));
    EXPECT_EQ(reports[1].result, Result::Success);
    EXPECT_EQ(reports[1].json->GetInt32("result"), 0);
    EXPECT_EQ(routes.Hits("/hang-first"), 2);
}

TEST_F(LazyRequestTest, RefusalsGiveFalseAndNoCallback) {
    LazyRequest request(owner, 10, true);
    ASSERT_TRUE(request.TryRequest(Post(server.Url("/ok")), Record()));
    // Refused because the first request is still working.
    EXPECT_FALSE(request.TryRequest(Post(server.Url("/ok")), Record()));
    LazyRequest notYet(owner, 1800000, false);
    // With false, the interval counts from construction, so half an hour would have to pass first.
    EXPECT_FALSE(notYet.TryRequest(Post(server.Url("/ok")), Record()));
    ASSERT_TRUE(RunUntilReports(1, request));
    EXPECT_EQ(reports.size(), 1u);
    // The refused calls did not reach the server either.
    EXPECT_EQ(routes.Hits("/ok"), 1);
    EXPECT_EQ(LazyRequest::FailedJson()->GetInt32("result"), -1);
}

TEST_F(LazyRequestTest, TheIntervalRunsOnTheMonotonicTicksFromTheEndOfTheLastAttempt) {
    // Shared with the request, so the test can move the clock while the request uses it.
    auto clock = std::make_shared<SetTicks>();
    // Startable at once even on a clock that has hardly counted.
    LazyRequest request(owner, 60000, true, clock);
    EXPECT_TRUE(request.CanTryRequest());
    ASSERT_TRUE(request.TryRequest(Post(server.Url("/ok")), Record()));
    // The attempt starts at tick 0 and ends at 5000. With an interval of 60000 the next may start
    // at 65000; 64999 is refused, although it would be allowed if the interval ran from the start.
    clock->ticks = 5000;
    ASSERT_TRUE(RunUntilReports(1, request));
    // Only the ticks count, from the attempt's end: the date, the time and the zone move nothing.
    clock->ticks = 5000 + 59999;
    EXPECT_FALSE(request.TryRequest(Post(server.Url("/ok")), Record()));
    clock->ticks = 5000 + 60000;
    ASSERT_TRUE(request.TryRequest(Post(server.Url("/ok")), Record()));
    ASSERT_TRUE(RunUntilReports(2, request));
    EXPECT_EQ(routes.Hits("/ok"), 2);

    LazyRequest notYet(owner, 1000, false, clock);
    EXPECT_FALSE(notYet.CanTryRequest());
    // For a request not startable at once, the interval runs from its construction, here exactly
    // 1000 ticks.
    clock->ticks += 1000;
    EXPECT_TRUE(notYet.CanTryRequest());
}

TEST_F(LazyRequestTest, AForcedRequestThatFailsReportsNothingButLogsIt) {
    engine::LogCapture log;
    LazyRequest request(owner, 0, false);
    request.ForceRequest(Post(server.Url("/broken")), Record());
    // A failed forced request does not call back, so the warning in the log is the only sign to
    // wait for.
    ASSERT_TRUE(
        FramesUntil(runtime, [&] { return log.Contains(engine::LogLevel::Warning, "ForceRequest failed"); }));
    EXPECT_TRUE(reports.empty());
    // The same request can be forced again after a failure, and a success does reach the callback.
    request.ForceRequest(Post(server.Url("/ok")), Record());
    ASSERT_TRUE(FramesUntil(runtime, [&] { return !reports.empty(); }));
    EXPECT_EQ(reports[0].result, Result::Success);
}

TEST_F(LazyRequestTest, SignUpAgainstTheRealServerOneThatIsDownAndOneThatAnswersGarbage) {
    testing_support::TestServer gameServer;
    testing_support::RefusingPort down;
    // Builds the sign-up body inside the maker, so each attempt posts its own copy.
    auto signUp = [](std::string url) {
        return [url] {
            framework::PostParameter body;
            body.addValue("token", "");
            body.addValue("country", "KR");
            return body.MakeRequest(url);
        };
    };
    LazyRequest request(owner, 10, true);
    ASSERT_TRUE(request.TryRequest(signUp(gameServer.BaseUrl() + "/sign/sign"), Record()));
    ASSERT_TRUE(RunUntilReports(1, request));
    EXPECT_EQ(reports[0].result, Result::Success);
    ASSERT_NE(reports[0].json, nullptr);
    // A UUID in text form has 36 characters: 32 hexadecimal digits and 4 hyphens.
    EXPECT_EQ(reports[0].json->GetString("uuid").size(), 36u);

    // Until the 10 ms interval has passed, TryRequest would return false and the next step would
    // fail.
    ASSERT_TRUE(FramesUntil(runtime, [&] { return request.CanTryRequest(); }));
    ASSERT_TRUE(request.TryRequest(signUp(down.Url("/sign/sign")), Record()));
    ASSERT_TRUE(RunUntilReports(2, request));
    EXPECT_EQ(reports[1].result, Result::Error);

    ASSERT_TRUE(FramesUntil(runtime, [&] { return request.CanTryRequest(); }));
    ASSERT_TRUE(request.TryRequest(signUp(server.Url("/text")), Record()));
    ASSERT_TRUE(RunUntilReports(3, request));
    EXPECT_EQ(reports[2].result, Result::Success);
    // A 200 counts as Success even when the body is not JSON, so a callback has to check json for
    // null before it reads from it.
    EXPECT_EQ(reports[2].json, nullptr);
    EXPECT_EQ(reports.size(), 3u);
}

TEST_F(LazyRequestTest, AttemptsStopWithoutACallbackWhenTheOwnerGoes) {
    LazyRequest request(owner, 10, true);
    ASSERT_TRUE(request.TryRequest(Post(server.Url("/hang-first")), Record()));
    // The request object itself lives on; losing its owner is what stops the attempt.
    engine::Destroy(owner->gameObject());
    // Ten seconds of frames go past the eighth, where a hanging request would have reported its
    // time-out.
    for (int second = 0; second < 10; ++second) {
        testing_support::Frame(runtime, 1.0f);
    }
    EXPECT_TRUE(reports.empty());
}

}  // namespace
