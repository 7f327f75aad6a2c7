// The first world's map in the main scene, opened from the menu's seam on a server clock the
// test sets: its flags, counter and waiting panel, what a flag answers, and a flag's way into
// its battle.

#include <gtest/gtest.h>

#include <optional>

#include "battleview/worlds/world_battle_view.h"
#include "framework/text/text_manager.h"
#include "game/battle/battle_stage.h"
#include "game/battle/common/battle_model.h"
#include "game/battle/first_world_battle_status.h"
#include "game/battle/world_server_clock.h"
#include "game/battle/worlds/world_battle_model.h"
#include "game/core/resource_types.h"
#include "screens/changer/screen_changer.h"
#include "screens/menu/main_menu_modes.h"
#include "screens/worlds/world_view_controller.h"
#include "tests/screens/main/main_screen_fixture.h"
#include "tests/support/starting_state.h"
#include "ui/popup/toast_popup.h"
#include "ui/popup/yes_or_no_popup.h"

namespace {

using screens::WorldViewController;

class WorldMapTest : public screenstest::MainScreenFixture {
protected:
    void SetUp() override {
        game::WorldServerClock::Set([this] { return serverSecond; });
        ASSERT_NO_FATAL_FAILURE(Start());
        screens::MainMenuModes::Instance().enterWorldMap();
        ASSERT_TRUE(Until([] { return !screens::ScreenChanger::Instance()->IsChanging(); }));
        ASSERT_NE(WorldViewController::Instance(), nullptr);
    }
    void TearDown() override {
        World().GiveUp();
        World().CleanUp();
        game::BattleModel::CurrentStage = game::BattleStage::Dungeon;
        game::WorldServerClock::Set(nullptr);
    }
    static game::WorldBattleModel& World() { return game::BattleModel::World(); }
    static WorldViewController& Map() { return *WorldViewController::Instance(); }
    static screens::WorldFlag& Flag(int32_t stage) { return *Map().Flags->Of(stage); }

    static constexpr int64_t kMorning = 1798534800;
    std::optional<int64_t> serverSecond = kMorning;
};

TEST_F(WorldMapTest, NothingClearedShowsEveryFlagOpenTheCounterAtZeroAndNoWaitingPanel) {
    const int32_t stages = World().LastStage();
    ASSERT_GT(stages, 1);
    EXPECT_TRUE(Map().gameObject()->ActiveInHierarchy());
    EXPECT_EQ(Map().ClearedStages->Text(), "0/" + std::to_string(stages));
    EXPECT_FALSE(Map().NeedMoreTimePanel->ActiveSelf());
    ASSERT_EQ(Map().Flags->Flags.size(), static_cast<size_t>(stages));
    EXPECT_EQ(Flag(1).Label->Text(), "2");
}

TEST_F(WorldMapTest, AFlagAsksAndEntersItsBattleAndAnswersAClearedStageAndTheWaitWithToasts) {
    Tap(Flag(0).FlagImage->gameObject());
    ui::YesOrNoPopup* question = ui::YesOrNoPopup::Instance();
    ASSERT_NE(question, nullptr);
    question->OnTouchYes();
    ASSERT_TRUE(Until([] { return !screens::ScreenChanger::Instance()->IsChanging(); }));
    EXPECT_TRUE(World().IsPlaying);
    EXPECT_FALSE(Map().WorldMap->ActiveSelf());
    EXPECT_TRUE(battleview::WorldBattleViewController::Of(game::WorldMap::First)->gameObject()->ActiveSelf());
    World().GiveUp();

    // A first clear just now: the flag turns, the panel counts from the limit, the others wait.
    game::FirstWorldBattleStatus& status = game::FirstWorldBattleStatus::Instance();
    status.SetCleared(0);
    status.LastClearTime.SetValue(kMorning);
    Map().Show();
    EXPECT_EQ(Flag(0).FlagImage->transform()->LocalScale().x, screens::WorldFlag::kClearedScale);
    ASSERT_TRUE(Map().NeedMoreTimePanel->ActiveSelf());
    EXPECT_EQ(Map().NeedTime->Text(), "20:00");
    Flag(0).OnTouch();
    EXPECT_EQ(ui::ToastPopup::LastMessage(), framework::TextManager::Get("AlreadyClearedStage"));
    Flag(1).OnTouch();
    EXPECT_EQ(ui::ToastPopup::LastMessage(), framework::TextManager::Get("TryABitLater"));

    // Without a clock: no time, and still no challenge.
    serverSecond.reset();
    Map().UpdateWaitingTime();
    EXPECT_FALSE(Map().NeedMoreTimePanel->ActiveSelf());
    ui::ToastPopup::ForceClose();
    Flag(2).OnTouch();
    EXPECT_EQ(ui::ToastPopup::LastMessage(), framework::TextManager::Get("TryABitLater"));
}

TEST_F(WorldMapTest, ASlotAtItsCapShowsRedMaxAFullBarAndTakeWhichPaysAndRestartsTheHour) {
    constexpr int32_t kKeys = 2;
    game::FirstWorldBattleReward& slot = game::FirstWorldBattleStatus::Instance().GetRewardInfo(kKeys);
    slot.AmountPerDay.SetValue(24'000);
    slot.RewardStartTime.SetValue(game::WorldServerClock::TicksOfSecond(kMorning));
    slot.CurrentStock.SetValue(slot.MaxStock.Value() * game::FirstWorldBattleReward::RewardMult);
    const int64_t held = testing_support::Held(game::ZrResourceTypes::TowerKey);
    Map().Show();
    screens::WorldBattleRewardView& view = *Map().RewardViews[kKeys];
    EXPECT_EQ(view.StockAmount->Text(), "[FF0000]MAX[-]/" + std::to_string(slot.MaxStock.Value()));
    EXPECT_EQ(view.AmountADay->Text(), "24/Day");
    EXPECT_EQ(view.Progress->transform()->LocalScale().x, 1.0f);
    EXPECT_TRUE(view.TakeButton->ActiveSelf());
    EXPECT_FALSE(view.CanNotTakeButton->ActiveSelf());

    view.OnTouchTake();
    EXPECT_EQ(testing_support::Held(game::ZrResourceTypes::TowerKey), held + slot.MaxStock.Value());
    EXPECT_EQ(ui::ToastPopup::LastMessage(), framework::TextManager::Get("RewardTakenCompleted"));
    EXPECT_FALSE(view.TakeButton->ActiveSelf());
    EXPECT_TRUE(view.CanNotTakeButton->ActiveSelf());
    EXPECT_EQ(slot.RewardStartTime.Value(), game::WorldServerClock::TicksOfSecond(kMorning));
    EXPECT_EQ(view.Progress->transform()->LocalScale().x, 0.0f) << "the hour starts again on the hour";
}

}  // namespace
