// The first world's idle reward stocks and clear records, and the second world's waiting times,
// on a server clock the test sets.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "framework/report/webhook_reporter.h"
#include "game/battle/first_world_battle_status.h"
#include "game/battle/second_world_battle_status.h"
#include "game/battle/world_server_clock.h"
#include "game/core/common_status.h"
#include "game/core/zr_resource.h"
#include "tests/game/battle/worlds/world_fixture.h"

namespace game {
namespace {

using namespace std::chrono;

// The date and time are taken as UTC, since sys_days counts from the Unix epoch without a time
// zone.
int64_t EpochOf(year_month_day day, hours h, minutes m) {
    return duration_cast<seconds>((sys_days(day) + h + m).time_since_epoch()).count();
}

class WorldRewardsTest : public testing_worlds::WorldFixture {
protected:
    // Rates are in thousandths, so 3000 is 3 a day, while stocks are in ten-thousandths, so 5000
    // is half a unit. The kind also picks the stock's maximum.
    static FirstWorldBattleReward Stock(int32_t kind, int32_t perDay) {
        FirstWorldBattleReward stock(kind, FirstWorldBattleStatus::MaxStocks[static_cast<size_t>(kind)]);
        stock.AmountPerDay = framework::SecValueInt32(perDay);
        return stock;
    }
    const int64_t morning = EpochOf(2026y / 12 / 29, 10h, 20min);
};

// From 10:20 to 14:05 is less than four hours, but the hours 11, 12, 13 and 14 have begun, so four
// count. At 3 a day that is 3 * 4 / 24 = 0.5, held as 5000.
TEST_F(WorldRewardsTest, AStockCountsTheClockHoursBegunSinceItsStart) {
    serverSecond = morning;
    FirstWorldBattleReward pieces = Stock(0, 3000);
    pieces.InitReward();
    EXPECT_EQ(pieces.RewardStartTime.Value(), WorldServerClock::TicksOfSecond(morning));
    serverSecond = EpochOf(2026y / 12 / 29, 14h, 5min);
    pieces.Update(1);
    EXPECT_EQ(pieces.CurrentStock.Value(), 5000);
    // Half a piece is shown but cannot be taken, as a take pays whole units.
    EXPECT_EQ(pieces.GetRewardAmount(), 0);
    EXPECT_EQ(pieces.CurrentRewardString(), "0.5/20");

    // Seconds do not count: 10:59:59 to 11:00:30 counts none, 10:59:00 to 11:00:00 one.
    struct Case {
        int64_t from, to, hours;
    };
    const int64_t ten = EpochOf(2026y / 12 / 29, 10h, 0min);
    for (const Case& c : {Case{ten + 3599, ten + 3630, 0}, Case{ten + 3540, ten + 3600, 1},
                          Case{ten, ten + 3599, 0}, Case{ten, ten + 86400, 24}}) {
        FirstWorldBattleReward coins = Stock(1, 200000);
        serverSecond = c.from;
        coins.InitReward();
        serverSecond = c.to;
        coins.Update(1);
        // One hour at 200 a day gives 83333, rounded down, and 24 hours give 2,000,000, the full
        // 200. The hours are 64 bits wide and enter the product early, so it does not overflow an
        // int.
        EXPECT_EQ(coins.CurrentStock.Value(), 10000 * c.hours * 3600 * 200000 / 86400000) << c.to - c.from;
    }
    EXPECT_EQ(Stock(1, 200000).AmountPerDayString(), "200");
}

// The stock begins at 49.9 of 50 tickets. Ten hours at 5 a day would add a little over 2, and the
// maximum cuts that off.
TEST_F(WorldRewardsTest, AFullStockStopsAtItsMaximumUntilATake) {
    serverSecond = morning;
    FirstWorldBattleReward tickets = Stock(3, 5000);
    tickets.RewardStartTime = framework::SecValueInt64(WorldServerClock::TicksOfSecond(morning));
    tickets.CurrentStock = framework::SecValueInt64(499000);
    serverSecond = morning + 10 * 3600;
    tickets.Update(1);
    EXPECT_EQ(tickets.CurrentStock.Value(), 500000);
    EXPECT_EQ(tickets.CurrentRewardString(), "[FF0000]MAX[-]/50");
    // Remembered once the stock is full: a later update must not move the start while there is no
    // room to fill.
    const int64_t start = tickets.RewardStartTime.Value();
    serverSecond = morning + 20 * 3600;
    tickets.Update(1);
    EXPECT_EQ(tickets.RewardStartTime.Value(), start);
    EXPECT_EQ(tickets.CurrentStock.Value(), 500000);

    // Without a server clock nothing moves and nothing starts.
    serverSecond.reset();
    FirstWorldBattleReward keys = Stock(2, 5000);
    // With no time to start from, the start stays 0, which stands for a stock that has not begun.
    keys.InitReward();
    EXPECT_EQ(keys.RewardStartTime.Value(), 0);
    EXPECT_FALSE(World().CanChallengeBattle());
}

// The stock holds 7.6 keys. The half hour from 10:20 to 10:50 begins no new clock hour, so nothing
// is added: 7 keys are paid and 0.6 stays.
TEST_F(WorldRewardsTest, TakingFromTheMapEarnsTheWholeUnitsAndKeepsTheFraction) {
    serverSecond = morning;
    // A reference to the live stock, so the checks after the take see what it changed.
    FirstWorldBattleReward& keys = First().GetRewardInfo(2);
    keys.RewardStartTime = framework::SecValueInt64(WorldServerClock::TicksOfSecond(morning));
    keys.CurrentStock = framework::SecValueInt64(76000);
    const int64_t before = ZrResource::Value(ZrResourceTypes::TowerKey);
    serverSecond = morning + 1800;
    const std::optional<ZrResource> taken = World().TakeReward(2);
    ASSERT_TRUE(taken.has_value());
    EXPECT_EQ(taken->Amount(), 7);
    EXPECT_EQ(ZrResource::Value(ZrResourceTypes::TowerKey), before + 7);
    EXPECT_EQ(keys.CurrentStock.Value(), 6000);
    // The take brings the stock up to date first, which moves its start to the present time.
    EXPECT_EQ(keys.RewardStartTime.Value(), WorldServerClock::TicksOfSecond(morning + 1800));
    EXPECT_FALSE(World().TakeReward(2).has_value()) << "0.6 keys: nothing to take";
}

// Each word of the mask holds 31 stages, so stage 31 opens a second word. A repeated clear returns
// false and leaves the time, the count and the rates as they were.
TEST_F(WorldRewardsTest, AFirstClearRaisesTheRatesOnceAndStartsTheChallengeTimer) {
    serverSecond = 5000;
    const std::array<int32_t, 4> increments{100, 5000, 500, 0};
    ASSERT_TRUE(World().CanChallengeBattle());
    EXPECT_TRUE(First().StageClear(31, 5000, increments));
    EXPECT_EQ(First().ClearMask.size(), 2u);
    EXPECT_EQ(First().ClearMask[1].Value(), 1) << "stage 31 is bit 0 of the second word";
    EXPECT_FALSE(First().StageClear(31, 6000, increments));
    EXPECT_EQ(First().LastClearTime.Value(), 5000);
    EXPECT_EQ(First().ClearCount.Value(), 1);
    EXPECT_EQ(First().GetRewardInfo(1).AmountPerDay.Value(), 200000 + 5000);
    // The clock still stands at the moment of the clear, so the whole wait of 1200 s remains. It
    // ends at 5000 + 1200 = 6200, and second 6199 is one too early.
    EXPECT_EQ(World().GetRemainTimeForChallenge(), 1200);
    serverSecond = 6199;
    EXPECT_FALSE(World().CanChallengeBattle());
    serverSecond = 6200;
    EXPECT_TRUE(World().CanChallengeBattle());
    // Past 2038 the timer still counts in 64 bits.
    First().LastClearTime = framework::SecValueInt64(int64_t{1} << 32);
    serverSecond = (int64_t{1} << 32) + 600;
    EXPECT_EQ(World().GetRemainTimeForChallenge(), 600);
    // The rates are rebuilt from the mask at start-up.
    World().ParseTables();
    EXPECT_EQ(First().ClearCount.Value(), 1);
    EXPECT_EQ(First().GetRewardInfo(0).AmountPerDay.Value(),
              3000 + World().GetStageData(31)->Rewards[0].Value());
}

TEST_F(WorldRewardsTest, EveryFiftiethFirstClearPostsItsCountToTheLogChannel) {
    // Keeps the title and the key-value pairs of every log report.
    struct Reporter : framework::WebhookReporter {
        // The reporter registers itself and takes itself out in its destructor, so no pointer to
        // this local object stays behind, even when an ASSERT ends the test early.
        Reporter() { framework::Slack::Install(this); }
        ~Reporter() override { framework::Slack::Install(nullptr); }
        void Push(framework::SlackChannel channel, const std::string& message,
                  const std::vector<std::string>& args) override {
            EXPECT_EQ(channel, framework::SlackChannel::Log);
            EXPECT_EQ(args.size() % 2, 0u) << "arguments come in key, value pairs";
            posted.push_back(message);
        }
        std::vector<std::string> posted;
    } reporter;
    // The increments are zero because the rates play no part here.
    const std::array<int32_t, 4> increments{};
    for (int32_t stage = 0; stage < 49; ++stage) {
        ASSERT_TRUE(First().StageClear(stage, 5000, increments));
    }
    EXPECT_TRUE(reporter.posted.empty()) << "nothing before the 50th";
    // Stage 49 is the 50th clear and posts. Clearing it again does not count and stage 50 is the
    // 51st clear, so one post is all there is.
    EXPECT_TRUE(First().StageClear(49, 5000, increments));
    EXPECT_FALSE(First().StageClear(49, 5000, increments));
    EXPECT_TRUE(First().StageClear(50, 5000, increments));
    EXPECT_EQ(reporter.posted, (std::vector<std::string>{"WorldBattle 50 stages clear"}));
}

TEST_F(WorldRewardsTest, TheStocksStartAtLoadOnlyFromTheWorldMapsFloorWithoutAClear) {
    serverSecond = morning;
    // Floor 149 is one short and leaves the stocks unstarted; 150 starts all four at the present
    // second.
    CommonStatus::Instance().DungeonFloor.SetValue(149);
    First().TestAndStartRewarding();
    EXPECT_EQ(First().GetRewardInfo(0).RewardStartTime.Value(), 0);
    CommonStatus::Instance().DungeonFloor.SetValue(150);
    First().TestAndStartRewarding();
    for (int32_t kind = 0; kind < 4; ++kind) {
        EXPECT_EQ(First().GetRewardInfo(kind).RewardStartTime.Value(),
                  WorldServerClock::TicksOfSecond(morning));
    }
}

// A clear at s with a wait of 3600 s blocks its stage up to and including s + 3599. The stage
// opens at s + 3600.
TEST_F(WorldRewardsTest, ASecondWorldStageWaitsUntilExactlyItsWaitingTimeHasPassed) {
    const int64_t s = 2'000'000;
    // This older record of stage 4 is replaced by the third call. It keeps its first place in the
    // list, so two records remain and not three.
    Second().NowCleared(4, s - 100, 60);
    Second().NowCleared(2, s, 3600);
    Second().NowCleared(4, s, 3600);
    ASSERT_EQ(Second().ClearInfos.size(), 2u);
    EXPECT_EQ(Second().ClearInfos[0].Stage, 4) << "replaced in its place";
    EXPECT_EQ(Second().Get(2)->WaitUntil(), s + 3600);
    // Despite its name, the count covers just the stages still waiting at the given second.
    EXPECT_EQ(Second().NumberOfClearedStages(s + 3599), 2);
    EXPECT_EQ(Second().NumberOfClearedStages(s + 3600), 0);
    serverSecond = s + 3599;
    EXPECT_FALSE(SecondWorld().CanEnter(2));
    // Stage 3 has no record, so nothing holds it back while the clock is known.
    EXPECT_TRUE(SecondWorld().CanEnter(3));
    serverSecond = s + 3600;
    EXPECT_TRUE(SecondWorld().CanEnter(2));
    serverSecond.reset();
    EXPECT_FALSE(SecondWorld().CanEnter(3)) << "no entry without a server clock";
    Second().WaitingTimeExpired(2);
    // Stage 7 has no record, and ending its wait must leave the others alone. Of the two records
    // only that of stage 4 remains.
    Second().WaitingTimeExpired(7);
    EXPECT_EQ(Second().Get(2), nullptr);
    EXPECT_EQ(Second().ClearInfos.size(), 1u);
}

}  // namespace
}  // namespace game
