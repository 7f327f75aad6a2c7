// The daily missions: the 20:00 UTC turnover of the server clock, the remaining time, counting,
// the rewards and the all-clear reward, and the play minutes.
#include "game/progression/daily_mission_model.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "game/core/common_status.h"
#include "game/core/zr_resource.h"
#include "game/progression/buff_model.h"
#include "game/progression/buff_status.h"
#include "tests/game/ports/recording_views.h"
#include "tests/game/progression/fake_session_clock.h"
#include "tests/game/session/known_save_state.h"

namespace game {
namespace {

using testing_clock::Utc;
using T = DailyMissionType;

// Mission progress sits partly in the save and partly in state of the run, so both are reset
// around a test. The clock starts without a time, and the views write down what the model tells
// the screen.
class DailyMissionModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetConsoleLevel(engine::LogLevel::Error);
        known_save_state::ResetAll();
        DailyMissionModel::ResetRun();
        BuffModel::SetActive(true);
    }
    void TearDown() override {
        DailyMissionModel::ResetRun();
        known_save_state::ResetAll();
    }
    static int64_t Gems() { return ZrResource::Value(ZrResourceTypes::Gem); }
    static void Count(T type, int times) {
        for (int i = 0; i < times; ++i) {
            DailyMissionModel::Increase(type);
        }
    }

    testing_clock::FakeSessionClock clock;
    testing_views::RecordingViews views;
};

TEST_F(DailyMissionModelTest, RemainingTimeCountsToTwentyUtcAndTurnsTheDayOver) {
    // Without a server time the remaining time is -1, which callers must tell apart from a real
    // number of seconds.
    EXPECT_EQ(DailyMissionModel::GetRemainTime(), -1) << "no clock";
    EXPECT_FALSE(DailyMissionModel::NeedReset());

    clock.now = Utc(2026, 3, 5, 19, 59, 30);
    EXPECT_EQ(DailyMissionModel::GetRemainTime(), 30) << "the first call also starts the first day";
    Count(T::MonsterKill, 4);
    clock.now = Utc(2026, 3, 5, 20, 0, 0);
    // At exactly 20:00:00 the new day has begun, so the answer is a full day of 86400 seconds and
    // not 0. Asking for the time also performs the turnover: nothing else is called before the
    // count of 4 is found cleared.
    EXPECT_EQ(DailyMissionModel::GetRemainTime(), 86400);
    EXPECT_EQ(DailyMissionModel::Progress(T::MonsterKill), 0) << "the turnover cleared the count";
    // The stamp is the moment of the turnover, and later refresh times are worked out from it.
    EXPECT_EQ(CommonStatus::Instance().DailyMissionStampSecond.Value(), Utc(2026, 3, 5, 20));
    clock.now = Utc(2026, 3, 5, 21, 15, 0);
    // From 21:15 to 20:00 on the next day are 22 hours 45 minutes, or 81900 seconds.
    EXPECT_EQ(DailyMissionModel::GetRemainTime(), 81900);
    EXPECT_FALSE(DailyMissionModel::NeedReset()) << "a 20:00 stamp turns over on the next day";
}

TEST_F(DailyMissionModelTest, TheNextRefreshIsTheFirstTwentyUtcAfterTheStamp) {
    struct Case {
        int64_t stamp;
        int64_t refresh;
    };
    // The refresh lies strictly after the stamp: 19:00 gives 20:00 of the same day, but a stamp at
    // 20:00 sharp gives the next day. The last case carries the date over the end of the year.
    for (const Case& c :
         {Case{Utc(2026, 3, 5, 19), Utc(2026, 3, 5, 20)}, Case{Utc(2026, 3, 5, 20), Utc(2026, 3, 6, 20)},
          Case{Utc(2026, 3, 5, 23, 59), Utc(2026, 3, 6, 20)},
          Case{Utc(2026, 12, 31, 21), Utc(2027, 1, 1, 20)}}) {
        EXPECT_EQ(DailyMissionModel::GetNextRefreshTime(c.stamp), c.refresh) << c.stamp;
    }
}

