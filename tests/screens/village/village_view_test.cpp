// The village over a loaded game: the store strip's geometry through the village port, editing
// stopping time until it completes, the macro block's countdown, the captain house's revive
// timer and the walkers drawn in the strip.

#include <gtest/gtest.h>

#include "battleview/units/hero_unit_view.h"
#include "engine/ui/input.h"
#include "framework/hooks/hook_handle.h"
#include "game/battle/common/battle_model.h"
#include "game/battle/dungeon/dungeon_battle_model.h"
#include "game/battle/hero.h"
#include "game/core/common_status.h"
#include "game/core/zr_resource.h"
#include "game/ports/village_port.h"
#include "game/town/land_status.h"
#include "game/units/captain_model.h"
#include "game/units/captain_status.h"
#include "game/units/hero_store_status.h"
#include "screens/changer/screen_changer.h"
#include "screens/village/captain_house.h"
#include "screens/village/hero_store_list.h"
#include "screens/village/landscape_view.h"
#include "tests/screens/main/main_screen_fixture.h"

namespace {

using screens::VillageViewController;
using States = VillageViewController::States;

// The tests here drive one loaded game through the shared main-screen fixture. They write game
// state straight into the status singletons, push it to the screen through the village port or a
// view controller's own call, and read the widgets back. A status written by hand is followed by
// the call that refreshes the view, such as UpdateAllCellData or UpdateTimer, before the widgets
// are read. Several values they touch are static, among them the time scale and the captain's
// revive length, so tests that change these set them back at their end.
class VillageViewTest : public screenstest::MainScreenFixture {};

// The strip is as wide as thirteen stores need even though five stand on it. Slots are 222 apart
// starting at 761, so the last one, slot 12, lies at 761 + 12 * 222 = 3425.
TEST_F(VillageViewTest, StoresStandAtTheirSpotsOnAStripSizedForThirteen) {
    Start();
    game::LandStatus::Instance().m_stores = {0, 3, 5, 7, 9};
    screens::HeroStoreViewController* stores = screens::HeroStoreViewController::Instance();
    ASSERT_NE(stores, nullptr);
    stores->UpdateAllCellData();
    EXPECT_EQ(stores->ItemCount(), 5);
    EXPECT_EQ(screens::LandscapeView::Instance()->Road->Width(), 3986);
    const engine::Vector3 first = game::VillagePort::Current().GetPosition(0);
    EXPECT_FLOAT_EQ(first.x, 761.0f);
    EXPECT_FLOAT_EQ(first.y, -434.0f);
    EXPECT_FLOAT_EQ(stores->PositionOfSlot(12).x, 3425.0f);
    // GetPosition takes a store's type, while PositionOfSlot takes a place on the strip. Type 5 is
    // the third entry of the list, index 2, so it stands at 761 + 444 = 1205 and not where slot 5
    // would be.
    EXPECT_FLOAT_EQ(stores->GetPosition(5).x, 761.0f + 2 * 222.0f);
    // The walkers' layer is the strip's scroll space.
    EXPECT_EQ(game::VillagePort::Current().StoreLayer(), stores->ScrollView->transform()->Find("Walkers"));
}

TEST_F(VillageViewTest, TheMouseWheelOverTheStoresScrollsTheStripAndALockedStripStays) {
    Start();
    // All thirteen places are filled, so the strip has later stores to scroll to.
    game::LandStatus::Instance().m_stores = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    screens::HeroStoreViewController* stores = screens::HeroStoreViewController::Instance();
    ASSERT_NE(stores, nullptr);
    stores->UpdateAllCellData();
    // The strip gets a few frames after the refill before its resting position is read as the
    // reference for the scroll.
    Frames(10);
    engine::Transform* strip = stores->ScrollView->transform();
    const float start = strip->LocalPosition().x;
    // The mouse rests over a store (a release there moves it), and the wheel turns three notches
    // away from the player: the strip moves on toward its later stores.
    engine::Input::InjectTouch(0, {640.0f, 150.0f}, engine::TouchPhase::Ended);
    // Going on to later stores shifts the strip left, so its local x has to fall. The check below
    // sets a least distance and not an exact one.
    engine::Input::InjectScroll(3.0f);
    Frames(30);
    const float moved = strip->LocalPosition().x;
    EXPECT_LT(moved, start - 100.0f) << "three notches move the strip well over a store's width";

    stores->ScrollView->scrollLock = true;
    // The wheel turns the other way here. The strip has just come from that side and has room to
    // go back, so only the lock can hold it still, not the end of its range.
    engine::Input::InjectScroll(-3.0f);
    Frames(30);
    EXPECT_FLOAT_EQ(strip->LocalPosition().x, moved) << "a locked strip stays";
    stores->ScrollView->scrollLock = false;
}

// Three state changes in a row, the last a repeat, must not lose the running time scale: a single
// tap on the menu's button has to bring it from 0 back to 1.
TEST_F(VillageViewTest, EditingStopsTimeUntilTheMenuCompletesItAndARepeatedStateChangesNothing) {
    Start();
    VillageViewController* village = Village();
    village->SetState(States::PlaceFrontDecoration);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    EXPECT_TRUE(Menu()->IsEditing);
    EXPECT_TRUE(Menu()->EditComplete->ActiveSelf());

    // Time stands still for the walkers too.
    Frame();
    // The delta is worked out as a frame runs, so it is read after one has passed under the
    // stopped scale.
    EXPECT_EQ(engine::Time::DeltaTime(), 0.0f);

    village->SetState(States::EditBackDecoration);
    village->SetState(States::EditBackDecoration);
    EXPECT_EQ(village->State(), States::EditBackDecoration);
    // The tap is handled while the time scale is still 0, so the button must not depend on game
    // time to respond.
    Tap(Menu()->EditComplete.Get());
    EXPECT_EQ(village->State(), States::Play);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(Menu()->IsEditing);
    EXPECT_FALSE(Menu()->EditComplete->ActiveSelf());
}

// A cell shows the editing state in four ways: the store's alpha, its collider, its arrow and its
// touch box. Placing a front decoration leaves the stores visible but not tappable, while the back
// and sky states hide them with alpha 0.
TEST_F(VillageViewTest, StoreCellsFollowTheEditingStateOfTheVillage) {
    Start();
    game::LandStatus::Instance().m_stores = {0, 1, 2, 3};
    screens::HeroStoreViewController* stores = screens::HeroStoreViewController::Instance();
    stores->UpdateAllCellData();
    // The store picked first while rearranging: land position 2.
    framework::HookHandle picked =
        screens::StoreRearranging::Instance().workingIndex.Install([] { return 2; });
    // The expectations hold for stores other than the picked one. For EditHeroStores, types 0, 1
    // and 3 are tappable and marked, and type 2 is neither, though it stays visible.
    struct Case {
        States state;
        float storeAlpha;
        bool tappable;  // the stores other than the picked one
        bool marked;
    } cases[] = {{States::Play, 1.0f, true, false},
                 {States::PlaceFrontDecoration, 1.0f, false, false},
                 {States::PlaceBackDecoration, 0.0f, false, false},
                 {States::SellSkyDecoration, 0.0f, false, false},
                 {States::EditHeroStores, 1.0f, true, true}};
    for (const Case& run : cases) {
        SCOPED_TRACE(static_cast<int>(run.state));
        // The states follow each other without a return to Play, so changes from one editing state
        // to another are covered too. No frame runs before the checks: the cells must be up to
        // date when SetState returns.
        Village()->SetState(run.state);
        for (int32_t type = 0; type < 4; ++type) {
            screens::HeroStoreCell* cell = stores->CellOf(type);
            ASSERT_NE(cell, nullptr) << type;
            // The hook answers with a land position, and comparing it with the type works because
            // the list is {0, 1, 2, 3}, where both are the same number. The hook stays installed
            // in the other states, where its answer must have no effect.
            const bool picked = run.state == States::EditHeroStores && type == 2;
            EXPECT_FLOAT_EQ(cell->StoreImage->Alpha(), run.storeAlpha);
            EXPECT_EQ(cell->StoreCollider->Enabled(), run.tappable && !picked);
            EXPECT_EQ(cell->Arrow->ActiveSelf(), run.marked && !picked);
            EXPECT_EQ(cell->TouchBox->ActiveSelf(), run.marked && !picked);
        }
    }
    // Leaving the editing states restores the time scale, which is shared by the whole process.
    Village()->SetState(States::Play);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST_F(VillageViewTest, TheUpgradeMarkerShowsWhenAnOpenedHeroOfTheStoreHasPiecesForItsNextStep) {
    Start();
    game::LandStatus::Instance().m_stores = {0, 4};
    screens::HeroStoreViewController* stores = screens::HeroStoreViewController::Instance();
    stores->UpdateAllCellData();
    screens::HeroStoreCell* cell = stores->CellOf(4);
    ASSERT_NE(cell, nullptr);
    // The marker is off at first, so its later appearance comes from the changes made below.
    EXPECT_FALSE(cell->CanReinforce->ActiveSelf());
    // Store 4's tier-A hero opened, its tier-C hero not; pieces enough for any step.
    game::HeroStoreStatus::Instance().Get(4, 0)->m_isOpened.SetValue(0);
    // The second argument is the tier counted up from C: 0 is the tier-C hero, left closed, and 2
    // the tier-A hero, opened. One opened hero with enough pieces is enough for the store's
    // marker. Both flags are set before the pieces are earned, because earning sets off the check
    // that reads them.
    game::HeroStoreStatus::Instance().Get(4, 2)->m_isOpened.SetValue(1);
    game::ZrResource::Earn(game::ZrResource::PieceType(4, 2), 1000000);
    EXPECT_TRUE(cell->CanReinforce->ActiveSelf()) << "earning pieces re-checks the markers";
    // Not while the village is edited.
    Village()->SetState(States::PlaceSkyDecoration);
    EXPECT_FALSE(cell->CanReinforce->ActiveSelf());
    Village()->SetState(States::Play);
    // The pieces are still held, so the marker has to return with Play alone, without another
    // earning to trigger it.
    EXPECT_TRUE(cell->CanReinforce->ActiveSelf());
}

// The controller's static IsActive is what this test reads; it must follow the dungeon's switch
// both ways at once, with no frame in between.
TEST_F(VillageViewTest, BehindAnotherScreenTheWalkersStopAndComeBackWithTheDungeon) {
    Start();
    screens::ScreenChanger::SetDungeonActive(false);
    EXPECT_FALSE(VillageViewController::IsActive());
    screens::ScreenChanger::SetDungeonActive(true);
    EXPECT_TRUE(VillageViewController::IsActive());
}

TEST_F(VillageViewTest, TheMacroBlockCoversTheVillageWithItsCountdown) {
    Start();
    game::CommonStatus::Instance().MacroBlockedDuration.SetValue(90.9f);
    game::VillagePort::Current().SetMacroBlockVisible(true);
    // Game time has to run during the next frame, in which the countdown's label gets its text.
    engine::Time::SetTimeScale(1.0f);
    Frame();
    EXPECT_TRUE(Village()->MacroBlocked->ActiveSelf());
    // Fractions of a second are dropped: 90.9 becomes 90 whole seconds, one minute and thirty. The
    // exact text is checked on the formatter, while the label only has to hold something, since a
    // running frame has passed.
    EXPECT_EQ(VillageViewController::RemainText(90.9f), "01:30");
    EXPECT_FALSE(Village()->MacroBlockRemainTime->Text().empty());
    game::VillagePort::Current().SetMacroBlockVisible(false);
    EXPECT_FALSE(Village()->MacroBlocked->ActiveSelf());
}

TEST_F(VillageViewTest, TheCaptainHouseGreysAndCountsTheReviveTimeDown) {
    // These two helpers are static and need no scene, so they are checked before Start. The fill
    // is the share of time still left, 75.8 / 120 = 0.632, and the text drops the fraction, 75
    // seconds giving 01:15.
    EXPECT_NEAR(screens::CaptainHouse::TimerFill(75.8f, 120.0f), 0.632f, 0.001f);
    EXPECT_EQ(screens::CaptainHouse::TimerText(75.8f), "01:15");
    Start();
    screens::CaptainHouse* house = screens::CaptainHouse::Instance();
    ASSERT_NE(house, nullptr);
    // Two values share this name: the model's is the full length of a revive, the status's is the
    // time still left. The fill divides the second by the first, so the length must be set before
    // the timer is shown.
    game::CaptainModel::ReviveTime = 120.0f;
    game::CaptainStatus::Instance().ReviveTime.SetValue(75.8f);
    game::VillagePort::Current().SetTimerVisible(true);
    EXPECT_TRUE(house->Timer->ActiveSelf());
    EXPECT_EQ(house->TimerRemainTime->Text(), "01:15");
    game::CaptainStatus::Instance().ReviveTime.SetValue(59.5f);
    // The new remaining time is brought to the widgets by this call, with no frame run in between.
    game::VillagePort::Current().UpdateTimer();
    EXPECT_EQ(house->TimerRemainTime->Text(), "00:59");
    EXPECT_NEAR(house->TimerProgress->fillAmount, 59.5f / 120.0f, 0.001f);
    game::VillagePort::Current().SetTimerVisible(false);
    EXPECT_FALSE(house->Timer->ActiveSelf());
    EXPECT_EQ(house->Image->GetColor(), engine::Color::White());
    // The length is static and outlives the test, so it is cleared to keep 120 from reaching a
    // later one.
    game::CaptainModel::ReviveTime = 0.0f;
}

TEST_F(VillageViewTest, NewHeroesWalkDrawnInTheStripFromTheirStoresTowardsTheDungeon) {
    Start();
    engine::Transform* layer = game::VillagePort::Current().StoreLayer();
    ASSERT_NE(layer, nullptr);
    game::DungeonBattleModel& dungeon = game::BattleModel::Dungeon();
    bool drawn = false;
    // When a hero sets out is not fixed, so the loop runs up to 3600 frames and stops at the first
    // figure it finds. Active figures are looked for and not just children, since a child of the
    // layer may be switched off.
    for (int i = 0; i < 60 * 60 && !drawn; ++i) {
        Frame();
        for (int c = 0; c < layer->ChildCount() && !drawn; ++c) {
            drawn = layer->GetChild(c)->gameObject()->ActiveInHierarchy();
        }
    }
    EXPECT_TRUE(drawn) << "a walker's figure stands in the strip";
    // A hero may be on the village road or already in the dungeon by now, so both are counted
    // together.
    EXPECT_GT(dungeon.Village().Count() + dungeon.InDungeon().size(), 0u);
}

}  // namespace
