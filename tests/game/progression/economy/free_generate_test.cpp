// The free reward generators: five takes a server day with a wait between them, the day's end,
// the rewards of each kind and the counters of old records.
#include "game/progression/economy/free_generate_model.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <vector>

#include "framework/save/memory_stream.h"
#include "framework/text/text_manager.h"
#include "game/core/common_status.h"
#include "game/progression/buff_model.h"
#include "game/progression/touch_gold_model.h"
#include "tests/game/progression/economy/economy_fixture.h"
#include "tests/game/progression/fake_session_clock.h"

namespace game {
namespace {

using testing_clock::Utc;
using Kind = FreeGenerateModel::Types;

// Seconds from an epoch second to the next local midnight, worked out apart from the model.
int32_t ToLocalMidnight(int64_t now) {
    // Rounds the local time down to its day and adds one day. At midnight sharp this gives a full
    // 86400 seconds, not 0. It uses local time, so the expected value fits the time zone the test
    // runs in.
    const auto local = framework::LocalDateTimeOf(now);
    const auto midnight = std::chrono::floor<std::chrono::days>(local) + std::chrono::days{1};
    return static_cast<int32_t>((midnight - local).count());
}

// The clock holds no time while the base fixture starts the play. Tests that need server time set
// it first, and the others run without it.
class FreeGenerateTest : public EconomyTest {
protected:
    // Gives a model over the saved set of this kind. Two models of one kind share their data, so a
    // take through one is seen by the next.
    FreeGenerateModel Model(Kind kind) {
        std::optional<FreeGenerateModel> model = FreeGenerateModel::Get(kind);
        EXPECT_TRUE(model.has_value());
        return *model;
    }
    // A reference into the save: what a test writes here is what the models read.
    FreeGenerateDataSet& Set(Kind kind) {
        return CommonStatus::Instance().FreeGenerateDatas[static_cast<size_t>(kind)];
    }

