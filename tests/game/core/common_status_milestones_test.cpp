// The player record's milestone reports, play-time clocks, ledger hooks and flag bits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/preferences.h"
#include "game/core/common_status.h"
#include "game/core/zr_resource.h"
#include "tests/engine/platform/temp_folder.h"
#include "tests/game/core/recording_reporter.h"
#include "tests/game/ports/recording_views.h"

namespace game {
namespace {

using T = ZrResourceTypes;
using Messages = std::vector<std::string>;

// Each test starts from an initialised record, so the totals count from zero. The reporter
// collects messages in order, and the tests compare whole lists, so an extra report fails as well
// as a missing one.
class CommonStatusMilestoneTest : public ::testing::Test {
protected:
    void SetUp() override { Record().Initialize(); }
    static CommonStatus& Record() { return CommonStatus::Instance(); }
    testing::RecordingReporter reporter;
};

TEST_F(CommonStatusMilestoneTest, OneMessagePerCrossingOfFiveThousand) {
    ZrResource::Earn(T::Gem, 4999);
    EXPECT_TRUE(reporter.messages.empty());
    ZrResource::Earn(T::Gem, 1);
    EXPECT_EQ(reporter.messages, (Messages{"Earn 5,000 Gem"}));

    reporter.messages.clear();
    // Bought amounts count towards the earned total, and the message gives that total, not the
    // milestone passed.
    ZrResource::Buy(T::SoulStone, 12000);  // crosses 5000 and 10000 in one change
    EXPECT_EQ(reporter.messages, (Messages{"Earn 12,000 SoulStone"}));
}

TEST_F(CommonStatusMilestoneTest, SpendingTotalsReportAndOtherLedgersStayQuiet) {
    // The ledgers are empty here, yet the consumed totals still count. SoulStone stays quiet at
    // 3,000 and reports at 5,500; RedStone reports what is spent but not what is earned, and Gold
    // nothing.
    ZrResource::Consume(T::Gem, 5000);
    ZrResource::Consume(T::SoulStone, 3000);
    ZrResource::Consume(T::SoulStone, 2500);
    ZrResource::Earn(T::RedStone, 20000);
    ZrResource::Consume(T::RedStone, 1234567);
    ZrResource::Earn(T::Gold, 50000);
    EXPECT_EQ(reporter.messages,
              (Messages{"Consume 5,000 Gem", "Consume 5,500 SoulStone", "Consume 1,234,567 RedStone"}));
}

TEST_F(CommonStatusMilestoneTest, PlayTimeAddsWholeSecondsAndReportsExactMultiples) {
    CommonStatus& r = Record();
    r.TotalPlayTime.SetValue(29999);
    // 0.5 + 0.6 gives one whole second and keeps 0.1 for the next call. The 30,000 seconds reached
    // are 500 minutes and 0 seconds.
    r.m_tempPlayTime = 0.5f;
    r.AddPlayTime(0.6f);
    EXPECT_EQ(r.TotalPlayTime.Value(), 30000);
    EXPECT_NEAR(r.m_tempPlayTime, 0.1f, 1e-5f);
    EXPECT_EQ(reporter.messages, (Messages{"PlayTime 500:0"}));

    // A step that jumps over the next multiple reports nothing.
    reporter.messages.clear();
    r.TotalPlayTime.SetValue(59999);
    r.AddPlayTime(2.0f);
    EXPECT_EQ(r.TotalPlayTime.Value(), 60001);
    EXPECT_TRUE(reporter.messages.empty());

    // The first step only fills the remainder; the second brings it to 1.5, so one second moves
    // over and 0.5 stays.
    r.AddScaledPlayTime(0.75f);
    r.AddScaledPlayTime(0.75f);
    EXPECT_EQ(r.ScaledPlayTime.Value(), 1);
    EXPECT_NEAR(r.m_tempScaledPlayTime, 0.5f, 1e-5f);
}

TEST_F(CommonStatusMilestoneTest, DrawMilestoneEveryTwentyDraws) {
    CommonStatus& r = Record();
    // The counts add up across the kinds of draw: 10 + 5 + 4 is 19, and the pet draw makes 20.
    r.RuneGotchaCounts[0].SetValue(10);
    r.PieceGotchaCounts[2].SetValue(5);
    r.SkillGotchaCounts[3].SetValue(4);
    r.CheckGotchaCount();
    EXPECT_TRUE(reporter.messages.empty());
    r.PetGotchaCounts[1].SetValue(1);
    r.CheckGotchaCount();
    EXPECT_EQ(reporter.messages, (Messages{"Total Gotcha 20 Times"}));
}

TEST_F(CommonStatusMilestoneTest, PiecesTicketsAndFameCoinsAreToldToTheirViewsAndModels) {
    testing_views::RecordingViews views;
    // Declared before the hook handle, so the counter outlives the handle and the callback that
    // refers to it.
    int fame = 0;
    framework::HookHandle research = Record().LedgerHooks().FameCoinChanged.Install([&] { ++fame; });
    ZrResource::Earn(ZrResource::PieceType(3, 2), 5);
    ZrResource::Consume(ZrResource::PieceType(3, 2), 1);
    ZrResource::Earn(T::PieceGotchaTicketDia, 1);
    ZrResource::Consume(T::SkillBookTicketPremiumDaily, 1);
    ZrResource::Earn(T::FameCoin, 3);
    ZrResource::Consume(T::FameCoin, 1);
    EXPECT_EQ(views.Count("pieces"), 1);
    EXPECT_EQ(views.Count("draw notice"), 2);
    EXPECT_EQ(fame, 2);
}

TEST_F(CommonStatusMilestoneTest, FlagBitsAndSwitches) {
    CommonStatus& r = Record();
    // Only the flag's own value counts as purchased, so 2 is not accepted merely for being
    // nonzero.
    r.isPurchasedUser.SetValue(2);
    EXPECT_FALSE(CommonStatus::IsPurchasedUser());
    CommonStatus::SetIsPurchasedUser(true);
    EXPECT_EQ(r.isPurchasedUser.Value(), 1);

    // Steps 5 and 7 share one flag, so setting 5 also answers for 7, while step 0 has another.
    CommonStatus::SetReviewRequestedStep(5);
    EXPECT_TRUE(CommonStatus::GetState(ExtraStatsTypes::ReviewRequested3));
    EXPECT_TRUE(CommonStatus::ReviewRequestedStep(7));
    EXPECT_FALSE(CommonStatus::ReviewRequestedStep(0));
    CommonStatus::SetHeroSkinNotiA(true);
    EXPECT_TRUE(CommonStatus::GetState(12 + 32));  // bit numbers wrap at 32
    CommonStatus::SetState(ExtraStatsTypes::ReviewRequested3, false);
    EXPECT_FALSE(CommonStatus::ReviewRequestedStep(2));

    // Both switches start on, 3; taking away the sound bit, 2, leaves the music bit.
    CommonStatus::SetSFX(false);
    EXPECT_EQ(r.preferenceValues.Value(), 1);
    EXPECT_TRUE(CommonStatus::BGM());
}

TEST_F(CommonStatusMilestoneTest, MusicSwitchIsAlsoKeptAsAPreference) {
    enginetest::TempFolder folder;
    engine::Preferences::Open(folder.Path() / "prefs.json");
    CommonStatus::SetBGM(false);
    EXPECT_EQ(Record().preferenceValues.Value(), 2);
    // The default passed is the opposite of the expected value, here and after switching back on,
    // so a preference that was never written fails the check.
    EXPECT_EQ(engine::Preferences::GetInt("BGM", 1), 0);
    CommonStatus::SetBGM(true);
    EXPECT_EQ(engine::Preferences::GetInt("BGM", 0), 1);
    // Closed before the temporary folder that holds the file goes out of scope.
    engine::Preferences::Close();
}

}  // namespace
}  // namespace game
