// The tower lobbies over the main screen of a fresh save: the floor list as it grows, the
// selection, the reward panel, the key counters, the battle options and the buttons' ways out.

#include <gtest/gtest.h>

#include "game/balance/various_model.h"
#include "game/battle/common/battle_model.h"
#include "game/battle/towers/challenge_tower_battle_model.h"
#include "game/battle/towers/hard_tower_battle_model.h"
#include "game/items/rune_status.h"
#include "game/progression/guide_mission_status.h"
#include "tests/screens/towers/tower_lobby_fixture.h"
#include "tests/support/starting_state.h"
#include "ui/units/ask_inventory_popup.h"

namespace screenstest {
namespace {

using screens::HardTowerCell;
using screens::HardTowerViewController;
using screens::ScreenChanger;
using screens::TrainingTowerCell;
using screens::TrainingTowerViewController;
using Types = game::ZrResourceTypes;

// A screen width paired with the number of floor rows a fresh save must list at that width. The
// height stays at 720 in the test, so only the width varies.
struct ScreenCase {
    int width;
    int rows;
};

// Joins the fixture with the parameter interface, so a test body can use the main screen helpers
// and GetParam() together.
class TowerLobbyScreens : public TowerLobbyFixture, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(TowerLobbyScreens, AFreshSaveShowsTheMinimumRowsWithOnlyTheFirstFloorOpen) {
    // The size is set before Start, so the main screen and the lobby both come up at the width
    // under test.
    engine::Screen::SetSize(GetParam().width, 720);
    Start();
    Change(&ScreenChanger::EnterTower);
    TrainingTowerViewController* lobby = Training();
    ASSERT_NE(lobby, nullptr);
    ASSERT_TRUE(lobby->gameObject()->ActiveInHierarchy());
    EXPECT_EQ(lobby->Title->Text(), "Challenge Tower (Normal)");
    EXPECT_EQ(lobby->TowerGrid->Count(), GetParam().rows);
    const std::vector<ShownRow> rows = Rows<TrainingTowerCell>(*lobby);
    ASSERT_EQ(static_cast<int>(rows.size()), GetParam().rows);
    for (const ShownRow& row : rows) {
        // The list runs top first, so the lowest floor sits in the last row. With 3 rows, index 0
        // reads 3 - 0 = "3F" and index 2 reads "1F", the one row that is white and selected.
        const bool bottom = row.index == GetParam().rows - 1;
        EXPECT_EQ(row.floor, std::to_string(GetParam().rows - row.index) + "F");
        EXPECT_EQ(row.white, bottom) << row.floor;
        EXPECT_EQ(row.selected, bottom) << row.floor;
    }
    EXPECT_EQ(lobby->FloorLabel->Text(), "1 F");
    EXPECT_EQ(lobby->ClearRewardTitle->Text(), "First clear reward");

