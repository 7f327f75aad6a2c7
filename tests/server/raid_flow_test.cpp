// The world raid through the composition root against the real server on loopback: a signed-in
// save with heroes and 10 raid tickets asks for the raid, gets leave to fight, fights the dragon
// for 60 s with stand-in views and posts its score; past the raid's end its reward reads
// calculating, then claimable, and pays once. Also the exchange's own rules: a second challenge
// within 5 s, the order of a turned-over raid's answer, and the session's raid switch.

#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "framework/native/desktop_native_bridge.h"
#include "framework/native/zr_util.h"
#include "framework/session/sub_server.h"
#include "framework/util/util.h"
#include "game/battle/common/battle_model.h"
#include "game/battle/common/ranking_model.h"
#include "game/battle/dungeon/dungeon_battle_model.h"
#include "game/battle/raid/raid_phase_model.h"
#include "game/battle/raid/world_raid_battle_model.h"
#include "game/battle/raid/world_raid_model.h"
#include "game/battle/raid/world_raid_result.h"
#include "game/core/common_status.h"
#include "game/core/zr_resource.h"
#include "game/progression/achievement_status.h"
#include "game/session/data_manager.h"
#include "game/session/director.h"
#include "game/session/game_root.h"
#include "game/units/hero_store_status.h"
#include "tests/game/battle/raid/raid_play.h"
#include "tests/game/battle/stand_in_view_makers.h"
#include "tests/game/session/known_save_state.h"
#include "tests/server/harness/frames.h"
#include "tests/server/harness/raid_settings.h"
#include "tests/server/harness/test_server.h"
#include "tests/support/play_fixture.h"
#include "tests/support/save_test_env.h"
#include "tests/support/scoped_game_servers.h"
#include "tests/support/starting_state.h"

namespace game {
namespace {

using framework::SubServer;
using testing_support::Frame;
using testing_support::FramesUntil;
using R = ZrResourceTypes;

// A raid lasts 3600 s, and its reward is calculated for 600 s after the end.
constexpr int64_t kLength = 3600;
constexpr int64_t kCalculation = 600;
// Raid 100000 (a red dragon), 1000 s in.
constexpr int64_t kRaid = 100000;
// With 1000 of the 3600 s gone, 2600 s remain, which is why the first test expects more than 2500.
constexpr int64_t kStart = kRaid * kLength + 1000;

using testing_support::SetHeld;

// Runs the whole game against a server in the same process. The server takes its time from the
// test's own clock, so a test ends a raid by assigning to that clock instead of waiting.
class RaidFlowTest : public ::testing::Test {
protected:
    // Takes the clock by reference, since later writes to it have to reach the running server. It
    // is static because it is called while the fixture's members are still being initialised.
    static server::ServerSettings Settings(std::atomic<int64_t>& now) {
        return testing_support::RaidSettings(kLength, kCalculation, now);
    }

    void SetUp() override {
        engine::Log::SetConsoleLevel(engine::LogLevel::Error);
        engine::Random::Seed(21);
        // State left by an earlier test has to go before the game root is built, and the game's
        // server addresses have to be in place by then too, so the root comes last.
        testing_support::ForgetTheRun();
        servers.emplace(env.folder.Path(), server.BaseUrl());
        game.emplace();
    }
    void TearDown() override {
        // Takes things down in the reverse order: the battle while the game root still exists,
        // then the root, then the server addresses it ran with. The run's static state is cleared
        // at the very end, when nothing is left to write to it.
        raid_play::ResetBattle();
        game.reset();
        servers.reset();
        testing_support::ForgetTheRun();
    }

