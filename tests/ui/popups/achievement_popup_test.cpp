// The achievement popup over a fresh game: a row at its top level shows the last row's name with
// the level, "-" and "MAX"; a counter past three goals takes one level a tap, each paying its own
// reward and reporting its game-services achievement once and moving the guide mission once; the
// two screens' buttons reach the game services and leave the popup open.
#include "ui/popups/achievement_popup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/session/social_manager.h"
#include "game/core/zr_resource.h"
#include "game/progression/achievement_status.h"
#include "game/progression/guide_mission_model.h"
#include "tests/ui/popups/live_ops_fixture.h"

namespace {

using game::AchievementModel;
using game::AchievementType;
using game::ZrResource;
using game::ZrResourceTypes;

// Stands in for the game services while a test runs. Authenticate answers false at once, and
// reports and screen requests are appended to two lists in call order, so a test can compare a
// whole list and notice a missing, repeated or misplaced call.
class RecordingServices : public framework::GameServicesClient {
public:
    void Authenticate(std::function<void(bool)> callback) override { callback(false); }
    std::string LocalUserId() const override { return {}; }
    // The second argument is dropped, so the tests see which ids were reported and how often, but
    // not the value sent with them.
    void ReportAchievement(const std::string& id, double) override { reported.push_back(id); }
    void ShowAchievements() override { screens.push_back("achievements"); }
    void ShowLeaderboards() override { screens.push_back("leaderboards"); }
    std::vector<std::string> reported;
    std::vector<std::string> screens;
};

class AchievementPopupTest : public uitest::LiveOpsFixture {
protected:
    // The recorder already exists here, because member initializers run before the constructor
    // body.
    AchievementPopupTest() { framework::SocialManager::UseClient(services); }
    // Runs before the members are destroyed, so the client is unset while the recorder is still
    // held, and the next test starts without it.
    ~AchievementPopupTest() override { framework::SocialManager::UseClient(nullptr); }

    ui::AchievementPopup* Open() {
        ui::AchievementPopup* popup = ui::AchievementPopup::Show();
        Settle();
        return popup;
    }
    // Finds the row by the enum's integer value, which works only while the grid lists the
    // achievements in the order of AchievementType. The tests check the result for null before
    // using it.
    ui::AchievementPopupCell* Row(ui::AchievementPopup* popup, AchievementType type) {
        return CellOf<ui::AchievementPopupCell>(popup->Grid.Get(), static_cast<int>(type));
    }
    // Gives the stored level itself, not a copy, so a test can put a player at a level without
    // claiming the ones before it.
    static framework::SecValueInt32& Level(AchievementType type) {
        return game::AchievementStatus::Instance().m_levels[static_cast<size_t>(type)];
    }

