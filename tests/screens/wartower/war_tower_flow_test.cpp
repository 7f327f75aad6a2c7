// The war tower as a player reaches it over the main screen of a save at dungeon floor 300 whose
// first hero is of tier C, on a stand-in server clock, by taps on the real widgets: the menu's
// war-tower button, the lobby, tier C's first floor and its panel, the battle fought to its win
// while the scroller follows the front hero, the result back to the lobby counting the cool-down
// down from 20:00, the powder turned into a red stone and the way back to the village.

#include <gtest/gtest.h>

#include "battleview/towers/war_tower_battle_view.h"
#include "framework/text/text_manager.h"
#include "game/battle/common/battle_model.h"
#include "game/battle/towers/war_tower_battle_model.h"
#include "game/core/zr_resource.h"
#include "game/progression/guide_mission_status.h"
#include "tests/screens/wartower/war_tower_lobby_fixture.h"
#include "tests/support/starting_state.h"
#include "ui/popup/confirm_popup.h"
#include "ui/popup/popup_manager.h"

namespace screenstest {
namespace {

using screens::ScreenChanger;
using screens::ScreenStage;

constexpr float kLongestBattle = 120.0f;
constexpr float kReveal = 3.0f;
// Powder held before the battle: with floor 0's first-clear reward it makes one measure and a
// quarter.
constexpr int32_t kPowderBefore = 150;

TEST_F(WarTowerLobbyFixture, FromTheMenuTierCFloor1IsWonThenTheLobbyCountsDownAndThePowderTurnsIntoAStone) {
    ASSERT_NO_FATAL_FAILURE(StartAtFloor300());
    game::GuideMissionStatus::Instance().CurrentMission.SetValue(12);
    Status().RedStonePowder.SetValue(kPowderBefore);
    const int64_t stones = testing_support::Held(game::ZrResourceTypes::RedStone);
    Frames(2);

    Tap(Child(*Menu(), "Buttons/WarTower"));
    Seconds(kChange);
    ASSERT_EQ(ScreenChanger::Current(), ScreenStage::WarTower);
    ASSERT_NE(Lobby(), nullptr);
    EXPECT_TRUE(Lobby()->gameObject()->ActiveInHierarchy());
    EXPECT_FALSE(Menu()->gameObject()->ActiveInHierarchy());
    EXPECT_EQ(Tower(kTierC).FloorLabel1->Text(), "1 F");
    EXPECT_EQ(TowerCountdown(kTierC), std::nullopt) << "five tries and no cool-down";
    EXPECT_EQ(Lobby()->RewardAmount->Text(), "150/200");

    Tap(Tower(kTierC).FloorImage1->gameObject());
    Seconds(0.5f);
    ASSERT_TRUE(Panel().IsShowing());
    EXPECT_EQ(Panel().Title->Text(), "1 F");
    EXPECT_EQ(Panel().ClearReward->Text(), "100");
    EXPECT_EQ(Panel().ButtonTitle->Text(), framework::TextManager::Get("ChallengeRaid"));
    EXPECT_EQ(Panel().ButtonTryCount->Text(), framework::TextManager::Get("WarTowerRemainCount", 5));

    Tap(Child(Panel(), "ChallengeButton"));
    Seconds(kChange);
    game::WarTowerBattleModel& battle = game::BattleModel::WarTower();
    ASSERT_TRUE(battle.IsPlaying());
    EXPECT_FALSE(Lobby()->Lobby->ActiveSelf());
    battleview::WarTowerBattleViewController* view = battleview::WarTowerBattleViewController::Instance();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->gameObject()->ActiveInHierarchy());
    ASSERT_EQ(Lobby()->CameraWork.Get(), view->CameraWork.Get());

    // The scroller follows the front hero leftward only.
    engine::Transform* scroller = view->CameraWork->transform();
    float lowest = scroller->LocalPosition().x;
    bool movedRight = false;
    ASSERT_TRUE(Until(
        [&] {
            const float x = scroller->LocalPosition().x;
            movedRight = movedRight || x > lowest + 0.001f;
            lowest = std::min(lowest, x);
            return !battle.IsPlaying();
        },
        kLongestBattle));
    EXPECT_LT(lowest, 0.0f) << "the heroes walked on and the view with them";
    EXPECT_FALSE(movedRight);
    ASSERT_EQ(game::WarTowerModel::GetCurrentFloor(kTierC).Value(), 1) << "floor 1 is won";
    ASSERT_TRUE(view->Result->WinTitle->ActiveSelf());
    // The result reveals its parts before its take button.
    ASSERT_TRUE(Until([view] { return view->Result->Bottom->ActiveInHierarchy(); }, kReveal));

    Tap(Child(*view->Result, "Bottom/TakeButton"));
    Seconds(kChange);
    EXPECT_TRUE(Lobby()->Lobby->ActiveSelf());
    EXPECT_FALSE(Panel().gameObject()->ActiveSelf()) << "the return closes the panel";
    EXPECT_FLOAT_EQ(scroller->LocalPosition().x, 0.0f) << "the next battle starts unscrolled";
    EXPECT_EQ(Tower(kTierC).FloorLabel1->Text(), "1 F");
    EXPECT_EQ(Tower(kTierC).FloorLabel2->Text(), "2 F");
    EXPECT_EQ(Tower(kTierC).FloorTitle1->Text(), framework::TextManager::Get("ChallengeAgain"));
    EXPECT_EQ(TowerCountdown(kTierC), "20:00");
    clock.now = *clock.now + 1;
    Frames(2);
    EXPECT_EQ(TowerCountdown(kTierC), "19:59");

    EXPECT_EQ(Lobby()->RewardAmount->Text(), "250/200");
    Tap(Lobby()->CanTakeReward.Get());
    EXPECT_EQ(testing_support::Held(game::ZrResourceTypes::RedStone), stones + 1);
    EXPECT_EQ(Lobby()->RewardAmount->Text(), "50/200");
    EXPECT_TRUE(Lobby()->CanNotTakeReward->ActiveSelf());
    Frames(2);
    ui::PopupManager* popups = ui::PopupManager::Instance();
    ASSERT_FALSE(popups->Popups().empty());
    auto* confirm = popups->Popups().back()->GetComponent<ui::ConfirmPopup>();
    ASSERT_NE(confirm, nullptr);
    EXPECT_NE(confirm->Message->Text().find(framework::TextManager::Get("WarTowerRewardGain", 1)),
              std::string::npos);
    Tap(Child(*confirm, "Window/OkButton"));
    Seconds(0.5f);
    EXPECT_TRUE(popups->Popups().empty());

    Tap(Child(*Lobby(), "Lobby/ExitButton"));
    Seconds(kChange);
    EXPECT_EQ(ScreenChanger::Current(), ScreenStage::Dungeon);
    EXPECT_FALSE(Lobby()->gameObject()->ActiveSelf());
    EXPECT_TRUE(Menu()->gameObject()->ActiveInHierarchy());
    EXPECT_TRUE(Village()->gameObject()->ActiveInHierarchy());
}

}  // namespace
}  // namespace screenstest