    // The main scene loaded and checked in, the tutorial done, four more heroes opened, signed in.
    void Start() {
        // A fatal failure in here returns from this method only, so each test wraps its call to
        // Start in the same macro to stop as well.
        ASSERT_NO_FATAL_FAILURE(testing_support::StartPlay(
            *game, runtime, {.signedIn = true, .tutorialDone = true, .heroesOpened = {1, 2, 3, 4}}));
    }
    // A frame of play; while a request runs it waits a little for the server first.
    void PlayFrame() {
        // Frames are simulated and pass faster than a real round trip over loopback. Without the
        // wait PlayUntil could use up its frames before the server had answered.
        if (engine::HttpClient::Shared().Running() > 0) {
            engine::HttpClient::Shared().WaitForActivity(20);
        }
        Frame(runtime, raid_play::kFrame);
    }
    // Tests the condition before each frame, so one that already holds costs no frame, and once
    // more at the end, so one met by the last frame still counts. The default limit is 900 frames.
    template <typename Done>
    bool PlayUntil(Done done, int frames = 30 * 30) {
        for (int i = 0; i < frames && !done(); ++i) {
            PlayFrame();
        }
        return done();
    }
    // The raid's state, asked anew.
    std::shared_ptr<WorldRaidContext> Info() {
        // Needed because the tests call this again after moving the clock and must get the
        // server's present state, not the one read before.
        WorldRaidModel::ForgetInfoStamp();
        std::optional<RaidServerResponse> response;
        WorldRaidModel::RequestInfo(
            [&](RaidServerResponse r, std::shared_ptr<WorldRaidContext>) { response = r; });
        EXPECT_TRUE(PlayUntil([&] { return response.has_value(); }));
        EXPECT_EQ(response, RaidServerResponse::Success);
        return WorldRaidModel::Context();
    }
    // Returns an empty optional if no answer came within the frame limit. That equals no response
    // value, so the caller's comparison fails as well.
    std::optional<RaidServerResponse> Challenge() {
        std::optional<RaidServerResponse> response;
        WorldRaidModel::TryChallenge(
            [&](RaidServerResponse r, std::shared_ptr<WorldRaidContext>) { response = r; });
        EXPECT_TRUE(PlayUntil([&] { return response.has_value(); }));
        return response;
    }