    // A grey row takes no touch.
    lobby->TowerGrid->IterateAction<TrainingTowerCell>([this](TrainingTowerCell& cell) {
        // Index 0 is the top row and so the highest floor listed, which is still grey on a fresh
        // save.
        if (cell.Bound() != nullptr && cell.Bound()->Index() == 0) {
            Tap(cell.gameObject());
        }
    });
    // SelectedFloor counts from zero while the label counts from one, so 0 here and "1 F" below
    // are the same floor.
    EXPECT_EQ(TrainingTowerViewController::SelectedFloor(), 0);
    EXPECT_TRUE(Rows<TrainingTowerCell>(*lobby).back().selected);
    EXPECT_EQ(lobby->FloorLabel->Text(), "1 F");
}

INSTANTIATE_TEST_SUITE_P(WideAndNarrow, TowerLobbyScreens,
                         ::testing::Values(ScreenCase{1280, 3}, ScreenCase{960, 4}));

TEST_F(TowerLobbyFixture, FloorsClearedBetweenVisitsAppendRowsAndEveryFloorNumberShifts) {
    Start();
    Change(&ScreenChanger::EnterTower);
    TrainingTowerViewController* lobby = Training();
    ASSERT_NE(lobby, nullptr);
    ASSERT_EQ(lobby->TowerGrid->Count(), 3);
    // Kept as an identity, not a value: the later comparison shows that the first row still uses
    // the very same data object, although its text has moved from "3F" to "6F".
    const ui::IReuseCellData* firstRow = nullptr;
    lobby->TowerGrid->IterateAction<TrainingTowerCell>([&firstRow](TrainingTowerCell& cell) {
        if (cell.Bound() != nullptr && cell.Bound()->Index() == 0) {
            firstRow = cell.Bound();
        }
    });
    // The lobby is left before the save changes, because the growth under test is the one that
    // happens on the next entry.
    Change(&ScreenChanger::ExitTower);

    game::CommonStatus& status = game::CommonStatus::Instance();
    // Five cleared floors make zero-based floor 5 the next one to fight. It is shown as "6 F", so
    // the list needs 6 rows, three more than before.
    status.TowerFloor.SetValue(5);
    status.TowerLastClearFloor.SetValue(5);
    Change(&ScreenChanger::EnterTower);
    ASSERT_EQ(lobby->TowerGrid->Count(), 6);
    EXPECT_EQ(lobby->TowerGrid->GetCellData(0), firstRow) << "the rows already there stay";
    const std::vector<ShownRow> rows = Rows<TrainingTowerCell>(*lobby);
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows.front().floor, "6F");
    EXPECT_TRUE(rows.front().selected);
    EXPECT_EQ(rows.back().floor, "1F");
    for (const ShownRow& row : rows) {
        // Five rows are white because they are cleared, and the sixth because it is the floor now
        // open.
        EXPECT_TRUE(row.white) << row.floor;
    }
    EXPECT_EQ(lobby->FloorLabel->Text(), "6 F");
    EXPECT_EQ(lobby->ClearRewardTitle->Text(), "First clear reward");

    // A cleared floor shows its repeat reward.
    lobby->TowerGrid->IterateAction<TrainingTowerCell>([this](TrainingTowerCell& cell) {
        // Row index 3 of 6 is floor 6 - 3 = "3F", zero-based floor 2. That is below the saved 5,
        // so it counts as cleared.
        if (cell.Bound() != nullptr && cell.Bound()->Index() == 3) {
            Tap(cell.gameObject());
        }
    });
    EXPECT_EQ(TrainingTowerViewController::SelectedFloor(), 2);
    EXPECT_EQ(lobby->FloorLabel->Text(), "3 F");
    EXPECT_EQ(lobby->ClearRewardTitle->Text(), "Repeat reward");
    EXPECT_TRUE(lobby->ClearRewardSoul->ActiveSelf());
    EXPECT_FALSE(lobby->ClearRewardGem->ActiveSelf());

