// The towers as a player reaches them over the main screen of a fresh save, by taps on the real
// widgets: the menu's tower button, the lobby, a battle of the first floor fought to its win, the
// result revealed, the floor repeated once from the result's switch, the lobby again, the hard
// tower's lobby and the way back to the village.

#include <gtest/gtest.h>

#include "battleview/towers/tower_battle_result.h"
#include "battleview/towers/tower_battle_view.h"
#include "framework/text/text_manager.h"
#include "game/battle/common/battle_model.h"
#include "game/battle/towers/challenge_tower_battle_model.h"
#include "game/progression/guide_mission_status.h"
#include "game/town/land_status.h"
#include "game/units/hero_store_status.h"
#include "tests/screens/towers/tower_lobby_fixture.h"
#include "tests/support/starting_state.h"

namespace screenstest {
namespace {

using battleview::TrainingTowerBattleResult;
using screens::ScreenChanger;
using screens::ScreenStage;
using screens::TrainingTowerViewController;
using Types = game::ZrResourceTypes;

constexpr float kLongestBattle = 120.0f;
// The reveal takes 2 s; the countdown 5 s.
constexpr float kReveal = 3.0f;
constexpr float kCountdown = battleview::TowerBattleResult::kCountdownSeconds;

battleview::TrainingTowerBattleResult& Result() {
    return *dynamic_cast<battleview::TrainingTowerBattleResult*>(
        battleview::TowerBattleViewController::Of(game::TowerMode::Challenge)->Result.Get());
}

TEST_F(TowerLobbyFixture, FromTheMenuTheFirstFloorIsWonAndRepeatedOnceThenTheHardLobbyAndTheVillage) {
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

    Tap(lobby->RepeatMode->gameObject());
    ASSERT_TRUE(game::BattleModel::Tower().RepeatMode);
    Tap(Child(lobby->gameObject(), "Group/InfoPanel/Buttons/ChallengeButton"));
    Seconds(kChange);
    game::ChallengeTowerBattleModel& battle = game::BattleModel::Tower();
    ASSERT_TRUE(battle.IsPlaying());
    EXPECT_FALSE(lobby->Group->ActiveSelf());
    ASSERT_TRUE(Until([&battle] { return !battle.IsPlaying(); }, kLongestBattle));
    EXPECT_EQ(game::CommonStatus::Instance().TowerFloor.Value(), 1) << "the first floor is won";
    EXPECT_EQ(testing_support::Held(Types::TowerKey), 7) << "the win spends the keys";

    // The result reveals itself part by part; with repeat switched on in the lobby it counts down
    // and enters the same floor again, once: the second win leaves too few keys for a third, so
    // the model turns the switch off.
    TrainingTowerBattleResult& result = Result();
    EXPECT_TRUE(result.WinTitle->ActiveSelf());
    EXPECT_FALSE(result.Bottom->ActiveSelf());
    ASSERT_TRUE(Until([&result] { return result.Bottom->ActiveInHierarchy(); }, kReveal));
    EXPECT_TRUE(result.RepeatMode->Value());
    EXPECT_TRUE(result.WillDoAutoMode());
    ASSERT_TRUE(Until([&battle] { return battle.IsPlaying(); }, kCountdown + kChange));
    EXPECT_EQ(battle.CurrentFloor(), 0);
    ASSERT_TRUE(Until([&battle] { return !battle.IsPlaying(); }, kLongestBattle));
    EXPECT_EQ(testing_support::Held(Types::TowerKey), 2);
    ASSERT_TRUE(Until([&result] { return result.Bottom->ActiveInHierarchy(); }, kReveal));
    EXPECT_FALSE(battle.RepeatMode) << "too few keys for another try";
    EXPECT_EQ(result.RepeatMode->Label->Text(), framework::TextManager::Get("RepeatModeTitle") + " (-)");
    Seconds(kCountdown + 1.0f);
    EXPECT_FALSE(battle.IsPlaying()) << "nothing re-enters with both switches off";

    // The take button leads back to the lobby, which selects the floor the repeat won.
    Tap(Child(result.gameObject(), "Bottom/TakeButton"));
    Seconds(kChange);
    EXPECT_TRUE(lobby->Group->ActiveSelf());
    EXPECT_EQ(lobby->FloorLabel->Text(), "1 F");
    const std::vector<ShownRow> rows = Rows<screens::TrainingTowerCell>(*lobby);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_FALSE(rows[0].white);
    EXPECT_TRUE(rows[1].white && !rows[1].selected);
    EXPECT_TRUE(rows[2].white && rows[2].selected);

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
