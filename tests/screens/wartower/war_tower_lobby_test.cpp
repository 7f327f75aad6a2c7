// The war-tower lobby over the main screen of a save at dungeon floor 300: the towers' two floor
// slots, their countdowns and the entrance panel's on a stand-in server clock, the powder bar and
// its conversion, and the panel's challenge and closing.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "framework/text/text_manager.h"
#include "framework/util/util.h"
#include "game/core/zr_resource.h"
#include "game/progression/guide_mission_status.h"
#include "screens/changer/mode_screens.h"
#include "tests/screens/wartower/war_tower_lobby_fixture.h"
#include "tests/support/expected_errors.h"
#include "tests/support/starting_state.h"
#include "ui/popup/confirm_popup.h"
#include "ui/popup/popup_manager.h"
#include "ui/popup/toast_popup.h"

namespace screenstest {
namespace {

using framework::TextManager;
using game::WarTowerModel;
using screens::WarTowerTowerEntrancePanel;
using screens::WarTowerTowerView;

// Tells a greyed label from a lit one by its green channel alone, with 0.6 as the border: white
// has 1.0 and counts as lit.
bool Grey(const engine::Ref<engine::Label>& label) {
    return label->GetColor().g < 0.6f;
}

// Labels count floors from 1 and the model from 0. With three floors cleared, the first slot
// offers index 2 as "3 F" again and the second index 3 as "4 F". With none cleared there is no
// last floor to repeat, so the slots show the first two floors and the second stays shut until the
// first is won.
TEST_F(WarTowerLobbyFixture, EachTowerOffersItsLastClearedAndItsNextFloorAndAFinishedTierItsLastAgain) {
    ASSERT_NO_FATAL_FAILURE(StartAtFloor300());
    const int32_t floors = WarTowerModel::GetMaxFloor(kTierC);
    // The third case clears three floors and expects a fourth to be open, so the table must hold
    // more than three; otherwise that case would be the finished one.
    ASSERT_GT(floors, 3);
    struct Case {
        const char* name;
        int32_t cleared;
        std::string first, second;
        const char* title;
        bool secondOpen;
    };
    // In the finished case the second label names a floor one past the table, and its slot must be
    // grey and closed.
    const std::vector<Case> cases = {
        {"fresh", 0, "1 F", "2 F", "ChallengeRaid", false},
        {"floor 0 cleared", 1, "1 F", "2 F", "ChallengeAgain", true},
        {"floor 2 cleared", 3, "3 F", "4 F", "ChallengeAgain", true},
        {"finished", floors, std::to_string(floors) + " F", std::to_string(floors + 1) + " F",
         "ChallengeAgain", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The progress is written before the lobby is entered, so the towers pick it up on entry.
        SetCleared(kTierC, c.cleared);
        ASSERT_NO_FATAL_FAILURE(EnterLobby());
        WarTowerTowerView& tower = Tower(kTierC);
        EXPECT_EQ(tower.FloorLabel1->Text(), c.first);
        EXPECT_EQ(tower.FloorLabel2->Text(), c.second);
        EXPECT_EQ(tower.FloorTitle1->Text(), TextManager::Get(c.title));
        EXPECT_EQ(tower.Floor2Collider->Enabled(), c.secondOpen);
        EXPECT_EQ(Grey(tower.FloorLabel2), !c.secondOpen);
        EXPECT_EQ(Grey(tower.FloorTitle2), !c.secondOpen);

        // A tap on the grey slot opens nothing; the first slot opens its floor.
        Tap(tower.FloorImage2->gameObject());
        EXPECT_EQ(Panel().gameObject()->ActiveSelf(), c.secondOpen);
        // Where the second slot was open, the panel is already up for that floor, and this tap has
        // to switch it to the first one.
        Tap(tower.FloorImage1->gameObject());
        ASSERT_TRUE(Panel().IsShowing());
        EXPECT_EQ(Panel().Tier(), kTierC);
        EXPECT_EQ(Panel().Floor(), tower.Floors()[0]);
        EXPECT_EQ(Panel().Title->Text(), c.first);
        game::WarTowerDataRow* row = WarTowerModel::Instance().GetData(kTierC, tower.Floors()[0]);
        // Only in the fresh case is the first slot's floor uncleared, so only there is the
        // first-clear reward still to be had. The reward for trying is shown in every case.
        const std::string clear =
            c.cleared == 0 ? framework::Util::ToAmountString(row->ClearReward.Value()) : std::string("0");
        EXPECT_EQ(Panel().ClearReward->Text(), clear) << "the first-clear reward is gone once cleared";
        EXPECT_EQ(Panel().TryReward->Text(), framework::Util::ToAmountString(row->TryReward.Value()));
        // The panel is still open when the lobby is left. The finished case expects no panel after
        // its tap on the grey slot, so leaving and entering again must have closed it.
        ASSERT_TRUE(screens::ScreenChanger::ExitWarTowerLobby());
        Seconds(kChange);
    }
    // Tier indices run from 0 for C to 4 for SS; an index just outside either end gives an empty
    // name.
    EXPECT_EQ(WarTowerTowerEntrancePanel::GetTier(kTierC), "C");
    EXPECT_EQ(WarTowerTowerEntrancePanel::GetTier(4), "SS");
    EXPECT_EQ(WarTowerTowerEntrancePanel::GetTier(5), "");
    EXPECT_EQ(WarTowerTowerEntrancePanel::GetTier(-1), "");
}

TEST_F(WarTowerLobbyFixture, TheMenuButtonOpensTheLobbyOfAMainSceneLoadedByName) {
    // The lobby is hidden before the loaded scene wakes; it is in the changes all the same.
    loadByName = true;
    // The flag above is set first because the scene is loaded inside this call.
    ASSERT_NO_FATAL_FAILURE(StartAtFloor300());
    game::GuideMissionStatus::Instance().CurrentMission.SetValue(12);
    // The test takes the player's way through the menu and not the fixture's EnterLobby, so the
    // button's own link to the lobby is covered.
    Tap(Child(*Menu(), "Buttons/WarTower"));
    Seconds(kChange);
    EXPECT_EQ(screens::ScreenChanger::Current(), screens::ScreenStage::WarTower);
    ASSERT_NE(Lobby(), nullptr);
    EXPECT_TRUE(Lobby()->gameObject()->ActiveInHierarchy());
}

TEST_F(WarTowerLobbyFixture, APanelForAFloorPastTheTableOpensNothingAndIsLogged) {
    ASSERT_NO_FATAL_FAILURE(StartAtFloor300());
    ASSERT_NO_FATAL_FAILURE(EnterLobby());
    {
        // The expected error is confined to this block, so it covers the one call and not the
        // checks after it.
        testing_support::ExpectedErrors expected{"war tower: no floor"};
        // Floors count from 0, so the maximum itself is the first index with no row in the table.
        Lobby()->ShowEntrancePanel(kTierC, WarTowerModel::GetMaxFloor(kTierC));
    }
    EXPECT_FALSE(Panel().gameObject()->ActiveSelf());
    EXPECT_FALSE(Panel().IsShowing());
}

TEST_F(WarTowerLobbyFixture, CountdownsReadTheCoolDownOrTheNextLocalDayAndHideWithoutOneOrWithoutAClock) {
    ASSERT_NO_FATAL_FAILURE(StartAtFloor300());
    // 20:00 UTC: four hours to the next local day.
    clock.now = game::testing_clock::Utc(2026, 8, 12, 20);
    struct Case {
        const char* name;
        int32_t plays;
        int64_t secondsAgo;
        bool clock;
        std::optional<std::string> tower;
        std::string title, tries;
    };
    const std::string remain4 = TextManager::Get("WarTowerRemainCount", 4);
    // One second after a play, 1199 seconds remain, shown as 19:59; at exactly 1200 the countdown
    // is gone. After five plays the cool-down from an hour ago no longer matters, and the tower
    // counts the four hours from 20:00 to midnight, with an hours part added. Without a clock the
    // panel reports no tries at all.
    const std::vector<Case> cases = {
        {"tries, no cool-down", 0, 0, true, std::nullopt, TextManager::Get("ChallengeRaid"),
         TextManager::Get("WarTowerRemainCount", 5)},
        {"tries, 1199 s of cool-down", 1, 1, true, "19:59", "19:59", remain4},
        {"cool-down over", 1, 1200, true, std::nullopt, TextManager::Get("ChallengeRaid"), remain4},
        {"no tries left", 5, 3600, true, "04:00:00", TextManager::Get("WarTowerInit"), "[000000]04:00:00[-]"},
        {"no clock", 1, 1, false, std::nullopt, TextManager::Get("WarTowerInit"),
         TextManager::Get("WarTowerRemainCount", 0)},
    };
    // Kept aside because the last case empties the clock, and the part after the loop needs the
    // same time again.
    const int64_t now = *clock.now;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clock.now = now;
        // For a tier not played, passing the full time as the age makes the last play time now -
        // now = 0.
        SetPlayed(kTierC, c.plays, c.plays > 0 ? c.secondsAgo : now);
        if (!c.clock) {
            // The clock is taken away only after SetPlayed, which reads both the day and the time
            // from it.
            clock.now.reset();
        }
        ASSERT_NO_FATAL_FAILURE(EnterLobby());
        EXPECT_EQ(TowerCountdown(kTierC), c.tower);
        Tap(Tower(kTierC).FloorImage1->gameObject());
        ASSERT_TRUE(Panel().IsShowing());
        // The button is read after one full countdown step, so its texts must also hold once the
        // countdown has ticked.
        Seconds(WarTowerTowerEntrancePanel::kCountdownStep);
        EXPECT_EQ(Panel().ButtonTitle->Text(), c.title);
        EXPECT_EQ(Panel().ButtonTryCount->Text(), c.tries);
        ASSERT_TRUE(screens::ScreenChanger::ExitWarTowerLobby());
        Seconds(kChange);
    }

    // The tower counts on while the lobby shows, and so does the panel's button.
    clock.now = now;
    SetPlayed(kTierC, 1, 0);
    ASSERT_NO_FATAL_FAILURE(EnterLobby());
    EXPECT_EQ(TowerCountdown(kTierC), "20:00");
    Tap(Tower(kTierC).FloorImage1->gameObject());
    // The clock jumps 61 seconds with the panel left open: 1200 - 61 = 1139 seconds, or 18:59.
    // Tower and button both have to catch up by themselves within the half second that follows.
    clock.now = now + 61;
    Seconds(0.5f);
    EXPECT_EQ(TowerCountdown(kTierC), "18:59");
    EXPECT_EQ(Panel().ButtonTitle->Text(), "18:59");
}

// A measure is 200 powder. 450 gives 450 / 200 = 2 whole stones, and the remaining 50 stay as
// powder, a quarter of the next measure.
TEST_F(WarTowerLobbyFixture, PowderOfTwoMeasuresAndAHalfFillsTheBarAndTurnsIntoTwoRedStones) {
    ASSERT_NO_FATAL_FAILURE(StartAtFloor300());
    Status().RedStonePowder.SetValue(450);
    // The stones already held are noted, so the checks compare gains and do not rely on the save
    // starting with none.
    const int64_t stones = testing_support::Held(game::ZrResourceTypes::RedStone);
    ASSERT_NO_FATAL_FAILURE(EnterLobby());
    screens::WarTowerTowerViewController& lobby = *Lobby();
    // The powder is 2.25 measures, but the bar stops at its full width; the label still shows the
    // whole amount.
    EXPECT_FLOAT_EQ(lobby.RewardProgress->transform()->LocalScale().x, 1.0f);
    EXPECT_EQ(lobby.RewardAmount->Text(), "450/200");
    EXPECT_TRUE(lobby.CanTakeReward->ActiveSelf());
    EXPECT_FALSE(lobby.CanNotTakeReward->ActiveSelf());

    Tap(lobby.CanTakeReward.Get());
    EXPECT_EQ(testing_support::Held(game::ZrResourceTypes::RedStone), stones + 2);
    EXPECT_EQ(Status().RedStonePowder.Value(), 50);
    EXPECT_FLOAT_EQ(lobby.RewardProgress->transform()->LocalScale().x, 0.25f);
    EXPECT_EQ(lobby.RewardAmount->Text(), "50/200");
    EXPECT_FALSE(lobby.CanTakeReward->ActiveSelf());
    EXPECT_TRUE(lobby.CanNotTakeReward->ActiveSelf());
    Frames(2);
    ASSERT_FALSE(ui::PopupManager::Instance()->Popups().empty());
    auto* confirm = ui::PopupManager::Instance()->Popups().back()->GetComponent<ui::ConfirmPopup>();
    ASSERT_NE(confirm, nullptr);
    EXPECT_NE(confirm->Message->Text().find(TextManager::Get("WarTowerRewardGain", 2)), std::string::npos);

    // Below a measure the conversion earns nothing and says 0.
    lobby.OnTouchTakeReward();
    EXPECT_EQ(testing_support::Held(game::ZrResourceTypes::RedStone), stones + 2);
    EXPECT_EQ(Status().RedStonePowder.Value(), 50);
    Frames(2);
    // The first popup was not dismissed, so the newest one is fetched again from the end of the
    // list; the old pointer would still show the message for two stones.
    confirm = ui::PopupManager::Instance()->Popups().back()->GetComponent<ui::ConfirmPopup>();
    ASSERT_NE(confirm, nullptr);
    EXPECT_NE(confirm->Message->Text().find(TextManager::Get("WarTowerRewardGain", 0)), std::string::npos);
}

// The three conditions are taken one at a time, with the others met where it matters, so a refusal
// can be put down to one cause. Entries are counted at the hook that opens a battle view.
TEST_F(WarTowerLobbyFixture, TheChallengeNeedsAnEntryHeroATryAndNoCoolDownAndEntersOnce) {
    ASSERT_NO_FATAL_FAILURE(StartAtFloor300());
    int entries = 0;
    // Declared after the counter, so the handles are destroyed before the variable that the hook
    // writes to by reference.
    framework::HookHandles counting;
    counting += screens::ModeScreens::Instance().enterBattleView.Install([&entries](screens::ModeView view) {
        if (view == screens::ModeView::WarTower) {
            ++entries;
        }
    });
    ASSERT_NO_FATAL_FAILURE(EnterLobby());
    engine::GameObject* challenge = Child(Panel(), "ChallengeButton");

    // A fresh save has no tier-B hero. The panel grows in before its button is tapped.
    Tap(Tower(kTierB).FloorImage1->gameObject());
    Seconds(kChange);
    ASSERT_TRUE(Panel().IsShowing());
    EXPECT_EQ(Panel().HeroCount(), 0);
    EXPECT_EQ(Panel().EntryHeros->Text(),
              "[000000]" + TextManager::Get("WarTowerEntryHeros", {std::string("B"), 0}));
    // Tries remain for tier B, so the refusal below can only come from the missing hero.
    ASSERT_GT(WarTowerModel::RemainCount(kTierB), 0);
    Tap(challenge);
    EXPECT_EQ(ui::ToastPopup::LastMessage(), TextManager::Get("WarTowerNoHero"));
    Seconds(kChange);
    EXPECT_EQ(entries, 0);

    // Tier C cooling down: nothing.
    SetPlayed(kTierC, 1, 10);
    // The panel is still open for tier B; the tap has to turn it over to tier C, as the next check
    // confirms.
    Tap(Tower(kTierC).FloorImage1->gameObject());
    ASSERT_EQ(Panel().Tier(), kTierC);
    // Tier C has a hero to enter with and four tries left, so the cool-down, with 1190 of its 1200
    // seconds to go, is the only thing in the way.
    EXPECT_GT(Panel().HeroCount(), 0);
    Tap(challenge);
    Seconds(kChange);
    EXPECT_EQ(entries, 0);
    EXPECT_EQ(screens::ScreenChanger::Current(), screens::ScreenStage::WarTower);

    // Cool-down over: a double tap enters one battle, and the lobby's group goes behind it.
    clock.now = *clock.now + 1200;
    Tap(challenge);
    // No time passes between the two taps, so the second arrives while the first one's change of
    // screen is still under way and must not start another battle.
    Tap(challenge);
    Seconds(kChange);
    EXPECT_EQ(entries, 1);
    EXPECT_TRUE(game::BattleModel::WarTower().IsPlaying());
    EXPECT_FALSE(Lobby()->Lobby->ActiveSelf());
    // Only the inner group is hidden during the battle. The lobby's own object stays active, so
    // the screen is still there to return to.
    EXPECT_TRUE(Lobby()->gameObject()->ActiveSelf());
}

// Closing takes time: the panel stops counting as showing at once, while its object is switched
// off later. Showing it again in between must cancel that late switch-off.
TEST_F(WarTowerLobbyFixture, APanelShownAgainWhileItClosesStaysOpenAndItsSwitchIsTheModels) {
    ASSERT_NO_FATAL_FAILURE(StartAtFloor300());
    ASSERT_NO_FATAL_FAILURE(EnterLobby());
    Tap(Tower(kTierC).FloorImage1->gameObject());
    Seconds(1.0f);
    Panel().Close();
    EXPECT_FALSE(Panel().IsShowing());
    Frame();
    // The panel covers the towers in the middle; the tower's touch asks the lobby so.
    Lobby()->ShowEntrancePanel(kTierB, 0);
    // The wait is long enough for the earlier close to have finished, so a switch-off left pending
    // would be seen here.
    Seconds(1.0f);
    EXPECT_TRUE(Panel().gameObject()->ActiveSelf());
    EXPECT_TRUE(Panel().IsShowing());
    EXPECT_EQ(Panel().Tier(), kTierB);

    // The panel's switch is the model's.
    ASSERT_FALSE(WarTowerModel::Instance().LowPerformance());
    EXPECT_FALSE(Panel().LowPerformanceMode->Value());
    // The switch is tapped twice: the first tap shows that it reaches the model, the second puts
    // the shared model back to where it started.
    Tap(Panel().LowPerformanceMode->gameObject());
    EXPECT_TRUE(WarTowerModel::Instance().LowPerformance());
    Tap(Panel().LowPerformanceMode->gameObject());
    EXPECT_FALSE(WarTowerModel::Instance().LowPerformance());

    Tap(Child(Panel(), "CloseButton"));
    // A close that nothing interrupts is given the same second, and this time the object must end
    // up switched off.
    Seconds(1.0f);
    EXPECT_FALSE(Panel().gameObject()->ActiveSelf());
}

}  // namespace
}  // namespace screenstest
