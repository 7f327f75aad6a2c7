// The first world's map in the main scene, opened from the menu's seam on a server clock the
// test sets: its flags, counter and waiting panel, what a flag answers, and a flag's way into
// its battle.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battleview/effects/reward_throw.h"
#include "battleview/worlds/world_battle_result.h"
#include "battleview/worlds/world_battle_view.h"
#include "engine/core/time.h"
#include "engine/text/format.h"
#include "engine/ui/input.h"
#include "engine/ui/ui_camera.h"
#include "framework/text/text_manager.h"
#include "game/battle/battle_stage.h"
#include "game/battle/common/battle_model.h"
#include "game/battle/dungeon/dungeon_hide_reward_model.h"
#include "game/battle/first_world_battle_status.h"
#include "game/battle/hero.h"
#include "game/battle/unit.h"
#include "game/battle/world_server_clock.h"
#include "game/battle/worlds/world_battle_model.h"
#include "game/core/resource_types.h"
#include "screens/changer/screen_changer.h"
#include "screens/dungeon/dungeon_hide_reward_view.h"
#include "screens/menu/main_menu_modes.h"
#include "screens/worlds/world_view_controller.h"
#include "tests/screens/main/main_screen_fixture.h"
#include "tests/support/starting_state.h"
#include "ui/popup/toast_popup.h"
#include "ui/popup/yes_or_no_popup.h"
#include "ui/root/screen_changes.h"

namespace {

using screens::WorldViewController;

// Each test opens the first world's map in a freshly started main scene. Tests move time by
// assigning serverSecond and reach saved progress through the status singletons. The battle model
// is static and outlives the scene, so TearDown has to end any battle a test leaves running.
class WorldMapTest : public screenstest::MainScreenFixture {
protected:
    void SetUp() override {
        // Set before Start so the scene already starts on the test's time. The lambda reads the
        // member at each call, so assigning serverSecond later takes effect without another Set.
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
        // The clock's lambda holds this fixture's pointer, so it must be removed before the
        // fixture is destroyed.
        game::WorldServerClock::Set(nullptr);
    }
    static game::WorldBattleModel& World() { return game::BattleModel::World(); }
    static WorldViewController& Map() { return *WorldViewController::Instance(); }
    // Stages count from zero. The result of Of is dereferenced unchecked, so the stage must have a
    // flag on the map.
    static screens::WorldFlag& Flag(int32_t stage) { return *Map().Flags->Of(stage); }

    // The flag's question answered yes, then the fade into its battle.
    void Challenge(int32_t stage) {
        Tap(Flag(stage).FlagImage->gameObject());
        ui::YesOrNoPopup* question = ui::YesOrNoPopup::Instance();
        ASSERT_NE(question, nullptr);
        question->OnTouchYes();
        ASSERT_TRUE(Until([] { return !screens::ScreenChanger::Instance()->IsChanging(); }));
        // A failed ASSERT here returns from this helper only, so callers wrap it in
        // ASSERT_NO_FATAL_FAILURE to stop the test as well.
        ASSERT_TRUE(World().IsPlaying);
    }
    // Every unit of the side falls; the battle ends on its result panel, whose OK leads back.
    void Defeat(bool heroes) {
        // Each pass hits every living unit of the side once. Passes repeat because one hit need
        // not fell a unit, whatever its damage, and the bound of ten keeps a side that will not
        // fall from looping forever.
        for (int hits = 0; hits < 10 && !(heroes ? World().AliveHeros() : World().AliveEnemies()).empty();
             ++hits) {
            // A copy of the list, so units that fall during the pass cannot disturb the iteration,
            // and its shared pointers keep them alive until the pass ends.
            const game::WorldBattleCore::Units side = heroes ? World().AliveHeros() : World().AliveEnemies();
            for (const std::shared_ptr<game::Unit>& unit : side) {
                World().AttackTarget(unit->MaxHP() * 10 + 1, false, *unit, game::PetAttackType::None);
            }
        }
        battleview::WorldBattleResult* result =
            battleview::WorldBattleViewController::Of(game::WorldMap::First)->Result.Get();
        ASSERT_TRUE(Until([result] { return result->gameObject()->ActiveInHierarchy(); }));
        result->OnTouchOk();
        ASSERT_TRUE(Until([] { return !screens::ScreenChanger::Instance()->IsChanging(); }));
        ASSERT_TRUE(Map().WorldMap->ActiveSelf());
    }
    static engine::Vector3 Offset() { return Map().WorldMapScrollView->transform()->LocalPosition(); }
    // A finger pressed on the map, moved by (dx, dy) screen pixels in steps, and lifted.
    void DragMap(float dx, float dy) {
        const engine::PointF start{640, 360};
        // Each step gets its own frame, so the scroll view sees a gradual drag and not one jump.
        // With dx = -400 the finger moves 50 pixels a step, from x = 640 to 240.
        constexpr int kSteps = 8;
        engine::Input::InjectTouch(0, start, engine::TouchPhase::Began);
        Frame();
        for (int step = 1; step <= kSteps; ++step) {
            const float part = static_cast<float>(step) / kSteps;
            engine::Input::InjectTouch(0, {start.x + dx * part, start.y + dy * part},
                                       engine::TouchPhase::Moved);
            Frame();
        }
        // Lifted at the point of the last move, so the release adds no travel of its own.
        engine::Input::InjectTouch(0, {start.x + dx, start.y + dy}, engine::TouchPhase::Ended);
        Frame();
    }