    // The same reach again appends nothing; the saved floor is selected again.
    Change(&ScreenChanger::ExitTower);
    // The floor tapped during the last visit is not kept: entering selects from the saved progress
    // again, so the label goes from "3 F" back to "6 F".
    Change(&ScreenChanger::EnterTower);
    EXPECT_EQ(lobby->TowerGrid->Count(), 6);
    EXPECT_EQ(lobby->FloorLabel->Text(), "6 F");
}

TEST(HardTowerKeyCounter, ShowsTheTimeToTheNextKeyOnlyWhileOneGrows) {
    // The arguments are keys held, capacity and seconds left: 299 s is 4 minutes and 59 seconds.
    // Zero seconds drops the bracket, whether or not the keys are full.
    EXPECT_EQ(HardTowerViewController::KeyCounter(3, 5, 299), "3/5 (04:59)");
    EXPECT_EQ(HardTowerViewController::KeyCounter(3, 5, 0), "3/5");
    EXPECT_EQ(HardTowerViewController::KeyCounter(5, 5, 0), "5/5");
    // Minutes do not roll over into hours, so 3600 s reads as 60:00.
    EXPECT_EQ(HardTowerViewController::KeyCounter(0, 5, 3600), "0/5 (60:00)");
    EXPECT_EQ(screens::TowerLobbyBase::HeldOfCapacity(1234, 20000), "1,234/20,000");
}

TEST_F(TowerLobbyFixture, TheHardLobbyCountsItsKeysAgainstTheServerClock) {
    Start();
    game::CommonStatus& status = game::CommonStatus::Instance();
    // Progress counts from zero, so 299 stands for floor 300, the one the refusal message names as
    // opening hard mode.
    status.TowerFloor.SetValue(299);
    const int64_t capacity = game::VariousModel::GetMaxHardKeyUpgradable()->EffectLong();
    // The capacity comes from the balance data, so the expected texts are built from it. It has to
    // exceed the 3 keys held below, or no key would be growing and the counter would show no time.
    ASSERT_GT(capacity, 3);
    testing_support::SetHeld(Types::HardTowerKey, 3);
    testing_support::SetHeld(Types::BlackGold, 12345);
    // With the clock at 1001, one second of the key's growth has passed. The expected 04:59 is
    // therefore what remains of 300 seconds.
    status.HardTowerKeyGenTime.SetValue(1000);
    std::optional<int64_t> clock = 1001;
    // The clock is captured by reference, so the later reset and assignment reach the model
    // without setting a new clock.
    game::HardTowerModel::SetServerClock([&clock] { return clock; });

    Change(&ScreenChanger::EnterTower);
    Tap(Child(Training()->gameObject(), "Group/InfoPanel/Buttons/ModeButton"));
    Seconds(kChange);
    HardTowerViewController* lobby = Hard();
    ASSERT_NE(lobby, nullptr);
    ASSERT_TRUE(lobby->gameObject()->ActiveInHierarchy());
    EXPECT_FALSE(Training()->gameObject()->ActiveSelf());
    EXPECT_EQ(lobby->Title->Text(), "Challenge Tower (Hard)");
    EXPECT_TRUE(game::HardTowerModel::WasHardMode());
    const std::string held = "3/" + std::to_string(capacity);
    EXPECT_EQ(lobby->KeyAmount->Text(), held + " (04:59)");
    EXPECT_EQ(lobby->BlackGoldAmount->Text(), "12,345");
    EXPECT_FALSE(lobby->HardMax->ActiveSelf());

    // Without a clock the counter has no time; at capacity neither, and the mark shows.
    clock.reset();
    // The lobby stays open here; a few frames are enough for its counter to pick up the changed
    // clock and keys.
    Frames(3);
    EXPECT_EQ(lobby->KeyAmount->Text(), held);
    testing_support::SetHeld(Types::HardTowerKey, capacity);
    // The clock is back before the full counter is checked, so the missing time can only come from
    // the keys being at capacity.
    clock = 1001;
    Frames(3);
    EXPECT_EQ(lobby->KeyAmount->Text(), std::to_string(capacity) + "/" + std::to_string(capacity));
    EXPECT_TRUE(lobby->HardMax->ActiveSelf());

    Tap(Child(lobby->gameObject(), "Group/InfoPanel/Buttons/ModeButton"));
    Seconds(kChange);
    EXPECT_TRUE(Training()->gameObject()->ActiveInHierarchy());
    EXPECT_FALSE(lobby->gameObject()->ActiveSelf());
    EXPECT_FALSE(game::HardTowerModel::WasHardMode());
    game::HardTowerModel::SetServerClock(nullptr);
}

TEST_F(TowerLobbyFixture, TheChallengeIsRefusedWithoutRoomOrKeysAndTheHardModeBeforeItsFloor) {
    Start();
    Change(&ScreenChanger::EnterTower);
    TrainingTowerViewController* lobby = Training();
    ASSERT_NE(lobby, nullptr);
    engine::GameObject* challenge = Child(lobby->gameObject(), "Group/InfoPanel/Buttons/ChallengeButton");
    // A full rune inventory asks for more space instead of entering.
    const int32_t inventory = game::RuneStatus::Instance().InventorySize.Value();
    // A size of zero makes the inventory full without adding a rune, hence the 0/0 in the prompt.
    // The ten keys set next are enough for a battle, so lack of room is the only reason left to
    // refuse.
    game::RuneStatus::Instance().InventorySize.SetValue(0);
    testing_support::SetHeld(Types::TowerKey, 10);
    Tap(challenge);
    Seconds(kChange);
    ui::AskInventoryPopup* prompt =
        engine::GameObject::Find("AskInventoryPopup") != nullptr
            ? engine::GameObject::Find("AskInventoryPopup")->GetComponent<ui::AskInventoryPopup>()
            : nullptr;
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->Inventory->Text(), "[FF0000]0[-]/0");
    EXPECT_TRUE(lobby->Group->ActiveSelf());
    EXPECT_EQ(testing_support::Held(Types::TowerKey), 10) << "the lobby spends no keys";
    prompt->ClosePopup();
    Seconds(kChange);
    // Room is restored before the keys are cut, so each refusal has a single cause. Four keys are
    // fewer than the five that winning the first floor spends.
    game::RuneStatus::Instance().InventorySize.SetValue(inventory);
    testing_support::SetHeld(Types::TowerKey, 4);
    Tap(challenge);
    Seconds(kChange);
    EXPECT_EQ(ui::ToastPopup::LastMessage(), "Not enough keys.");
    EXPECT_TRUE(lobby->Group->ActiveSelf());
    EXPECT_EQ(testing_support::Held(Types::TowerKey), 4) << "the lobby spends no keys";
    Tap(Child(lobby->gameObject(), "Group/InfoPanel/Buttons/ModeButton"));
    Seconds(kChange);
    EXPECT_EQ(ui::ToastPopup::LastMessage(), "Hard mode opens at Challenge Tower floor 300.");
    // A refused switch does not even create the hard lobby. This holds as a check because nothing
    // earlier in this test opens it.
    EXPECT_EQ(HardTowerViewController::Instance(), nullptr);

