// The offerwall's claims from the game against scripted answers on loopback: what each answer
// grants, a claim asked while one runs, a late answer, and the start-up claim's wait for the
// save page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/http/http_client.h"
#include "framework/native/desktop_ad_stand_ins.h"
#include "framework/singleton/director_base.h"
#include "framework/text/text_manager.h"
#include "game/core/zr_resource.h"
#include "game/progression/ads/zr_offerwall.h"
#include "game/session/data_manager.h"
#include "tests/game/ports/recording_views.h"
#include "tests/game/session/fresh_play_fixture.h"
#include "tests/server/harness/frames.h"
#include "tests/server/harness/scripted_routes.h"
#include "tests/support/expected_errors.h"

namespace game {
namespace {

using testing_support::Frame;
using testing_support::FramesUntil;

// Runs offerwall claims through the game's coroutines against a loopback server that plays back a
// list of answers, and judges them by the change in gems, the toasts recorded and the number of
// requests received. A test first scripts the route and starts the server, then starts the game,
// and then claims. Claims return at once, so frames have to be played before a result can be read.
constexpr const char* kPath = "/offerwall/standin";

class OfferwallClaimTest : public fresh_play::FreshPlayTest {
protected:
    // The route is scripted before the server starts, so no request can find it empty. An ASSERT
    // in a helper leaves only the helper, which is why callers wrap this in
    // ASSERT_NO_FATAL_FAILURE.
    void Serve(std::vector<testing_support::ScriptedRoutes::Step> steps) {
        routes.Add(kPath, std::move(steps));
        ASSERT_NE(server.Start(), 0);
    }
    void TearDown() override {
        // A held answer has to be let go first, or the wait for running requests could not end.
        // The server and then the game are taken down only after that, since the frames need the
        // runtime.
        routes.Release();
        FramesUntil(runtime, [] { return engine::HttpClient::Shared().Running() == 0; });
        server.Stop();
        FreshPlayTest::TearDown();
    }
    void Claim() {
        framework::DirectorBase::Instance()->StartRoutine(ZrOfferwall::requestRewards(server.Url(kPath)));
    }
    // Frames until the claim has ended and its answer (if any) was read.
    void Settle() {
        FramesUntil(runtime, [] { return !ZrOfferwall::IsRequesting(); });
        // A claim that gave up waiting can leave its request running, so the end of the claim
        // alone is not enough.
        FramesUntil(runtime, [] { return engine::HttpClient::Shared().Running() == 0; });
        // One more frame lets the code waiting on the finished request read its answer.
        Frame(runtime, 0.01f);
    }
    static int64_t Gems() { return ZrResource::Value(ZrResourceTypes::Gem); }
    int Toasts() const {
        int count = 0;
        for (const std::string& word : views.told) {
            // Searching backwards from position 0 tests the prefix only, so a word with "toast "
            // further in is not counted.
            count += word.rfind("toast ", 0) == 0 ? 1 : 0;
        }
        return count;
    }

