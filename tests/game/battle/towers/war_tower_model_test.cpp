// The war tower outside its battles on a fresh save: its packaged floors, which floors are
// retries, the day's tries and the cool-down on a stand-in server clock (and without one), the
// entry condition and the powder exchange.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "engine/platform/preferences.h"
#include "game/battle/towers/war_tower_model.h"
#include "game/battle/war_tower_status.h"
#include "game/core/common_status.h"
#include "game/core/zr_resource.h"
#include "game/units/unit_model.h"
#include "tests/game/progression/fake_session_clock.h"
#include "tests/game/session/fresh_play_fixture.h"

namespace game {
namespace {

// The base SetUp comes first and Start opens the session after it; a fatal failure in Start ends
// SetUp, and gtest then skips the test body instead of running it on a half-opened save.
class WarTowerModelTest : public fresh_play::FreshPlayTest {
protected:
    void SetUp() override {
        FreshPlayTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(Start());
    }
    // Bound to the singleton itself, so what a test writes here is what the model's static methods
    // read.
    WarTowerStatus& status = WarTowerStatus::Instance();
};

TEST_F(WarTowerModelTest, EachTierHasFiftyPackagedFloorsOfKnownMonsters) {
    WarTowerModel& model = WarTowerModel::Instance();
    for (int32_t tier = 0; tier < WarTowerModel::NumberOfTiers; ++tier) {
        ASSERT_EQ(WarTowerModel::GetMaxFloor(tier), 50) << "tier " << tier;
        for (int32_t floor = 0; floor < 50; ++floor) {
            const WarTowerDataRow* row = model.GetData(tier, floor);
            // An ASSERT, because the row is dereferenced just below; a null would crash the run
            // instead of naming the tier and floor.
            ASSERT_NE(row, nullptr) << tier << "/" << floor;
            int32_t monsters = 0;
            for (int32_t slot = 0; slot < WarTowerModel::NumMonsterTypes; ++slot) {
                const int32_t count = row->MonsterCount[static_cast<size_t>(slot)].Value();
                monsters += count;
                // Just a slot that fields monsters has to resolve to monster data; a slot with a
                // count of 0 is left unchecked.
                if (count > 0) {
                    EXPECT_NE(row->GetMonsterData(slot), nullptr) << tier << "/" << floor << " slot " << slot;
                }
            }
            EXPECT_GT(monsters, 0) << tier << "/" << floor;
            EXPECT_GT(row->ClearReward.Value(), row->TryReward.Value()) << tier << "/" << floor;
        }
        // Floors are counted from 0, so 49 is the last row and 50 is one past it. Both ends give
        // null rather than a neighbouring tier's row.
        EXPECT_EQ(model.GetData(tier, 50), nullptr) << "no row at the floor count";
        EXPECT_EQ(model.GetData(tier, -1), nullptr);
    }
    EXPECT_EQ(model.GetData(5, 0), nullptr) << "five tiers only";
    EXPECT_EQ(WarTowerModel::GetMaxFloor(-1), 0);
    // Tier C's floor 0: one zombie of monster 0 (10 ATT, 100 HP) at half its attack.
    const WarTowerDataRow* first = model.GetData(0, 0);
    EXPECT_EQ(first->MonsterIdx[0].Value(), 0);
    EXPECT_EQ(first->MonsterCount[0].Value(), 1);
    EXPECT_EQ(first->ATTManipulator[0].Get(int64_t{10}), 5);
    EXPECT_FLOAT_EQ(first->Scale[0], 1.0f);
}

TEST_F(WarTowerModelTest, FloorsBelowTheCurrentAndTheFloorCountAreRetries) {
    EXPECT_FALSE(WarTowerModel::IsRetryFloor(0, 0)) << "current floor 0";
    // With the saved floor at 7, floors 0 to 6 are retries, 7 is the one being tried for the first
    // time and 8 is still ahead.
    status.CurrentFloors[1].SetValue(7);
    for (int32_t floor = 0; floor < 7; ++floor) {
        EXPECT_TRUE(WarTowerModel::IsRetryFloor(1, floor)) << floor;
    }
    EXPECT_FALSE(WarTowerModel::IsRetryFloor(1, 7));
    EXPECT_FALSE(WarTowerModel::IsRetryFloor(1, 8));
    // True although 50 is above the saved 7, so the rule is more than "below the current floor". A
    // caller can't take a true result as proof that GetData has a row.
    EXPECT_TRUE(WarTowerModel::IsRetryFloor(1, 50)) << "the floor count, with no row";
    // Addresses are compared, not numbers: a copy holding 7 would fail here, and writes through
    // the returned reference reach the save.
    EXPECT_EQ(&WarTowerModel::GetCurrentFloor(1), &status.CurrentFloors[1]) << "the saved value itself";
}

TEST_F(WarTowerModelTest, CooldownAndTriesFollowTheServerClock) {
    testing_clock::FakeSessionClock clock;
    const int64_t now = testing_clock::Utc(2026, 3, 10, 12);
    clock.now = now;
    // Day numbers are taken from the clock itself, so the dates put in the record count days the
    // same way as the model does. The result is an optional and can be dereferenced only while the
    // clock has a time.
    const int32_t today = *clock.TodayNumber();
    clock.now = now - 86400;
    const int32_t yesterday = *clock.TodayNumber();
    clock.now = now;
    // A second past 2038 for 32 bits: the last win plus the limit no longer fits.
    const int64_t late = int64_t{std::numeric_limits<int32_t>::max()} - 100;
    // The clock stands exactly at the 32-bit maximum, and the last win plus 1200 s lies 1100 above
    // it. A sum kept in 32 bits would overflow, so the times have to be added in 64.
    clock.now = late + 100;
    const int32_t lateDay = *clock.TodayNumber();

    struct Case {
        const char* name;
        int64_t lastPlay;
        int32_t lastDate;
        int32_t played;
        int64_t clockAt;
        int32_t remainTime;
        int32_t remainCount;
        int32_t playedAfter;
    };
    // The cool-down is 1200 s and a day has 5 tries. A win 100 s ago leaves 1200 - 100 = 1100 s,
    // and one exactly 1200 s ago leaves 0. Five wins dated yesterday no longer count, so all 5
    // tries are back.
    const Case cases[] = {
        {"never won", 0, 0, 0, now, 0, 5, 0},
        {"won 100 s ago", now - 100, today, 1, now, 1100, 4, 1},
        {"won 1200 s ago", now - 1200, today, 1, now, 0, 4, 1},
        {"won an hour ago", now - 3600, today, 2, now, 0, 3, 2},
        {"five wins today", now - 3600, today, 5, now, 0, 0, 5},
        {"five wins yesterday", now - 86400, yesterday, 5, now, 0, 5, 0},
        {"won 100 s ago past 2038", late, lateDay, 1, late + 100, 1100, 4, 1},
    };
    for (const Case& c : cases) {
        status.LastPlayTimes[2].SetValue(c.lastPlay);
        status.LastPlayDate[2].SetValue(c.lastDate);
        status.PlayCount[2].SetValue(c.played);
        clock.now = c.clockAt;
        EXPECT_EQ(WarTowerModel::RemainTime(2), c.remainTime) << c.name;
        EXPECT_EQ(WarTowerModel::RemainCount(2), c.remainCount) << c.name;
        // Read after the queries, since asking is what writes the new day's count: the 5 stored
        // for yesterday has become 0 here.
        EXPECT_EQ(status.PlayCount[2].Value(), c.playedAfter) << c.name << ": the count read anew is saved";
    }

    // Without a clock nothing can be worked out: no tries, and the record is left as it is.
    clock.now.reset();
    // With a clock this record would give 1100 s and 5 fresh tries. Without one both answers are
    // 0, so a remaining time of 0 alone does not mean that a battle may start.
    status.LastPlayTimes[2].SetValue(now - 100);
    status.LastPlayDate[2].SetValue(yesterday);
    status.PlayCount[2].SetValue(5);
    EXPECT_EQ(WarTowerModel::RemainCount(2), 0);
    EXPECT_EQ(WarTowerModel::RemainTime(2), 0);
    EXPECT_EQ(status.PlayCount[2].Value(), 5);
}

TEST_F(WarTowerModelTest, TheTowerOpensAtDungeonFloor300) {
    // The saved dungeon floor counts from 0, so 299 stands for floor 300 and 298 is one short.
    CommonStatus::Instance().DungeonFloor.SetValue(298);
    EXPECT_FALSE(WarTowerModel::CanEnter());
    CommonStatus::Instance().DungeonFloor.SetValue(299);
    EXPECT_TRUE(WarTowerModel::CanEnter());
}

TEST_F(WarTowerModelTest, EveryWhole200PowderBecomesARedStoneAndTheRestIsKept) {
    // Taken before the exchange so that the checks measure the gain and don't depend on what a new
    // save starts with.
    const int64_t stones = ZrResource::Value(ZrResourceTypes::RedStone);
    status.RedStonePowder.SetValue(450);
    // 450 / 200 gives 2 stones, and 450 - 400 = 50 powder stays. The second call finds 50, returns
    // 0 and changes neither amount.
    EXPECT_EQ(WarTowerModel::ExchangePowder(), 2);
    EXPECT_EQ(status.RedStonePowder.Value(), 50);
    EXPECT_EQ(ZrResource::Value(ZrResourceTypes::RedStone), stones + 2);
    EXPECT_EQ(WarTowerModel::ExchangePowder(), 0) << "less than 200 stays powder";
    EXPECT_EQ(status.RedStonePowder.Value(), 50);
    EXPECT_EQ(ZrResource::Value(ZrResourceTypes::RedStone), stones + 2);
}

TEST_F(WarTowerModelTest, TheLowPerformanceSwitchIsItsOwnPreference) {
    WarTowerModel& model = WarTowerModel::Instance();
    model.SetLowPerformance(true);
    EXPECT_TRUE(model.LowPerformance());
    // Read straight from the preferences under the literal key, so a setter that kept the switch
    // in memory alone would fail. The default of 0 can't be mistaken for the expected 1.
    EXPECT_EQ(engine::Preferences::GetInt("WarTowerLowePerformance", 0), 1);
    model.SetLowPerformance(false);
    EXPECT_FALSE(model.LowPerformance());
    EXPECT_EQ(engine::Preferences::GetInt("WarTowerLowePerformance", 0), 0);
}

}  // namespace
}  // namespace game