    testing_clock::FakeSessionClock clock;
};

TEST_F(FreeGenerateTest, FiveTakesADayThenTheWaitRunsToMidnightAndTheNextDayStartsAfresh) {
    clock.now = Utc(2026, 3, 10, 12);
    const int64_t gems = ZrResource::Value(ZrResourceTypes::Gem);
    for (int take = 0; take < 5; ++take) {
        // Made anew for each take, so the count and the wait must come from the saved set and not
        // from the model object.
        FreeGenerateModel model = Model(Kind::GemVideo);
        ASSERT_TRUE(model.CanReceive()) << take;
        ASSERT_TRUE(model.TakeReward()) << take;
        EXPECT_EQ(model.RemainChances(), 4 - take);
        // After the fifth take the wait is no longer 600 seconds but runs to the end of the day,
        // which is checked below.
        if (take < 4) {
            EXPECT_EQ(model.NeedTimeToSeeAds(), 600);
            EXPECT_FALSE(model.TakeReward()) << "not due yet";
        }
        *clock.now += 600;
    }
    // Five takes of 5 gems. The refused tries in between paid nothing.
    EXPECT_EQ(ZrResource::Value(ZrResourceTypes::Gem) - gems, 25);
    FreeGenerateModel spent = Model(Kind::GemVideo);
    // With no chances left, the wait runs to local midnight, even though the 600 seconds since the
    // last take have passed.
    EXPECT_EQ(spent.NeedTimeToSeeAds(), ToLocalMidnight(*clock.now));
    EXPECT_FALSE(spent.TakeReward());

    *clock.now += spent.NeedTimeToSeeAds();
    // The clock now stands exactly on midnight, which already belongs to the new day. The update
    // alone has to clear the saved count, since no model of this kind has been asked yet.
    FreeGenerateModel::UpdateAllTime(0.02f);
    EXPECT_EQ(Set(Kind::GemVideo).GeneratedCount.Value(), 0);
    EXPECT_TRUE(Model(Kind::GemVideo).CanReceive());
    EXPECT_EQ(Model(Kind::GemPremium).RemainChances(), 5) << "the other kinds are untouched";
}

TEST_F(FreeGenerateTest, ATakeAtTenIsDueAtTenPastAndShowsTheMinutesAndSecondsLeft) {
    clock.now = Utc(2026, 3, 10, 10);
    FreeGenerateModel model = Model(Kind::SouldVideo);
    ASSERT_TRUE(model.TakeReward());
    *clock.now += 1;
    // One second after the take, 599 seconds are left, shown as 9 minutes and 59 seconds.
    EXPECT_EQ(model.NeedTimeToSeeAds(), 599);
    EXPECT_EQ(model.RemainTimeString(), framework::TextManager::Get("FreeGeneratorRemainTime", {9, 59}));
    EXPECT_EQ(model.RemainChanceString(), framework::TextManager::Get("FreeGeneratorRemainChance", {4, 5}));
    *clock.now = Utc(2026, 3, 10, 10, 9, 59);
    // The wait ends on the full ten minutes: one second earlier is too soon, and 10:10:00 is due.
    EXPECT_FALSE(model.CanReceive());
    *clock.now = Utc(2026, 3, 10, 10, 10, 0);
    EXPECT_TRUE(model.CanReceive());
}

TEST_F(FreeGenerateTest, TheWaitIsRightAcrossTheEndOfThirtyTwoBitSeconds) {
    // The take comes 100 seconds before the largest 32-bit second, and the next reading 200
    // seconds after it. The stored time and the difference need 64 bits, or the wait of 600 - 300
    // would come out wrong.
    clock.now = int64_t{2147483647} - 100;
    FreeGenerateModel model = Model(Kind::GemPremium);
    ASSERT_TRUE(model.TakeReward());
    *clock.now += 300;
    EXPECT_EQ(model.NeedTimeToSeeAds(), 300);
    *clock.now += 3000;
    // 3300 seconds after the take the wait is long over, and it stays at 0 instead of going
    // negative.
    EXPECT_EQ(model.NeedTimeToSeeAds(), 0);
}

TEST_F(FreeGenerateTest, AStoredDayOtherThanTodayResetsTheCountEitherWay) {
    clock.now = Utc(2026, 3, 10, 12);
    // One stored day lies ahead of today and one behind. The test is for a different day, not an
    // earlier one, so a clock that was set back also starts a new count.
    for (int32_t stored : {20260311, 20260309}) {
        Set(Kind::GoldVideo).GeneratedCount.SetValue(5);
        Set(Kind::GoldVideo).YearMonthDayNumber.SetValue(stored);
        EXPECT_TRUE(Model(Kind::GoldVideo).CanReceive()) << stored;
        EXPECT_EQ(Set(Kind::GoldVideo).GeneratedCount.Value(), 0) << stored;
    }
}

TEST_F(FreeGenerateTest, EachKindPaysItsRewardAndNamesItInItsText) {
    clock.now = Utc(2026, 3, 10, 12);
    // The gold cases expect 36000, which is 2400 times this tap value, so it is checked before
    // they run.
    ASSERT_FLOAT_EQ(TouchGoldModel::CurrentTouchGoldPure(), 15.0f) << "a fresh save taps for 15";
    // NumberOfTypes stands for the auto touch reward, which is no resource. Its amount is in
    // seconds and its text in minutes, so 1800 is shown as 30.
    struct Case {
        Kind kind;
        ZrResourceTypes type;
        int64_t amount;
        const char* text;
        int64_t shown;
    };
    const std::array<Case, 6> cases{{
        {Kind::GoldPremium, ZrResourceTypes::Gold, 36000, "AdsGoldResult", 36000},
        {Kind::GoldVideo, ZrResourceTypes::Gold, 36000, "AdsGoldResult", 36000},
        {Kind::GemPremium, ZrResourceTypes::Gem, 5, "AdsGemResult", 5},
        {Kind::SoulPremium, ZrResourceTypes::SoulStone, 5, "AdsSoulResult", 5},
        {Kind::AutoTouchVideo, ZrResourceTypes::NumberOfTypes, 1800, "AdsAutoTouchResult", 30},
        {Kind::AutoTouchPremium, ZrResourceTypes::NumberOfTypes, 1800, "AdsAutoTouchResult", 30},
    }};
    BuffModel::SetActive(true);
    for (const Case& c : cases) {
        FreeGenerateModel model = Model(c.kind);
        // There is no balance to read for NumberOfTypes, so 0 is used and the buff time is
        // compared instead.
        const int64_t before = c.type == ZrResourceTypes::NumberOfTypes ? 0 : ZrResource::Value(c.type);
        // Read before each take, because the second auto touch kind adds to the time left by the
        // first.
        const int32_t touch = BuffModel::RemainTime(BuffTypes::AutoTouch);
        std::optional<ZrResource> reward = model.TakeReward();
        ASSERT_TRUE(reward) << static_cast<int>(c.kind);
        EXPECT_EQ(reward->Type(), c.type);
        EXPECT_EQ(reward->Amount(), c.amount);
        if (c.type == ZrResourceTypes::NumberOfTypes) {
            EXPECT_EQ(BuffModel::RemainTime(BuffTypes::AutoTouch) - touch, 1800);
        } else {
            EXPECT_EQ(ZrResource::Value(c.type) - before, c.amount);
        }
        EXPECT_EQ(model.RewardTakenString(), framework::TextManager::Get(c.text, engine::FormatArg(c.shown)));
    }
    // 8 and -1 lie outside the kinds and give no model. IsPremium draws its line between 3 and 4
    // and also answers false for a negative index.
    EXPECT_FALSE(FreeGenerateModel::Get(8));
    EXPECT_FALSE(FreeGenerateModel::Get(-1));
    EXPECT_TRUE(FreeGenerateModel::IsPremium(3));
    EXPECT_FALSE(FreeGenerateModel::IsPremium(4));
    EXPECT_FALSE(FreeGenerateModel::IsPremium(-1));
}

TEST_F(FreeGenerateTest, WithoutTheServerClockNothingIsTakenOrReset) {
    FreeGenerateModel model = Model(Kind::GemVideo);
    // Without a server time the wait cannot be judged, so the take is refused even with all
    // chances left.
    EXPECT_FALSE(model.TakeReward());
    Set(Kind::GemVideo).GeneratedCount.SetValue(2);
    FreeGenerateModel::UpdateAllTime(0.02f);
    // The day is unknown as well, and the count of 2 must survive the update. Clearing it here
    // would hand out new chances whenever the clock is missing.
    EXPECT_EQ(Set(Kind::GemVideo).GeneratedCount.Value(), 2);
}

TEST_F(FreeGenerateTest, OldRecordsGivePremiumSetsDayZeroSoTheyResetAndVideoSetsKeepTheirTime) {
    clock.now = Utc(2026, 3, 10, 12);
    std::vector<FreeGenerateDataSet> loaded;
    for (bool premium : {true, false}) {
        FreeGenerateDataSet written(premium);
        written.YearMonthDayNumber.SetValue(20260310);
        written.GeneratedCount.SetValue(3);
        written.LastTime.SetValue(*clock.now - 60);
        framework::MemoryStream stream;
        // Writes the record in the layout of version 6, so that Load can be tested on old data.
        // The stream has to be set back to 0 before reading.
        written.SaveAsVersion(stream, 6);
        stream.SetPosition(0);
        FreeGenerateDataSet read(premium);
        std::array<uint8_t, 16> buffer{};
        read.Load(stream, 6, buffer);
        loaded.push_back(read);
    }
    // The old premium record comes back with day 0 but keeps its count of 3. Since 0 never equals
    // today's number, the set resets on its first use and shows 5 chances.
    EXPECT_EQ(loaded[0].YearMonthDayNumber.Value(), 0);
    EXPECT_EQ(loaded[0].GeneratedCount.Value(), 3);
    EXPECT_EQ(loaded[1].LastTime.Value(), *clock.now - 60);
    Set(Kind::GemPremium) = loaded[0];
    Set(Kind::GemVideo) = loaded[1];
    EXPECT_EQ(Model(Kind::GemPremium).RemainChances(), 5) << "the day test reset it";
    // The last take was 60 seconds ago, so 600 - 60 = 540 seconds remain.
    EXPECT_EQ(Model(Kind::GemVideo).NeedTimeToSeeAds(), 540) << "the video set kept its last take";
}

}  // namespace
}  // namespace game