    // Declared before the routes, which are built on it.
    testing_support::LoopbackServer server;
    testing_support::ScriptedRoutes routes{server};
    testing_views::RecordingViews views;
};

TEST_F(OfferwallClaimTest, OnlyASuccessWithRewardsGrantsTheGemsAndShowsTheCouponMessage) {
    struct Case {
        testing_support::ScriptedRoutes::Step answer;
        int64_t granted;
    };
    // Each row after the first changes one thing: no rewards, a non-zero result, no result at all,
    // an unreadable body, a failed status. A missing result must not be taken for 0.
    const std::vector<Case> cases{
        {{200, R"({"result":0,"rewards":120})"}, 120},
        {{200, R"({"result":0,"rewards":0})"}, 0},
        {{200, R"({"result":1,"rewards":120})"}, 0},
        {{200, R"({"rewards":120})"}, 0},
        {{200, "not JSON"}, 0},
        {{500, R"({"result":0,"rewards":120})"}, 0},
    };
    std::vector<testing_support::ScriptedRoutes::Step> steps;
    for (const Case& c : cases) {
        steps.push_back(c.answer);
    }
    ASSERT_NO_FATAL_FAILURE(Serve(steps));
    ASSERT_NO_FATAL_FAILURE(Start());
    framework::TextManager::Instance().Reset();
    // Loads the texts so that the coupon message's key is known; the other tests skip this and
    // tolerate the unknown key error.
    framework::TextManager::LoadScript(1.0f);
    for (size_t i = 0; i < cases.size(); ++i) {
        views.told.clear();
        const int64_t before = Gems();
        Claim();
        Settle();
        EXPECT_EQ(Gems() - before, cases[i].granted) << cases[i].answer.body;
        EXPECT_EQ(Toasts(), cases[i].granted > 0 ? 1 : 0) << cases[i].answer.body;
    }
    // Six claims make exactly six requests, so no answer was retried and each case met its own
    // row.
    EXPECT_EQ(routes.Hits(kPath), static_cast<int>(cases.size()));
}

TEST_F(OfferwallClaimTest, ATriggerDuringAClaimSendsNothingAndAnAnswerAfterTheWaitIsGrantedOnArrival) {
    testing_support::ExpectedErrors expected{testing_support::ExpectedErrors::MayCome{},
                                             {"Unknown Text Key : CouponGemAmount"}};
    // The first answer is held back until Release; the second is sent at once.
    ASSERT_NO_FATAL_FAILURE(
        Serve({{200, R"({"result":0,"rewards":50})", true}, {200, R"({"result":0,"rewards":7})"}}));
    ASSERT_NO_FATAL_FAILURE(Start());
    const int64_t before = Gems();
    Claim();
    // The request must have reached the server before the extra claims, so that they truly meet a
    // running one.
    ASSERT_TRUE(FramesUntil(runtime, [&] { return routes.Hits(kPath) == 1; }));
    Claim();
    Claim();
    // Ten frames of 0.1 s make one second, too short for the claim to give up; the fifty frames
    // further down bring it to six.
    for (int frame = 0; frame < 10; ++frame) {
        Frame(runtime, 0.1f);
    }
    EXPECT_EQ(routes.Hits(kPath), 1) << "the claims asked while one runs send nothing";
    EXPECT_TRUE(ZrOfferwall::IsRequesting());

    // Six seconds without an answer: the claim stops waiting.
    for (int frame = 0; frame < 50; ++frame) {
        Frame(runtime, 0.1f);
    }
    EXPECT_FALSE(ZrOfferwall::IsRequesting());
    EXPECT_EQ(Gems(), before);
    routes.Release();
    ASSERT_TRUE(FramesUntil(runtime, [&] { return Gems() == before + 50; }))
        << "the server handed the gems over: they are granted when the answer comes";
    Claim();
    Settle();
    // Two requests for four claims: the two made during the first were dropped, not queued. The
    // gems add up to 50 + 7 = 57.
    EXPECT_EQ(routes.Hits(kPath), 2);
    EXPECT_EQ(Gems(), before + 57);
}

TEST_F(OfferwallClaimTest, TheStartUpClaimWaitsForTheSavePage) {
    testing_support::ExpectedErrors expected{testing_support::ExpectedErrors::MayCome{},
                                             {"Unknown Text Key : CouponGemAmount"}};
    ASSERT_NO_FATAL_FAILURE(Serve({{200, R"({"result":0,"rewards":5})"}}));
    auto services = std::make_shared<framework::DesktopAdStandIns>();
    GameRoot::Options options;
    options.ads = services;
    // The game is started by hand here so that the frames before the save page has loaded can be
    // watched.
    game.emplace(options);
    game->StartMainScene();
    ZrOfferwall::Init(server.Url(""), "key");
    // The claim address must match the scripted route, or the zero hits checked below would prove
    // nothing.
    EXPECT_EQ(ZrOfferwall::ClaimUrl(), server.Url(kPath));
    int framesBeforeLoad = 0;
    while (!game->Data()->IsLoadCompleted() && framesBeforeLoad < 20) {
        EXPECT_EQ(routes.Hits(kPath), 0);
        Frame(runtime, fresh_play::kFrame);
        ++framesBeforeLoad;
    }
    ASSERT_TRUE(game->Data()->IsLoadCompleted());
    // Read after loading, so that gems brought in by the save are not counted as a reward.
    const int64_t before = Gems();
    // The test makes no claim of its own, so this request comes from the start-up.
    ASSERT_TRUE(FramesUntil(runtime, [&] { return routes.Hits(kPath) == 1; }));
    Settle();
    EXPECT_EQ(Gems() - before, 5);
}

}  // namespace
}  // namespace game