    // Has to stand before the server: members are initialised in the order they are declared and
    // destroyed in reverse, so the clock exists before the server is given a reference to it and
    // outlives it.
    std::atomic<int64_t> now{kStart};
    testing_support::SaveTestEnv env;
    testing_support::TestServer server{Settings(now)};
    engine::Runtime runtime;
    // These two are optional so that SetUp can build them after the old state is cleared, and
    // TearDown can end them in a chosen order rather than with the fixture.
    std::optional<testing_support::ScopedGameServers> servers;
    std::optional<GameRoot> game;
};

TEST_F(RaidFlowTest, ASaveFightsTheDragonPostsItsScoreAndClaimsTheEndedRaidOnce) {
    ASSERT_NO_FATAL_FAILURE(Start());
    EXPECT_TRUE(WorldRaidModel::RaidSwitch()) << "the sign-in switched the raid on";
    SetHeld(R::RaidTicket, 10);
    CommonStatus& status = CommonStatus::Instance();
    const int32_t raids = status.RaidCount.Value();
    // Two separate counters: this one is checked as soon as the battle ends, while the one in
    // CommonStatus is checked after the score has been posted.
    const int32_t tries = AchievementStatus::Instance().RaidCount.Value();
    const int64_t souls = ZrResource::Value(R::SoulStone);

    const std::shared_ptr<WorldRaidContext> context = Info();
    ASSERT_NE(context, nullptr);
    EXPECT_EQ(WorldRaidModel::CurrentRaidType(), RaidType::RedDragon);
    EXPECT_GT(context->RemainSeconds(), 2500);
    EXPECT_EQ(context->TryCount, 0);
    ASSERT_EQ(Challenge(), RaidServerResponse::Success);
    ASSERT_GE(ZrResource::Value(R::RaidTicket), WorldRaidModel::NeedTicket(1).Amount());

    // Sixty seconds against the dragon, the stand-in views playing their motions.
    testing::InstalledViewMakers makers;
    raid_play::RecordingRaidView view;
    // Makes the view post the score when the result comes. The test never calls PostScore itself
    // and only watches what the view records.
    view.postOnResult = true;
    WorldRaidBattleModel& raid = BattleModel::Raid();
    ASSERT_TRUE(raid_play::Prepare(WorldRaidModel::CurrentRaidType(), 1));
    ASSERT_EQ(raid.Heros().size(), 6u) << "the captain and five heroes";
    raid.StartBattle();
    int frames = 0;
    // The limit of 30 * 70 = 2100 frames keeps a battle that never ends from hanging the test; the
    // assertion after the loop then fails.
    while (raid.IsFighting && frames < 30 * 70) {
        // Copies: a motion's end may make new figures, and the makers' lists grow.
        const std::vector<std::shared_ptr<testing::StandInHeroView>> heroes = makers->Heroes;
        for (const auto& hero : heroes) {
            hero->Advance(raid_play::kFrame);
        }
        // Copied only after the heroes have moved, so a dragon figure made by a hero's motion
        // still advances in this frame, whereas a new hero figure waits for the next.
        const std::vector<std::shared_ptr<testing::StandInRaidView>> dragons = makers->Raids;
        for (const auto& dragon : dragons) {
            dragon->Advance(raid_play::kFrame);
        }
        PlayFrame();
        ++frames;
    }
    ASSERT_FALSE(raid.IsFighting);
    EXPECT_EQ(view.results, 1);
    EXPECT_EQ(AchievementStatus::Instance().RaidCount.Value(), tries + 1);
    const int64_t score = raid.Logger()->GetTotalScore();
    EXPECT_GT(score, 0);
    EXPECT_FALSE(view.dragonHits.empty()) << "the dragon hit back";

    // Waits for either outcome, so a failed post is reported by the next check at once instead of
    // after 900 idle frames.
    ASSERT_TRUE(PlayUntil([&] { return !view.posted.empty() || view.postFailures > 0; }));
    ASSERT_EQ(view.posted.size(), 1u);
    EXPECT_EQ(view.postFailures, 0);
    EXPECT_EQ(ZrResource::Value(R::RaidTicket), 5) << "five tickets for multiplier 1";
    EXPECT_EQ(status.RaidCount.Value(), raids + 1);
    // The stored value is one above the phase index: a battle that ends in phase 0 is kept as 1.
    EXPECT_EQ(status.RaidMaxPhase.Value(), RaidPhaseModel::CurrentPhase() + 1);
    // Holds only because this is the save's first battle in this raid and the multiplier is 1;
    // otherwise the server's total would differ from the logger's score.
    EXPECT_EQ(view.posted[0].totalScore, score) << "the server's total after one battle";
    EXPECT_EQ(view.posted[0].ranking, 1);
    EXPECT_EQ(view.posted[0].tryCount, 1);
    EXPECT_GE(view.posted[0].souls, 20);
    EXPECT_EQ(ZrResource::Value(R::SoulStone), souls + view.posted[0].souls);
    const std::optional<MyRankingElement>& rank = RankingModel::MyRanking(RankingType::Raid);
    ASSERT_TRUE(rank);
    EXPECT_EQ(rank->Ranking, 1);
    EXPECT_EQ(rank->m_score, score);
    // Lets the confirmation that follows a post finish first, so that the state asked for next,
    // and the clock moved after that, do not cut across it.
    ASSERT_TRUE(PlayUntil([] { return !WorldRaidModel::ConfirmRequesting(); }));
    EXPECT_EQ(Info()->TryCount, 1) << "the rank read back";

    // The raid has ended: its reward is calculated, then waits.
    now = (kRaid + 1) * kLength + 5;
    // The clock now stands 5 s into raid 100001. The ended raid has 595 s of calculation left, so
    // its reward is listed but cannot be claimed yet.
    std::shared_ptr<WorldRaidContext> after = Info();
    EXPECT_EQ(WorldRaidModel::CurrentRaidType(), RaidType::PurpleDragon);
    EXPECT_TRUE(after->IsCalculating(RaidType::RedDragon));
    EXPECT_FALSE(after->HasReward(RaidType::RedDragon));
    // Exactly 600 s after the end, which pins the limit: the reward is ready on that second, not
    // one later.
    now = (kRaid + 1) * kLength + kCalculation;
    after = Info();
    EXPECT_FALSE(after->IsCalculating(RaidType::RedDragon));
    ASSERT_TRUE(after->HasReward(RaidType::RedDragon));
    // The id is that of the ended raid, 100000, though raid 100001 is already running.
    EXPECT_EQ(after->RewardedRaidID(RaidType::RedDragon), kRaid);

    const int64_t gems = ZrResource::Value(R::Gem);
    const int64_t soulsBefore = ZrResource::Value(R::SoulStone);
    std::optional<RaidServerResponse> claimed;
    WorldRaidModel::RewardClaim(RaidType::RedDragon,
                                [&](RaidServerResponse response, WorldRaidModel::Json reply) {
                                    claimed = response;
                                    // A refused claim calls back with a null reply, so the reward
                                    // may be read only after this check.
                                    if (reply) {
                                        WorldRaidResult::EarnClaimedReward(*reply);
                                    }
                                });
    ASSERT_TRUE(PlayUntil([&] { return claimed.has_value(); }));
    EXPECT_EQ(claimed, RaidServerResponse::Success);
    EXPECT_EQ(ZrResource::Value(R::Gem), gems + 500) << "rank 1";
    EXPECT_EQ(ZrResource::Value(R::SoulStone), soulsBefore + 15) << "one try";
    // Two different checks: the first reads the context the game already holds, where the claim
    // removed the reward, and the second asks the server again, which must not list it a second
    // time.
    EXPECT_FALSE(after->HasReward(RaidType::RedDragon));
    EXPECT_FALSE(Info()->HasReward(RaidType::RedDragon)) << "the server pays a raid once";
}

TEST_F(RaidFlowTest, ASecondChallengeWithinFiveSecondsFailsAtOnceAndATurnedRaidAnswersInOrder) {
    ASSERT_NO_FATAL_FAILURE(Start());
    SetHeld(R::RaidTicket, 10);
    ASSERT_NE(Info(), nullptr);
    ASSERT_EQ(Challenge(), RaidServerResponse::Success);
    std::optional<RaidServerResponse> second;
    WorldRaidModel::TryChallenge(
        [&](RaidServerResponse r, std::shared_ptr<WorldRaidContext>) { second = r; });
    // No frame runs between the call and this check, so the callback must have been called from
    // inside TryChallenge. Code that calls it has to be ready for an answer before it returns.
    EXPECT_EQ(second, RaidServerResponse::NetworkError) << "at once, without a request";

    // A battle fought in the raid that has just ended.
    WorldRaidBattleLogger logger(2);
    // Multiplier 2 turns the 1234 points into the 2468 expected below.
    logger.Prepare(1000);
    logger.Add(1234, 1000);
    // The clock moves after the challenge was granted and before the score is posted, so the
    // server receives a score for raid 100000 while raid 100001 is running.
    now = (kRaid + 1) * kLength + 5;
    // Holds a copy of the context, not the pointer. The model goes on to change the same object
    // for the new raid, and a kept pointer would show only the zeros that follow.
    std::optional<WorldRaidContext> seen;
    std::optional<RaidServerResponse> posted;
    WorldRaidModel::PostScore(
        logger, [&](RaidServerResponse r, std::shared_ptr<WorldRaidContext> context, WorldRaidModel::Json) {
            posted = r;
            if (context) {
                seen = *context;
            }
        });
    ASSERT_TRUE(PlayUntil([&] { return posted.has_value(); }));
    ASSERT_EQ(posted, RaidServerResponse::Success);
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->TotalScore, 2468) << "the ended raid's score, as the answer's step left it";
    EXPECT_EQ(seen->TryCount, 1);
    EXPECT_EQ(seen->CurrentRaid, 0);
    // PlayUntil stops after the frame in which the callback ran, so the change to the new raid has
    // to happen within that same frame. A view that wants the ended raid's numbers must take them
    // in the callback.
    const std::shared_ptr<WorldRaidContext> context = WorldRaidModel::Context();
    EXPECT_EQ(context->TotalScore, 0) << "then the new raid";
    EXPECT_EQ(context->TryCount, 0);
    EXPECT_EQ(context->CurrentRaid, 1);
    EXPECT_EQ(context->NextRaid, 2);
    // The new raid is 5 s old, so about 3595 s remain; the bound of 3540 leaves room for a slow
    // run.
    EXPECT_GT(context->RemainSeconds(), kLength - 60);
    EXPECT_EQ(ZrResource::Value(R::RaidTicket), 0) << "ten tickets for multiplier 2";
}

}  // namespace
}  // namespace game
