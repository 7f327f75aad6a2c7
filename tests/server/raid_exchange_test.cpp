// The world raid's exchange against a scripted server: the context read from an info answer,
// a score answer without an action token (later battles may start at once) and a refused claim
// (no success, but the reward is not offered again); a post whose first attempt hangs.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "framework/session/sub_server.h"
#include "game/battle/common/ranking_model.h"
#include "game/battle/raid/world_raid_battle_logger.h"
#include "game/battle/raid/world_raid_model.h"
#include "game/core/common_status.h"
#include "game/core/zr_resource.h"
#include "tests/game/session/known_save_state.h"
#include "tests/server/harness/frames.h"
#include "tests/server/harness/scripted_routes.h"
#include "tests/server/session_fixture.h"

namespace game {
namespace {

using testing_support::FramesUntil;

// Plays one raid through in a fixed order: the info answer fills the shared context, the post
// changes it, and the claim takes away the reward that the info answer listed. A step moved ahead
// of the info request would find none of the values checked here.
TEST(RaidExchangeTest, AScoreWithoutActionTokenHoldsNoBattleBackAndARefusedClaimIsNoSuccess) {
    known_save_state::ResetAll();
    engine::Runtime runtime;
    testing_support::LoopbackServer server;
    testing_support::ScriptedRoutes routes(server);
    // Good entries are mixed with bad ones on purpose. An entry with calc 0 can be claimed and one
    // with calc 1 is still being calculated. The reward of type 9, the bare 5 among the rewards
    // and the bare 7 among the rankers must not spoil the entries around them.
    routes.Add(
        "/ranking/raid/info",
        {{200, R"({"result":0,"raid_type":3,"remain_time":100,"raid_token":"r1","score":5,)"
               R"("rewards":[{"raid_type":2,"raid_id":7,"calc":0},{"raid_type":1,"raid_id":6,"calc":1},)"
               R"({"raid_type":9,"raid_id":8,"calc":0},5],"rankers":[{"n":"a","s":9,"r":1,"u":3},7]})"}});
    routes.Add("/ranking/raid/challenge",
               {{200, R"({"result":0,"score":40,"ranking":2,"try_count":1,"action_count":3,)"
                      R"("battle_rewards":{"soul":25}})"}});
    routes.Add("/ranking/raid/claim", {{200, R"({"result":-3})"}});
    ASSERT_NE(server.Start(), 0);
    testing_support::SessionFixture session(server.Url(""));
    ASSERT_NE(framework::SubServer::Instance(), nullptr);

    std::optional<RaidServerResponse> info;
    // The answer arrives through the callback while frames run, so the optional stays empty until
    // then and doubles as the signal that ends FramesUntil.
    WorldRaidModel::RequestInfo([&](RaidServerResponse r, std::shared_ptr<WorldRaidContext>) { info = r; });
    ASSERT_TRUE(FramesUntil(runtime, [&] { return info.has_value(); }));
    ASSERT_EQ(info, RaidServerResponse::Success);
    const std::shared_ptr<WorldRaidContext> context = WorldRaidModel::Context();
    EXPECT_EQ(context->CurrentRaid, 3);
    // The raid types run from 0 to 3 and wrap around, so the raid after type 3 is type 0 and not
    // 4.
    EXPECT_EQ(context->NextRaid, 0) << "after the black dragon comes the red one";
    EXPECT_TRUE(context->HasReward(RaidType::GreenDragon));
    EXPECT_EQ(context->RewardedRaidID(RaidType::GreenDragon), 7);
    EXPECT_TRUE(context->IsCalculating(RaidType::PurpleDragon));
    EXPECT_FALSE(context->HasReward(RaidType::PurpleDragon));
    // The answer did name raid 6 for this type, but a reward under calculation gives out no id: 0
    // stands for nothing to claim.
    EXPECT_EQ(context->RewardedRaidID(RaidType::PurpleDragon), 0);
    // The answer said 100 s. The margin of ten allows for time that passes between reading the
    // answer and this check.
    EXPECT_GT(context->RemainSeconds(), 90);
    const std::vector<std::shared_ptr<const framework::ZrJson>> rankers = WorldRaidContext::GetRankers();
    // A bad entry keeps its place as a null pointer instead of being dropped, so whoever walks the
    // list has to check each element before using it.
    ASSERT_EQ(rankers.size(), 2u);
    EXPECT_EQ(rankers[0]->GetString("n"), "a");
    EXPECT_EQ(rankers[1], nullptr) << "an entry that is not an object";

    const int64_t tickets = ZrResource::Value(ZrResourceTypes::RaidTicket);
    WorldRaidBattleLogger logger(1);
    logger.Prepare(1000);
    logger.Add(40, 1000);
    std::optional<RaidServerResponse> posted;
    int64_t souls = 0;
    WorldRaidModel::PostScore(
        logger, [&](RaidServerResponse r, std::shared_ptr<WorldRaidContext>, WorldRaidModel::Json rewards) {
            posted = r;
            souls = rewards ? rewards->GetInt64("soul") : 0;
        });
    ASSERT_TRUE(FramesUntil(runtime, [&] { return posted.has_value(); }));
    EXPECT_EQ(posted, RaidServerResponse::Success);
    EXPECT_EQ(souls, 25);
    // The answer's score replaces the total of 5 from the info answer. Were it added, this would
    // read 45.
    EXPECT_EQ(context->TotalScore, 40);
    EXPECT_EQ(context->Ranking, 2);
    EXPECT_EQ(ZrResource::Value(ZrResourceTypes::RaidTicket), tickets - 5) << "no floor at zero";
    // The answer's action_count is handed on to the session, where the last recorded value must be
    // this one.
    EXPECT_EQ(session.actionCounts.back(), 3);
    EXPECT_FALSE(WorldRaidModel::ConfirmRequesting()) << "no action token: nothing to wait for";

    std::optional<RaidServerResponse> claim;
    // Starts as true so that the later check for false proves the callback ran and was given a
    // null reply.
    bool gotReply = true;
    WorldRaidModel::RewardClaim(RaidType::GreenDragon, [&](RaidServerResponse r, WorldRaidModel::Json reply) {
        claim = r;
        gotReply = reply != nullptr;
    });
    ASSERT_TRUE(FramesUntil(runtime, [&] { return claim.has_value(); }));
    EXPECT_EQ(claim, RaidServerResponse::InvalidRaid);
    EXPECT_FALSE(gotReply);
    // This is the context object fetched before the claim. The model changes it in place, so a
    // holder of the pointer sees the reward go without asking again.
    EXPECT_FALSE(context->HasReward(RaidType::GreenDragon)) << "not offered again until the next list";

    WorldRaidModel::ResetRun();
    RankingModel::ResetRun();
    known_save_state::ResetAll();
}

// A single PostScore may call back more than once: first with the failure, later with the retry's
// result. A caller must therefore not take the first report as the last.
TEST(RaidExchangeTest, ATimedOutPostReportsANetworkErrorThenTheRetrysSuccessCountedOnce) {
    known_save_state::ResetAll();
    engine::Runtime runtime;
    testing_support::LoopbackServer server;
    testing_support::ScriptedRoutes routes(server);
    // The first answer is held back until Release. Its score of 1 differs from the retry's 40, so
    // the total tells which of the two was applied.
    routes.Add("/ranking/raid/challenge",
               {{200, R"({"result":0,"score":1})", true},
                {200, R"({"result":0,"score":40,"try_count":1,"action_count":9})"}});
    ASSERT_NE(server.Start(), 0);
    testing_support::SessionFixture session(server.Url(""));
    ASSERT_NE(framework::SubServer::Instance(), nullptr);

    const int64_t tickets = ZrResource::Value(ZrResourceTypes::RaidTicket);
    const int32_t raids = CommonStatus::Instance().RaidCount.Value();
    // With multiplier 2 the 20 points stand for 40, the score in the retry's answer, and the
    // battle costs 10 tickets instead of 5.
    WorldRaidBattleLogger logger(2);
    logger.Prepare(1000);
    logger.Add(20, 1000);
    // A list rather than an optional, because both the number of reports and their order are
    // checked.
    std::vector<RaidServerResponse> reports;
    WorldRaidModel::PostScore(logger, [&](RaidServerResponse r, std::shared_ptr<WorldRaidContext>,
                                          WorldRaidModel::Json) { reports.push_back(r); });
    ASSERT_TRUE(FramesUntil(
        runtime, [&] { return !reports.empty(); }, 1.0f));
    EXPECT_EQ(reports[0], RaidServerResponse::NetworkError);
    EXPECT_EQ(ZrResource::Value(ZrResourceTypes::RaidTicket), tickets) << "nothing spent on a time-out";
    ASSERT_TRUE(FramesUntil(runtime, [&] { return reports.size() == 2; }));
    EXPECT_EQ(reports[1], RaidServerResponse::Success);
    // Lets the held answer go only after the retry has succeeded. The 30 frames of 0.1 s then give
    // it three seconds to do harm: a third report, a second payment of tickets, a second counted
    // raid or a total of 1 would show below.
    routes.Release();
    for (int frame = 0; frame < 30; ++frame) {
        testing_support::Frame(runtime, 0.1f);
    }
    EXPECT_EQ(reports.size(), 2u);
    EXPECT_EQ(ZrResource::Value(ZrResourceTypes::RaidTicket), tickets - 10);
    EXPECT_EQ(CommonStatus::Instance().RaidCount.Value(), raids + 1);
    EXPECT_EQ(WorldRaidModel::Context()->TotalScore, 40);

    WorldRaidModel::ResetRun();
    RankingModel::ResetRun();
    known_save_state::ResetAll();
}

}  // namespace
}  // namespace game
