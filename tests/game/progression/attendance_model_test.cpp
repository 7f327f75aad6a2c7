// Attendance: one new normal day per calendar day of play, the premium row up to the last open
// normal day, the cycle's restart and the rows' rewards.
#include "game/progression/attendance_model.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "game/core/zr_resource.h"
#include "game/progression/attendance_status.h"
#include "game/progression/buff_model.h"
#include "tests/game/progression/fake_session_clock.h"
#include "tests/game/session/known_save_state.h"

namespace game {
namespace {

using testing_clock::Utc;

// Both the save and the buff switch outlive a test, so SetUp puts them into a known state and
// TearDown resets the save again for whatever test runs next.
class AttendanceModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetConsoleLevel(engine::LogLevel::Error);
        known_save_state::ResetAll();
        BuffModel::SetActive(true);
    }
    void TearDown() override { known_save_state::ResetAll(); }

    // Noon UTC of a day of March: the same date in every time zone within 11 hours.
    void ComeOnDay(unsigned day) { clock.now = Utc(2026, 3, day, 12); }
    // The taken days are a bit mask, with bit 0 for the first day of the row: three days taken
    // read as 0b111.
    static int32_t Taken(bool isNormal) {
        const AttendanceStatus& status = AttendanceStatus::Instance();
        return (isNormal ? status.NormalRewardTaken : status.PremiumRewardTaken).Value();
    }

    // Holds no time until ComeOnDay sets one, which is how the first test gets a model without a
    // clock.
    testing_clock::FakeSessionClock clock;
};

TEST_F(AttendanceModelTest, EachDayOfPlayOpensOneNormalDayAndMissedDaysAreNotMadeUp) {
    EXPECT_FALSE(AttendanceModel::CanTakeReward(true)) << "no clock, no new day";
    const int64_t gems = ZrResource::Value(ZrResourceTypes::Gem);
    const int64_t souls = ZrResource::Value(ZrResourceTypes::SoulStone);
    // The dates have gaps, yet the row advances by one day per visit: dates 1, 3 and 10 open row
    // days 1, 2 and 3, so the mask ends as 0b111 and not with bits 0, 2 and 9.
    for (unsigned day : {1u, 3u, 10u}) {
        ComeOnDay(day);
        ASSERT_TRUE(AttendanceModel::CanTakeReward(true)) << day;
        AttendanceModel::TakeReward(true);
        // Must do nothing. If it paid or opened another day, the mask and the reward sums after
        // the loop would be too high.
        AttendanceModel::TakeReward(true);  // the same day again
        EXPECT_FALSE(AttendanceModel::CanTakeReward(true)) << day;
    }
    EXPECT_EQ(Taken(true), 0b111);
    EXPECT_EQ(ZrResource::Value(ZrResourceTypes::Gem) - gems, 20);
    EXPECT_EQ(ZrResource::Value(ZrResourceTypes::SoulStone) - souls, 20);
    EXPECT_EQ(BuffModel::RemainTime(BuffTypes::AutoTouch), 1200);
    // The date is packed as year * 10000 + month * 100 + day, so 10 March 2026 gives 20260310.
    EXPECT_EQ(AttendanceModel::LastTakenYMD(), 20260310);
}

TEST_F(AttendanceModelTest, ALatePremiumPurchaseTakesThePassedDaysAtOnce) {
    for (unsigned day = 1; day <= 6; ++day) {
        ComeOnDay(day);
        AttendanceModel::TakeReward(true);
    }
    EXPECT_FALSE(AttendanceModel::CanTakeReward(false)) << "not bought yet";
    AttendanceModel::SetPremiumPurchased(1);
    // Read after the six normal takes, so that the difference below holds premium gems alone.
    const int64_t gems = ZrResource::Value(ZrResourceTypes::Gem);
    // One call takes all six open premium days, while the normal row needs a call per date.
    AttendanceModel::TakeReward(false);
    EXPECT_EQ(Taken(false), 0b111111);
    EXPECT_EQ(ZrResource::Value(ZrResourceTypes::Gem) - gems, 20 + 25 + 30);
    EXPECT_FALSE(AttendanceModel::CanTakeReward(false));
}

TEST_F(AttendanceModelTest, ACompleteCycleRestartsOnlyOnceBothRowsAreDone) {
    AttendanceModel::SetPremiumPurchased(1);
    for (unsigned day = 1; day <= 15; ++day) {
        ComeOnDay(day);
        AttendanceModel::TakeReward(true);
    }
    EXPECT_EQ(Taken(true), (1 << 15) - 1);
    // A new date alone does not restart the cycle. The normal row is full, but the premium row is
    // still empty, and restarting now would lose its fifteen rewards.
    ComeOnDay(16);
    EXPECT_TRUE(AttendanceModel::CanTakeReward(false));
    EXPECT_FALSE(AttendanceModel::CanTakeReward(true)) << "the premium row is not complete";
    AttendanceModel::TakeReward(false);
    ComeOnDay(17);
    EXPECT_TRUE(AttendanceModel::CanTakeReward(true, 0)) << "both complete: day 1 opens again";
    // No normal day was taken since the rows became full, so the empty masks show that the restart
    // itself clears both rows and does not wait for the next take.
    EXPECT_EQ(Taken(true), 0);
    EXPECT_EQ(Taken(false), 0);
}

TEST_F(AttendanceModelTest, DaysOutsideTheRowHaveNoReward) {
    for (bool isNormal : {true, false}) {
        // Days are counted from 0, so a row of fifteen ends at index 14 and 15 is the first one
        // outside. The 500 below belongs to that last premium day.
        EXPECT_EQ(AttendanceModel::RewardType(isNormal, 15), AttendanceRewardType::NumberOfTypes);
        EXPECT_EQ(AttendanceModel::RewardAmount(isNormal, 15), 0);
        EXPECT_EQ(AttendanceModel::RewardAmount(isNormal, -1), 0);
        EXPECT_FALSE(AttendanceModel::GetReward(isNormal, 15).has_value());
    }
    EXPECT_EQ(AttendanceModel::RewardAmount(false, 14), 500);
}

}  // namespace
}  // namespace game