    // A whole number of hours in seconds (499593 * 3600). Waits and slot times in the tests are
    // counted from it.
    static constexpr int64_t kMorning = 1798534800;
    // An empty value stands for a server clock that has no time to give.
    std::optional<int64_t> serverSecond = kMorning;
};

TEST_F(WorldMapTest, NothingClearedShowsEveryFlagOpenTheCounterAtZeroAndNoWaitingPanel) {
    const int32_t stages = World().LastStage();
    // Stage 1 is dereferenced below, so the map needs at least two stages.
    ASSERT_GT(stages, 1);
    EXPECT_TRUE(Map().gameObject()->ActiveInHierarchy());
    EXPECT_EQ(Map().ClearedStages->Text(), "0/" + std::to_string(stages));
    EXPECT_FALSE(Map().NeedMoreTimePanel->ActiveSelf());
    ASSERT_EQ(Map().Flags->Flags.size(), static_cast<size_t>(stages));
    // Labels count from one while stages count from zero: stage 1 reads "2".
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
    // Leaves the battle without its result panel. The clear is then written straight into the
    // status, and Show makes the map read it.
    World().GiveUp();

    // A first clear just now: the flag turns, the panel counts from the limit, the others wait.
    game::FirstWorldBattleStatus& status = game::FirstWorldBattleStatus::Instance();
    status.SetCleared(0);
    // This time is in seconds, unlike a slot's RewardStartTime, which is in ticks.
    status.LastClearTime.SetValue(kMorning);
    Map().Show();
    EXPECT_EQ(Flag(0).FlagImage->transform()->LocalScale().x, screens::WorldFlag::kClearedScale);
    ASSERT_TRUE(Map().NeedMoreTimePanel->ActiveSelf());
    // The clear happened at the clock's own second, so nothing has elapsed and the full twenty
    // minutes remain.
    EXPECT_EQ(Map().NeedTime->Text(), "20:00");
    // Stage 0 is cleared and the wait is running too; the toast shows that the cleared check wins
    // over the wait.
    Flag(0).OnTouch();
    EXPECT_EQ(ui::ToastPopup::LastMessage(), framework::TextManager::Get("AlreadyClearedStage"));
    Flag(1).OnTouch();
    EXPECT_EQ(ui::ToastPopup::LastMessage(), framework::TextManager::Get("TryABitLater"));

    // Without a clock: no time, and still no challenge.
    serverSecond.reset();
    // Called directly, so the panel follows the lost clock without waiting for a frame.
    Map().UpdateWaitingTime();
    // A hidden panel does not mean that stages are open: without a time the wait cannot be shown,
    // yet the touch below is still refused.
    EXPECT_FALSE(Map().NeedMoreTimePanel->ActiveSelf());
    ui::ToastPopup::ForceClose();
    Flag(2).OnTouch();
    EXPECT_EQ(ui::ToastPopup::LastMessage(), framework::TextManager::Get("TryABitLater"));
}

TEST_F(WorldMapTest, ASlotAtItsCapShowsRedMaxAFullBarAndTakeWhichPaysAndRestartsTheHour) {
    constexpr int32_t kKeys = 2;
    game::FirstWorldBattleReward& slot = game::FirstWorldBattleStatus::Instance().GetRewardInfo(kKeys);
    // Kept in thousandths: 24'000 is shown as "24/Day", which is one unit an hour.
    slot.AmountPerDay.SetValue(24'000);
    slot.RewardStartTime.SetValue(game::WorldServerClock::TicksOfSecond(kMorning));
    // Stock is stored multiplied by RewardMult, while MaxStock is in whole units, so the cap has
    // to be scaled before it is stored.
    slot.CurrentStock.SetValue(slot.MaxStock.Value() * game::FirstWorldBattleReward::RewardMult);
    const int64_t held = testing_support::Held(game::ZrResourceTypes::TowerKey);
    Map().Show();
    screens::WorldBattleRewardView& view = *Map().RewardViews[kKeys];
    // Text() returns the colour tags along with the words, so they belong to the expected string.
    EXPECT_EQ(view.StockAmount->Text(), "[FF0000]MAX[-]/" + std::to_string(slot.MaxStock.Value()));
    EXPECT_EQ(view.AmountADay->Text(), "24/Day");
    // The start time equals the clock, so the hour's own progress would be zero. The bar is full
    // because the slot is at its cap; after the take it drops to 0.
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

TEST_F(WorldMapTest, AFirstClearCountsDownFromTheLimitAndALossStartsNoWait) {
    const int64_t cleared = game::FirstWorldBattleStatus::Instance().ClearCount.Value();
    ASSERT_NO_FATAL_FAILURE(Challenge(0));
    // The heroes fall, so this is a loss. Stage 0 stays uncleared and no wait starts, which is why
    // the same flag can be challenged again at once.
    ASSERT_NO_FATAL_FAILURE(Defeat(true));
    EXPECT_FALSE(Map().NeedMoreTimePanel->ActiveSelf());
    EXPECT_FALSE(game::FirstWorldBattleStatus::Instance().IsCleared(0));

    ASSERT_NO_FATAL_FAILURE(Challenge(0));
    ASSERT_NO_FATAL_FAILURE(Defeat(false));
    EXPECT_TRUE(game::FirstWorldBattleStatus::Instance().IsCleared(0));
    // The rewards fly over the map once it shows: one icon for each slot the stage raised.
    size_t raised = 0;
    for (const auto& reward : World().GetStageData(0)->Rewards) {
        raised += reward.Value() > 0 ? 1 : 0;
    }
    // Without a raised slot the icon count below would compare zero with zero and prove nothing.
    ASSERT_GT(raised, 0u);
    Seconds(0.25f);
    EXPECT_EQ(Map().UI->GetComponentsInChildren<battleview::GemThrow>().size(), raised);
    EXPECT_EQ(Map().ClearedStages->Text(), engine::Format("{0}/{1}", cleared + 1, World().LastStage()));
    EXPECT_EQ(Flag(0).FlagImage->SpriteName(), screens::WorldFlag::kClearedSprite);
    ASSERT_TRUE(Map().NeedMoreTimePanel->ActiveSelf());
    EXPECT_EQ(Map().NeedTime->Text(), "20:00");
    // The test's clock stands still while frames run, so time moves only here: 1200 - 61 = 1139
    // seconds, which is 18:59.
    serverSecond = kMorning + 61;
    Frames(2);
    EXPECT_EQ(Map().NeedTime->Text(), "18:59");
    Flag(1).OnTouch();
    EXPECT_EQ(ui::ToastPopup::LastMessage(), framework::TextManager::Get("TryABitLater"));
}

TEST_F(WorldMapTest, SlotZerosToastNamesTheHeroWhosePiecesCameAndTheAmount) {
    constexpr int32_t kPieces = 0;
    constexpr auto kFirstPiece = static_cast<int32_t>(game::ZrResourceTypes::HeroPieceStart);
    constexpr auto kPieceEnd = static_cast<int32_t>(game::ZrResourceTypes::HeroPieceEnd);
    game::FirstWorldBattleReward& slot = game::FirstWorldBattleStatus::Instance().GetRewardInfo(kPieces);
    slot.AmountPerDay.SetValue(24'000);
    slot.RewardStartTime.SetValue(game::WorldServerClock::TicksOfSecond(kMorning));
    slot.CurrentStock.SetValue(3 * game::FirstWorldBattleReward::RewardMult);
    // Which hero's pieces the slot pays is not known beforehand, so every piece type is recorded
    // first and the one that grew is looked up afterwards. Index 0 holds kFirstPiece, and
    // kPieceEnd is excluded.
    std::vector<int64_t> before;
    for (int32_t type = kFirstPiece; type < kPieceEnd; ++type) {
        before.push_back(testing_support::Held(static_cast<game::ZrResourceTypes>(type)));
    }
    Map().Show();
    Map().RewardViews[kPieces]->OnTouchTake();

    int32_t grown = -1;
    for (int32_t type = kFirstPiece; type < kPieceEnd; ++type) {
        const int64_t held = testing_support::Held(static_cast<game::ZrResourceTypes>(type));
        const int64_t was = before[static_cast<size_t>(type - kFirstPiece)];
        // Any type that changed must have grown by exactly the three units in stock. If none
        // changed, grown stays -1 and the check after the loop stops the test.
        if (held != was) {
            EXPECT_EQ(held, was + 3);
            grown = type;
        }
    }
    ASSERT_GE(grown, 0) << "no hero's pieces came";
    const std::shared_ptr<game::Hero> hero =
        game::ZrResource(static_cast<game::ZrResourceTypes>(grown), 1).ToHero();
    ASSERT_NE(hero, nullptr);
    // An empty name would be found in any message, which would make the last check pass for
    // nothing.
    ASSERT_FALSE(hero->Name().empty());
    EXPECT_EQ(ui::ToastPopup::LastMessage(),
              framework::TextManager::Get("ExchangeResult1", {hero->Name(), 3}));
    EXPECT_NE(ui::ToastPopup::LastMessage().find(hero->Name()), std::string::npos);
}

TEST_F(WorldMapTest, WithoutAClockASlotAccruesNothingWhereTheClockBringsTheHoursGoneBy) {
    constexpr int32_t kFame = 1;
    constexpr int64_t kTwoHours = 2 * 3600;
    struct Case {
        bool clock;
        const char* stock;
    };
    // Both cases use the same status singleton, so each one sets the slot's rate, stock and start
    // time anew.
    for (const Case& run : {Case{false, "0/"}, Case{true, "2/"}}) {
        SCOPED_TRACE(run.clock ? "with a clock" : "without a clock");
        game::FirstWorldBattleReward& slot = game::FirstWorldBattleStatus::Instance().GetRewardInfo(kFame);
        slot.AmountPerDay.SetValue(24'000);
        slot.CurrentStock.SetValue(0);
        // At 24 units a day, two hours bring two units, hence "2/" with a clock. Without one the
        // stock stays at "0/" and there is nothing to take.
        slot.RewardStartTime.SetValue(game::WorldServerClock::TicksOfSecond(kMorning - kTwoHours));
        serverSecond = run.clock ? std::optional<int64_t>(kMorning) : std::nullopt;
        Map().Show();
        Frames(3);
        screens::WorldBattleRewardView& view = *Map().RewardViews[kFame];
        // rfind with position 0 matches only at the start of the text, so this compares the stock
        // and leaves the maximum after the slash open.
        EXPECT_EQ(view.StockAmount->Text().rfind(run.stock, 0), 0u) << view.StockAmount->Text();
        EXPECT_EQ(view.TakeButton->ActiveSelf(), run.clock);
        EXPECT_FALSE(Map().NeedMoreTimePanel->ActiveSelf());
    }
}

TEST_F(WorldMapTest, ADragShowsTheMiniMapUntilTheMapRestsAndTheOffsetSurvivesLeavingAndARestart) {
    screens::WorldMiniMap& mini = *Map().MiniMap;
    EXPECT_FALSE(mini.IsShowing());
    ASSERT_NO_FATAL_FAILURE(DragMap(-400.0f, 200.0f));
    EXPECT_TRUE(mini.IsShowing());
    // The map glides on after the finger lifts, so its offset is final only once the momentum is
    // zero.
    ASSERT_TRUE(Until([] { return Map().WorldMapScrollView->CurrentMomentum().Magnitude() == 0.0f; }));
    const engine::Vector3 moved = Offset();
    EXPECT_LT(moved.x, -300.0f) << "the map follows the finger to the left";
    EXPECT_LT(moved.y, -150.0f) << "and down (screen y grows downwards)";
    // The rectangle marks the visible part: a whole map 3.2 screens wide shows a fifth of the
    // 256-unit mini map, placed against the offset.
    EXPECT_EQ(mini.MinimapRect->Width(), 80);
    // The mini map is a sixteenth of the map's scale (128 / 2048), with the sign turned: an offset
    // of -400 puts the rectangle at +25, since a map pushed left shows more of its right side.
    EXPECT_NEAR(mini.MinimapRect->transform()->LocalPosition().x, -moved.x / 2048.0f * 128.0f, 0.5f);
    // Taken when the map comes to rest, to check that the mini map lingers at least a quarter of a
    // second after that.
    const double rest = engine::Time::RealtimeSinceStartup();
    ASSERT_TRUE(Until([&mini] { return !mini.IsShowing(); }));
    EXPECT_GE(engine::Time::RealtimeSinceStartup() - rest, 0.25);
    EXPECT_EQ(game::FirstWorldBattleStatus::Instance().MapPosition[0], moved.x);

    ASSERT_TRUE(ui::ScreenChanges::Instance().exitWorldSubjugationLobby());
    ASSERT_TRUE(Until([] { return !screens::ScreenChanger::Instance()->IsChanging(); }));
    ASSERT_NO_FATAL_FAILURE(Restart());
    screens::MainMenuModes::Instance().enterWorldMap();
    ASSERT_TRUE(Until([] { return !screens::ScreenChanger::Instance()->IsChanging(); }));
    // Compared exactly: the offset must come back from the save unrounded.
    EXPECT_EQ(Offset().x, moved.x);
    EXPECT_EQ(Offset().y, moved.y);
    EXPECT_TRUE(Flag(0).gameObject()->ActiveInHierarchy());
}

TEST_F(WorldMapTest, TheMenuFoldsAwayAndBackAndTheFlipButtonTurnsWithIt) {
    engine::GameObject* button = Map().FlipButton.Get();
    const float shown = Map().RewardViews[0]->transform()->Position().x;
    struct Step {
        bool showing;
        float turn;
    };
    // The order matters: the first tap folds the menu away and the second brings it back, each
    // starting from the state the other left.
    for (const Step& step : {Step{false, 180.0f}, Step{true, 0.0f}}) {
        Tap(button);
        EXPECT_FALSE(button->ActiveSelf()) << "hidden while the menu slides";
        EXPECT_EQ(Map().MenuShowing(), step.showing);
        Seconds(0.5f);
        EXPECT_TRUE(button->ActiveSelf());
        EXPECT_EQ(button->transform()->LocalEulerAngles().y, step.turn);
        const float x = Map().RewardViews[0]->transform()->Position().x;
        // A view's x tells whether the menu really moved: it must differ from the start when
        // folded and match it exactly when back.
        EXPECT_EQ(x == shown, step.showing) << x;
    }
}

}  // namespace

TEST_F(WorldMapTest, TheDungeonsRewardBannerStaysUnderTheMap) {
    game::DungeonHideRewardModel::HasReward = true;
    screens::DungeonHideRewardView::Show();
    for (int frame = 0; frame < 30; ++frame) {
        Frame();
    }
    // Switched off before the first ASSERT, so a failure below cannot leave this static flag on
    // for later tests.
    game::DungeonHideRewardModel::HasReward = false;
    screens::DungeonHideRewardView* banner = screens::DungeonHideRewardView::Instance();
    ASSERT_NE(banner, nullptr);
    // The banner must be active here; otherwise the touch check below would pass merely because
    // nothing was there to touch.
    ASSERT_TRUE(banner->Panel->ActiveInHierarchy());
    engine::Transform* close = banner->Panel->transform()->Find("CloseButton");
    ASSERT_NE(close, nullptr);
    EXPECT_NE(engine::UICamera::TapObject(close->gameObject()), close->gameObject())
        << "the map lies over the banner and takes its touches";
    // Closed by a direct call, because a tap would land on the map lying over the button.
    banner->OnTouchClose();
}