    // With the keys the selected floor's battle starts and the lobby's part goes behind it.
    testing_support::SetHeld(Types::TowerKey, 10);
    Tap(challenge);
    Seconds(kChange);
    EXPECT_FALSE(lobby->Group->ActiveSelf());
    EXPECT_EQ(game::BattleModel::Tower().CurrentFloor(), 0);
    // The background has full brightness behind a battle; back in the lobby it is dimmed to
    // kDimmed.
    EXPECT_EQ(lobby->BG->GetColor().r, 1.0f);
}

TEST_F(TowerLobbyFixture, RepeatAndAutoExcludeEachOtherAndAutoGoesOffOnTheLastFloor) {
    Start();
    Change(&ScreenChanger::EnterTower);
    TrainingTowerViewController* lobby = Training();
    ASSERT_NE(lobby, nullptr);
    game::ChallengeTowerBattleModel& battle = game::BattleModel::Tower();
    Tap(lobby->RepeatMode->gameObject());
    EXPECT_TRUE(battle.RepeatMode);
    Tap(lobby->AutoMode->gameObject());
    EXPECT_TRUE(battle.AutoMode);
    // Switching one mode on clears the other in the battle model and also in the lobby's box, so
    // both are checked, in each direction.
    EXPECT_FALSE(battle.RepeatMode);
    EXPECT_FALSE(lobby->RepeatMode->Value());
    Tap(lobby->RepeatMode->gameObject());
    EXPECT_TRUE(battle.RepeatMode);
    EXPECT_FALSE(battle.AutoMode);
    EXPECT_FALSE(lobby->AutoMode->Value());
    // Tapping the mode that is already on turns it off without bringing the other back, so having
    // neither on is a valid state.
    Tap(lobby->RepeatMode->gameObject());
    EXPECT_FALSE(battle.RepeatMode);
    EXPECT_FALSE(battle.AutoMode);
    const bool lowPerformance = battle.LowPerformance();
    Tap(lobby->LowPerformanceMode->gameObject());
    // Compared with the value read before the tap, so the test relies on the switch flipping and
    // not on its starting state.
    EXPECT_NE(battle.LowPerformance(), lowPerformance);

    // The last floor: auto goes off as the challenge goes in; the box follows at the next Show.
    Tap(lobby->AutoMode->gameObject());
    ASSERT_TRUE(battle.AutoMode);
    // Floors count from zero, so the last one is MaxFloor() - 1.
    const int32_t last = game::ChallengeTowerModel::MaxFloor() - 1;
    game::CommonStatus::Instance().TowerFloor.SetValue(last);
    // The lobby is not entered again after the progress jumps, so the floor is selected directly
    // and not by tapping a row.
    TrainingTowerViewController::SelectFloor(last);
    testing_support::SetHeld(Types::TowerKey, 10);
    // Called directly, with no frames run afterwards, so the next two checks see the moment when
    // the model's auto mode is already off and the box still shows it on.
    lobby->OnChallengeButton();
    EXPECT_FALSE(battle.AutoMode);
    EXPECT_TRUE(lobby->AutoMode->Value());
    Seconds(kChange);
    // Given up, as the battle screen's exit question does.
    battle.StopBattle();
    ASSERT_TRUE(ScreenChanger::ExitTowerBattle());
    Seconds(kChange);
    // Returning from the battle shows the lobby again, which brings the box in line with the
    // model.
    EXPECT_FALSE(lobby->AutoMode->Value());
    EXPECT_TRUE(lobby->Group->ActiveSelf());
    EXPECT_NEAR(lobby->BG->GetColor().r, screens::TowerLobbyBase::kDimmed, 1e-6);
}