TEST_F(DailyMissionModelTest, RewardsAreTakenOnceAndTenOfTwelveClearTheDay) {
    clock.now = Utc(2026, 3, 5, 10);
    DailyMissionModel::Reset();
    CommonStatus& status = CommonStatus::Instance();
    // The reward kinds are set after Reset so that the sums below are known: gems for the easy
    // missions and auto touch time for the hard ones.
    for (auto& kind : status.DailyMissionEasyRewardType) {
        kind.SetValue(static_cast<int32_t>(DailyMissionRewardType::Gem));
    }
    for (auto& kind : status.DailyMissionHardRewardType) {
        kind.SetValue(static_cast<int32_t>(DailyMissionRewardType::AutoTouch));
    }
    // The total mission follows from the rewards taken and NumberOfTypes is only a bound, so
    // neither can be counted up. The loop shows that no other counter moved instead.
    DailyMissionModel::Increase(T::TotalMission);
    DailyMissionModel::Increase(T::NumberOfTypes);
    for (int32_t type = 0; type < DailyMissionModel::NumberOfTypes; ++type) {
        EXPECT_EQ(DailyMissionModel::Progress(static_cast<T>(type)), 0);
    }

    DailyMission easyKill(T::MonsterKill, true);
    EXPECT_FALSE(easyKill.TakeReward());
    // 70 kills meet both the easy and the hard condition, so two rewards wait and the screen is
    // told to show its mark.
    Count(T::MonsterKill, 70);
    EXPECT_EQ(DailyMissionModel::CanTakeRewards, 2);
    EXPECT_EQ(views.told.back(), "daily on");
    const int64_t gems = Gems();
    EXPECT_TRUE(easyKill.TakeReward());
    EXPECT_FALSE(easyKill.TakeReward());
    EXPECT_EQ(Gems() - gems, 2);
    EXPECT_TRUE(DailyMission(T::MonsterKill, false).TakeReward());
    EXPECT_EQ(BuffModel::RemainTime(BuffTypes::AutoTouch), 900);
    // The number of waiting rewards falls with each successful take, and the mark goes off when it
    // reaches 0.
    EXPECT_EQ(DailyMissionModel::CanTakeRewards, 0);
    EXPECT_EQ(views.told.back(), "daily off");

    // Eight more rewards: four missions done both ways.
    for (T type : {T::PlayTime, T::MonsterTouch, T::BossKill, T::TowerClear}) {
        // The count needed for the hard mission also clears the easy one, so one run of counting
        // gives two rewards.
        Count(type, DailyMissionModel::GetCondition(type, false));
        EXPECT_TRUE(DailyMission(type, true).TakeReward());
        EXPECT_TRUE(DailyMission(type, false).TakeReward());
    }
    DailyMission total(T::TotalMission, true);
    // The total counts rewards taken, not missions cleared: 2 for the kills and 4 * 2 here make
    // 10.
    EXPECT_EQ(total.Progress(), 10);
    EXPECT_TRUE(total.IsCleared());
    // Read again because the easy rewards in the loop paid gems too.
    const int64_t before = Gems();
    EXPECT_TRUE(total.TakeReward());
    EXPECT_FALSE(total.TakeReward());
    EXPECT_EQ(Gems() - before, 20);
}

TEST_F(DailyMissionModelTest, EachNewWholeMinuteCountsOncePlayTime) {
    // Only a rise counts, and a jump counts once: the values go up at 1, 2 and 4, which makes 3.
    // The repeated values add nothing, and neither does the minute skipped between 2 and 4.
    for (int32_t minutes : {0, 0, 1, 1, 2, 4}) {
        DailyMissionModel::CountPlayMinutes(minutes);
    }
    EXPECT_EQ(DailyMissionModel::Progress(T::PlayTime), 3);
}

}  // namespace
}  // namespace game
