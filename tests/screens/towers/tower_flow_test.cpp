// The towers as a player reaches them over the main screen of a fresh save, by taps on the real
// widgets: the menu's tower button, the lobby, a battle of the first floor fought to its win, the
// lobby again with the next floor selected, the hard tower's lobby and the way back to the village.

#include <gtest/gtest.h>

#include "game/battle/common/battle_model.h"
#include "game/battle/towers/challenge_tower_battle_model.h"
#include "game/progression/guide_mission_status.h"
#include "game/town/land_status.h"
#include "game/units/hero_store_status.h"
#include "tests/screens/towers/tower_lobby_fixture.h"
#include "tests/support/starting_state.h"

namespace screenstest {
namespace {

using screens::ScreenChanger;
using screens::ScreenStage;
using screens::TrainingTowerViewController;
using Types = game::ZrResourceTypes;

constexpr float kLongestBattle = 120.0f;

TEST_F(TowerLobbyFixture, FromTheMenuTheFirstFloorIsWonThenTheHardLobbyAndBackToTheVillage) {
    Start();
    game::GuideMissionStatus::Instance().CurrentMission.SetValue(12);
    // Two stores' heroes fight beside the captain.
    for (int32_t type : {1, 2}) {
        game::HeroStoreStatus::Instance().Get(type, 0)->m_isOpened.SetValue(1);
        game::LandStatus::AddTower(type);
    }
    testing_support::SetHeld(Types::TowerKey, 12);
    Frames(2);

    Tap(Child(Menu()->gameObject(), "Buttons/Tower"));
    Seconds(kChange);
    TrainingTowerViewController* lobby = Training();
    ASSERT_NE(lobby, nullptr);
    ASSERT_EQ(ScreenChanger::Current(), ScreenStage::ChallengeTower);
    EXPECT_FALSE(Menu()->gameObject()->ActiveInHierarchy());
    EXPECT_EQ(lobby->FloorLabel->Text(), "1 F");

    Tap(Child(lobby->gameObject(), "Group/InfoPanel/Buttons/ChallengeButton"));
    Seconds(kChange);
    game::ChallengeTowerBattleModel& battle = game::BattleModel::Tower();
    ASSERT_TRUE(battle.IsPlaying());
    EXPECT_FALSE(lobby->Group->ActiveSelf());
    ASSERT_TRUE(Until([&battle] { return !battle.IsPlaying(); }, kLongestBattle));
    EXPECT_EQ(game::CommonStatus::Instance().TowerFloor.Value(), 1) << "the first floor is won";
    EXPECT_EQ(testing_support::Held(Types::TowerKey), 7) << "the win spends the keys";

    // The result's way back to the lobby, which now selects the next floor.
    ASSERT_TRUE(ScreenChanger::ExitTowerBattle());
    Seconds(kChange);
    EXPECT_TRUE(lobby->Group->ActiveSelf());
    EXPECT_EQ(lobby->FloorLabel->Text(), "2 F");
    const std::vector<ShownRow> rows = Rows<screens::TrainingTowerCell>(*lobby);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_FALSE(rows[0].white);
    EXPECT_TRUE(rows[1].white && rows[1].selected);
    EXPECT_TRUE(rows[2].white && !rows[2].selected);

    // The hard tower, once open, and back.
    game::CommonStatus::Instance().TowerFloor.SetValue(299);
    Tap(Child(lobby->gameObject(), "Group/InfoPanel/Buttons/ModeButton"));
    Seconds(kChange);
    ASSERT_NE(Hard(), nullptr);
    EXPECT_TRUE(Hard()->gameObject()->ActiveInHierarchy());
    Tap(Child(Hard()->gameObject(), "Group/InfoPanel/Buttons/ModeButton"));
    Seconds(kChange);
    EXPECT_TRUE(lobby->gameObject()->ActiveInHierarchy());

    Tap(Child(lobby->gameObject(), "Group/ExitButton"));
    Seconds(kChange);
    EXPECT_EQ(ScreenChanger::Current(), ScreenStage::Dungeon);
    EXPECT_FALSE(lobby->gameObject()->ActiveSelf());
    EXPECT_TRUE(Menu()->gameObject()->ActiveInHierarchy());
    EXPECT_TRUE(Village()->gameObject()->ActiveInHierarchy());
}

}  // namespace
}  // namespace screenstest
