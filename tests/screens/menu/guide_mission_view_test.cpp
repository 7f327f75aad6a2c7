// The guide mission banner: it never holds up the loader, goes when the session does not
// authorize within 10 s of real time, folds with the menu and writes rewards without icons.

#include <gtest/gtest.h>

#include "framework/text/text_manager.h"
#include "screens/menu/guide_mission_view.h"
#include "tests/screens/main/main_screen_fixture.h"

namespace {

using screens::GuideMissionVIew;

class GuideMissionViewTest : public screenstest::MainScreenFixture {};

TEST_F(GuideMissionViewTest, WithoutAnAuthorizedSessionTheBannerGoesAfterTenSecondsOfRealTime) {
    Start();
    ASSERT_NE(GuideMissionVIew::Instance(), nullptr) << "prepared at once, waiting for the session";
    EXPECT_TRUE(GuideMissionVIew::Instance()->IsPrepared());
    // Stopped game time does not stop the wait.
    engine::Time::SetTimeScale(0.0f);
    Seconds(9.0f, 0.1f);
    EXPECT_NE(GuideMissionVIew::Instance(), nullptr);
    Seconds(1.5f, 0.1f);
    EXPECT_EQ(GuideMissionVIew::Instance(), nullptr);
    engine::Time::SetTimeScale(1.0f);
    Frames(2);
    EXPECT_EQ(engine::GameObject::Find("GuideMissionView"), nullptr);
    // Folding the menu with no banner changes nothing.
    GuideMissionVIew::DoFold(false);
}

TEST(GuideMissionRewardText, RewardsWithoutIconsAreWrittenFromTheirTexts) {
    framework::TextManager::Instance().Reset();
    framework::TextManager::LoadScript(1.0f);
    using framework::TextManager;
    EXPECT_EQ(GuideMissionVIew::NonIconRewardText(3, 30),
              TextManager::Get("BuffAutoTouch") + " " + TextManager::Get("Seconds", 30));
    EXPECT_EQ(GuideMissionVIew::NonIconRewardText(6, 2), TextManager::Get("EquipmentGotchaNormal") + " x2");
    EXPECT_EQ(GuideMissionVIew::NonIconRewardText(10, 5), TextManager::Get("PieceGotcha") + " x5");
    EXPECT_EQ(GuideMissionVIew::NonIconRewardText(0, 5), "");
    EXPECT_EQ(GuideMissionVIew::NonIconRewardText(42, 5), "");
}

}  // namespace