TEST_F(TowerLobbyFixture, TheMenuButtonOpensTheLobbyAndTheRankHookRunsOnceAtTheNextShow) {
    Start();
    game::GuideMissionStatus::Instance().CurrentMission.SetValue(12);
    Frames(2);
    Tap(Child(Menu()->gameObject(), "Buttons/Tower"));
    Seconds(kChange);
    TrainingTowerViewController* lobby = Training();
    // If the menu button is refused, the last toast in the failure text tells why.
    ASSERT_NE(lobby, nullptr) << ui::ToastPopup::LastMessage();
    EXPECT_TRUE(lobby->gameObject()->ActiveInHierarchy());
    EXPECT_EQ(ScreenChanger::Current(), screens::ScreenStage::ChallengeTower);

    int banners = 0;
    // The hook is set while the lobby is open. It must not run on leaving, must run on the next
    // entry and is then emptied.
    lobby->RankingUpdateAction = [&banners] { ++banners; };
    Change(&ScreenChanger::ExitTower);
    EXPECT_EQ(banners, 0);
    EXPECT_FALSE(lobby->gameObject()->ActiveSelf());
    Change(&ScreenChanger::EnterTower);
    EXPECT_EQ(banners, 1);
    EXPECT_FALSE(lobby->RankingUpdateAction);
    Change(&ScreenChanger::ExitTower);
    Tap(Child(Menu()->gameObject(), "Buttons/Tower"));
    Seconds(kChange);
    // This third entry goes through the menu button instead of the screen changer, and the spent
    // hook stays silent there too.
    EXPECT_EQ(banners, 1);
    // The exit button leads back to the village.
    Tap(Child(lobby->gameObject(), "Group/ExitButton"));
    Seconds(kChange);
    EXPECT_EQ(ScreenChanger::Current(), screens::ScreenStage::Dungeon);
    EXPECT_FALSE(lobby->gameObject()->ActiveSelf());
}

}  // namespace
}  // namespace screenstest
