// The away reward: what the dungeon pays for the time another screen hid it.
#include <gtest/gtest.h>

#include "game/battle/dungeon/dungeon_hide_reward_model.h"
#include "game/core/zr_resource.h"
#include "game/units/unit_model.h"
#include "tests/game/battle/dungeon/dungeon_fixture.h"

namespace game {
namespace {

using testing_dungeon::DungeonFixture;

class DungeonHideRewardTest : public DungeonFixture {
protected:
    // The away reward is kept in static state, so it is reset before and after each test;
    // otherwise one test's time or reward would reach the next.
    void SetUp() override {
        DungeonFixture::SetUp();
        DungeonHideRewardModel::Reset();
    }
    void TearDown() override {
        DungeonHideRewardModel::Reset();
        DungeonFixture::TearDown();
    }

    // Hidden for seconds in frames of 1/60 s; gives the gold earned when shown again.
    static int64_t Hide(double seconds) {
        const int64_t gold = ZrResource::Value(ZrResourceTypes::Gold);
        DungeonHideRewardModel::Start();
        // The last frame is cut to what remains, so the frames add up to the asked seconds. The
        // 1e-9 keeps rounding in t from adding a sliver of a frame: 4.9 s is 294 frames.
        for (double t = 0.0; t < seconds - 1e-9; t += 1.0 / 60.0) {
            DungeonHideRewardModel::AddTime(std::min(1.0 / 60.0, seconds - t));
        }
        DungeonHideRewardModel::Finished();
        return ZrResource::Value(ZrResourceTypes::Gold) - gold;
    }
};

TEST_F(DungeonHideRewardTest, PaidTimeIsCappedAtAnHourAndNothingBelowFiveSeconds) {
    struct Case {
        double hidden;
        double paid;
        int64_t kills;
    };
    // Kills come from the paid time, one per full 50 s: 7200 s is cut to 3600 and gives 72, while
    // 149.9 s gives 2 because the third is not complete.
    for (const Case& c :
         {Case{7200.0, 3600.0, 72}, Case{4.9, 0.0, 0}, Case{5.0, 5.0, 0}, Case{149.9, 149.9, 2}}) {
        EXPECT_DOUBLE_EQ(DungeonHideRewardModel::PaidTime(c.hidden), c.paid) << c.hidden;
        EXPECT_EQ(DungeonHideRewardModel::KillsOf(c.paid), c.kills) << c.hidden;
    }
}

TEST_F(DungeonHideRewardTest, TwoHoursPayGoldForOneHourAndFourPointNineSecondsPayNothing) {
    // The rate has to be worked out before it is read.
    UnitModel::Instance().CalcGoldEarnPerSecond();
    const float rate = UnitModel::GoldEarnPerSecond();
    ASSERT_GT(rate, 0.0f) << "the first store earns";
    const int64_t twoHours = Hide(7200.0);
    EXPECT_EQ(twoHours, static_cast<int64_t>(3600.0 * static_cast<double>(rate)));
    EXPECT_EQ(DungeonHideRewardModel::Gold.Value(), twoHours);
    EXPECT_TRUE(DungeonHideRewardModel::HasReward);

    // A second stay replaces the first one's figures instead of adding to them.
    EXPECT_EQ(Hide(4.9), 0);
    EXPECT_EQ(DungeonHideRewardModel::Gold.Value(), 0);
    EXPECT_EQ(DungeonHideRewardModel::Pieces.Value(), 0);
    EXPECT_FALSE(DungeonHideRewardModel::HasReward);
}

TEST_F(DungeonHideRewardTest, AFinishWithoutAStartPaysNothing) {
    const int64_t gold = ZrResource::Value(ZrResourceTypes::Gold);
    // 100 s would be long enough to pay, but time added before Start does not count.
    DungeonHideRewardModel::AddTime(100.0);
    DungeonHideRewardModel::Finished();
    EXPECT_EQ(ZrResource::Value(ZrResourceTypes::Gold), gold);
    EXPECT_FALSE(DungeonHideRewardModel::HasReward);
}

TEST_F(DungeonHideRewardTest, SoulStonesDropOnTheFloorWhileHiddenAndCountEvenBelowFiveSeconds) {
    DungeonHideRewardModel::Start();
    EXPECT_TRUE(DungeonHideRewardModel::NeedSoulCheck);
    int attempts = 0;
    for (int i = 0; i < 100000 && DungeonHideRewardModel::Soul.Value() == 0; ++i) {
        // Zeroing the stopwatch makes each step a new attempt, and zeroing the total keeps the
        // stay under five seconds; 100000 steps of 0.001 s would otherwise reach 100 s and earn
        // gold.
        DungeonHideRewardModel::StopWatchForSoul = 0.0;
        DungeonHideRewardModel::TotalSpendTime = 0.0;
        DungeonHideRewardModel::AddTime(0.001);
        ++attempts;
    }
    EXPECT_GT(DungeonHideRewardModel::Soul.Value(), 0) << attempts << " attempts";
    // The loop had just set this to 0, so the step that dropped the stone must have put it to 120.
    EXPECT_DOUBLE_EQ(DungeonHideRewardModel::StopWatchForSoul, 120.0);
    DungeonHideRewardModel::Finished();
    EXPECT_TRUE(DungeonHideRewardModel::HasReward);
    EXPECT_EQ(DungeonHideRewardModel::Gold.Value(), 0);
}

}  // namespace
}  // namespace game