    std::shared_ptr<RecordingServices> services = std::make_shared<RecordingServices>();
};

TEST_F(AchievementPopupTest, ATopLevelRowShowsTheLastNameWithTheLevelADashAndMax) {
    ASSERT_TRUE(started);
    const int32_t levels = AchievementModel::Instance().NumberOfLevels(AchievementType::HeroStoreBuild);
    ASSERT_GT(levels, 1);
    // A level counts the goals already taken, so this value means none is left. With 5 levels the
    // rows are 0 to 4, and level 5 has no row of its own.
    Level(AchievementType::HeroStoreBuild).SetValue(levels);
    ui::AchievementPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    ui::AchievementPopupCell* row = Row(popup, AchievementType::HeroStoreBuild);
    ASSERT_NE(row, nullptr);
    // Rows count from zero while names count from one: with 5 levels the title comes from row 4,
    // named with 5.
    const game::AchievementDataRow* last =
        AchievementModel::Instance().Get(AchievementType::HeroStoreBuild, levels - 1);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(Text(row->Title), last->GetName(levels));
    EXPECT_EQ(Text(row->Progress), "-");
    EXPECT_EQ(Text(row->RewardAmount), "-");
    EXPECT_TRUE(Shown(row->GemIcon));
    EXPECT_FALSE(Shown(row->GoldIcon));
    EXPECT_FALSE(Shown(row->SoulIcon));
    EXPECT_FALSE(Shown(row->EnabledButton));
    EXPECT_TRUE(Shown(row->DisabledButton));
    EXPECT_EQ(Text(row->DisabledReason), "MAX");
    EXPECT_FALSE(views.menuEnabled) << "the menu is off while the popup is open";
    popup->ClosePopup();
    Settle();
    EXPECT_TRUE(views.menuEnabled);
}

TEST_F(AchievementPopupTest, ACounterPastThreeGoalsTakesOneLevelATapEachPayingAndReportingOnce) {
    ASSERT_TRUE(started);
    constexpr AchievementType kType = AchievementType::PieceUpgrade;
    AchievementModel& model = AchievementModel::Instance();
    const game::AchievementDataRow* third = model.Get(kType, 2);
    const game::AchievementDataRow* fourth = model.Get(kType, 3);
    ASSERT_NE(third, nullptr);
    ASSERT_NE(fourth, nullptr);
    // The counter equals the third goal exactly, so this also checks that reaching a goal needs no
    // excess. It is set before the popup opens, so the row is first drawn with it.
    game::AchievementStatus::Instance().PieceUpgrade.SetValue(third->Condition());
    ui::AchievementPopup* popup = Open();
    ui::AchievementPopupCell* row = Row(popup, kType);
    ASSERT_NE(row, nullptr);
    // A search limited to position 0 returns 0 only when the text starts with the colour tag.
    EXPECT_EQ(Text(row->Progress).rfind("[FF8E00]", 0), 0u)
        << "a goal reached reads orange: " << Text(row->Progress);

    // Kept to compare the difference later, so progress made before the taps does not matter.
    const int64_t guide = game::GuideMissionModel::Progress(game::GuideMissionType::AchievementClear);
    for (int32_t level = 0; level < 3; ++level) {
        SCOPED_TRACE(level);
        // The goal and its reward are read before the tap, since the tap moves the row on to the
        // next goal.
        const game::AchievementDataRow* goal = model.Get(kType, level);
        ASSERT_NE(goal, nullptr);
        const ZrResource reward = goal->Reward();
        const int64_t before = ZrResource::Value(reward.Type());
        ASSERT_TRUE(Shown(row->EnabledButton));
        Tap(row->EnabledButton.Get());
        EXPECT_EQ(AchievementModel::Level(kType), level + 1) << "one level a tap";
        EXPECT_EQ(ZrResource::Value(reward.Type()) - before, reward.Amount());
        // After the first tap the level is 1, so the title comes from row 1 and is named with 2.
        // After the third it comes from row 3, found not null above.
        EXPECT_EQ(Text(row->Title), model.Get(kType, level + 1)->GetName(level + 2)) << "the next goal";
    }
    EXPECT_FALSE(Shown(row->EnabledButton)) << "the fourth goal is not reached";
    EXPECT_EQ(Text(row->DisabledReason), framework::TextManager::Get("TakeReward"));
    EXPECT_EQ(Text(row->Progress).rfind("[FF0000]", 0), 0u) << Text(row->Progress);
    EXPECT_EQ(game::GuideMissionModel::Progress(game::GuideMissionType::AchievementClear) - guide, 3);
    std::vector<std::string> expected;
    for (int32_t level = 0; level < 3; ++level) {
        // A level without a platform id is paid like the others but must not be reported, so it is
        // left out of the expected list.
        if (model.Get(kType, level)->PlatformID() != game::AchievementDataRow::NoPlatformID) {
            expected.push_back(model.Get(kType, level)->PlatformID());
        }
    }
    EXPECT_EQ(services->reported, expected) << "each level reported once";

    Tap(row->DisabledButton.Get());
    EXPECT_EQ(AchievementModel::Level(kType), 3) << "a tap on the disabled face takes nothing";
}

TEST_F(AchievementPopupTest, TheScreensButtonsReachTheGameServicesAndLeaveThePopupOpen) {
    ASSERT_TRUE(started);
    ui::AchievementPopup* popup = Open();
    Tap(Child(popup->gameObject(), "Window/AchievementButton"));
    Tap(Child(popup->gameObject(), "Window/LeaderboardButton"));
    EXPECT_EQ(services->screens, (std::vector<std::string>{"achievements", "leaderboards"}));
    EXPECT_FALSE(popup->IsClosing());
}

}  // namespace
