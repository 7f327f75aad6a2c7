// The world maps' battle screens in the main scene, entered through the screen changer from a
// fresh save on a server clock the test sets: the screen, its road and units, the give-up
// question, and the second world's result with its repeat countdown into the next village.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "battleview/worlds/world_battle_result.h"
#include "battleview/worlds/world_battle_view.h"
#include "engine/core/time.h"
#include "framework/hooks/hook_handle.h"
#include "framework/text/text_manager.h"
#include "game/battle/battle_stage.h"
#include "game/battle/common/battle_model.h"
#include "game/battle/unit.h"
#include "game/battle/unit_view_port.h"
#include "game/battle/world_server_clock.h"
#include "game/battle/worlds/second_world_battle_model.h"
#include "game/battle/worlds/world_battle_model.h"
#include "game/ports/world_battle_view_port.h"
#include "screens/changer/mode_screens.h"
#include "screens/changer/screen_changer.h"
#include "tests/screens/main/main_screen_fixture.h"
#include "tests/screens/worlds/world_battles_reset.h"
#include "ui/popup/yes_or_no_popup.h"
#include "ui/root/screen_changes.h"

namespace {

using battleview::SecondWorldBattleResult;
using battleview::WorldBattleViewController;
using game::WorldMap;

class WorldBattleScreensTest : public screenstest::MainScreenFixture {
protected:
    void SetUp() override {
        game::WorldServerClock::Set([this] { return serverSecond; });
        ASSERT_NO_FATAL_FAILURE(Start());
    }
    void TearDown() override { worldstest::ResetWorldBattles(); }

    static game::SecondWorldBattleModel& Second() { return game::BattleModel::SecondWorld(); }
    static WorldBattleViewController& View(WorldMap map) { return *WorldBattleViewController::Of(map); }
    static SecondWorldBattleResult& Result() {
        return *dynamic_cast<SecondWorldBattleResult*>(View(WorldMap::Second).Result.Get());
    }
    static bool Changing() { return screens::ScreenChanger::Instance()->IsChanging(); }
    void Settle() {
        ASSERT_TRUE(Until([] { return !Changing(); }));
    }

    // Through the first map, as the player comes, into the stage's or the village's battle.
    void Enter(WorldMap map, int32_t stage) {
        ui::ScreenChanges& changes = ui::ScreenChanges::Instance();
        ASSERT_TRUE(changes.enterWorldSubjugationLobby());
        ASSERT_NO_FATAL_FAILURE(Settle());
        if (map == WorldMap::First) {
            ASSERT_TRUE(changes.enterWorldBattle(stage));
        } else {
            ASSERT_TRUE(changes.firstToSecondWorld());
            ASSERT_NO_FATAL_FAILURE(Settle());
            ASSERT_TRUE(changes.secondWorldBattleEnter(stage));
        }
        ASSERT_NO_FATAL_FAILURE(Settle());
        ASSERT_TRUE(View(map).Model().IsPlaying);
    }
    // The second world's battle stops and its panel shows a win.
    static void WinSecond() {
        Second().GiveUp();
        game::WorldBattleViewPort::Current().ShowResult(WorldMap::Second, true);
    }
    // The retries and exits the panel asks for; each retry answers the next of answers (then true).
    void RecordLeaving(std::vector<bool> answers) {
        retryAnswers = std::move(answers);
        ui::ScreenChanges& changes = ui::ScreenChanges::Instance();
        installed += changes.secondWorldBattleRetry.Install([this](int32_t stage) {
            const bool took = retryAnswers.empty() || retryAnswers.front();
            if (!retryAnswers.empty()) {
                retryAnswers.erase(retryAnswers.begin());
            }
            retries.push_back(stage);
            return took;
        });
        installed += changes.secondWorldBattleExit.Install([this] {
            ++exits;
            return true;
        });
    }
    static std::string Auto(const char* tail) { return framework::TextManager::Get("AutoMode") + tail; }

    std::optional<int64_t> serverSecond = 1798534800;
    std::vector<bool> retryAnswers;
    std::vector<int32_t> retries;
    int exits = 0;
    framework::HookHandles installed;
};

TEST_F(WorldBattleScreensTest, AFirstWorldBattleShowsItsScreenRoadAndUnitsAndAsksBeforeGivingUp) {
    ASSERT_NO_FATAL_FAILURE(Enter(WorldMap::First, 0));
    WorldBattleViewController& view = View(WorldMap::First);
    EXPECT_TRUE(view.gameObject()->ActiveSelf());
    EXPECT_FALSE(view.Result->gameObject()->ActiveSelf());
    EXPECT_FALSE(View(WorldMap::Second).gameObject()->ActiveSelf());
    const std::string road = view.RoadImage->SpriteName();
    ASSERT_EQ(road.rfind("road_", 0), 0u) << road;
    EXPECT_LE(std::stoi(road.substr(5)), 20) << road;
    EXPECT_LE(view.MountainImage->transform()->LocalPosition().x, 0.0f);
    // Every unit stands in the battle area its formations are laid out in.
    const engine::Transform* area = view.HeroPositionGuide->Parent();
    size_t units = 0;
    for (const auto& list : {view.Model().AliveHeros(), view.Model().AliveEnemies()}) {
        for (const auto& unit : list) {
            ASSERT_TRUE(unit->View());
            EXPECT_EQ(unit->View()->Parent(), area);
            ++units;
        }
    }
    EXPECT_GT(units, 1u);

    Tap(view.transform()->Find("ExitButton")->gameObject());
    ui::YesOrNoPopup* first = ui::YesOrNoPopup::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    view.OnTouchExit();
    EXPECT_EQ(ui::YesOrNoPopup::Instance(), first) << "one question at a time";
    first->ClosePopup();
    Frames(30);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_TRUE(view.Model().IsPlaying);
    view.OnTouchExit();
    ASSERT_NE(ui::YesOrNoPopup::Instance(), nullptr);
    ui::YesOrNoPopup::Instance()->OnTouchYes();
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(view.Model().IsPlaying);
    ASSERT_NO_FATAL_FAILURE(Settle());
    EXPECT_FALSE(view.gameObject()->ActiveSelf());
}

TEST_F(WorldBattleScreensTest,
       AVillageShowsItsNumberBossAndRepeatSwitchAndAWinWithoutANextVillageOffersNone) {
    ASSERT_NO_FATAL_FAILURE(Enter(WorldMap::Second, 0));
    WorldBattleViewController& view = View(WorldMap::Second);
    EXPECT_EQ(view.CurrentStage->Text(), framework::TextManager::Get("Stage", 1));
    const std::string road = view.RoadImage->SpriteName();
    EXPECT_GE(std::stoi(road.substr(5)), 21) << road;
    ASSERT_TRUE(Second().Boss());
    EXPECT_EQ(Second().Boss()->View()->Position(), view.BossPosition->LocalPosition());
    ASSERT_TRUE(view.RepeatMode->gameObject()->ActiveSelf());
    EXPECT_FALSE(view.RepeatMode->Value());
    view.RepeatMode->Touch();
    EXPECT_TRUE(Second().RepeatMode);

    // No clock: no later village can be entered.
    serverSecond.reset();
    WinSecond();
    EXPECT_TRUE(Result().gameObject()->ActiveSelf());
    EXPECT_TRUE(Result().WinTitle->ActiveSelf());
    EXPECT_EQ(Result().ResultLabel->Text(), framework::TextManager::Get("WorldBattleSucceed"));
    EXPECT_FALSE(view.RepeatMode->gameObject()->ActiveSelf());
    EXPECT_FALSE(Result().RepeatModePanel->ActiveSelf());
    EXPECT_FALSE(Second().RepeatMode);
}

TEST_F(WorldBattleScreensTest, RepeatCountsDownDropsTheThrowAndEntersTheNextVillageOnceAfterARefusal) {
    ASSERT_NO_FATAL_FAILURE(Enter(WorldMap::Second, 0));
    RecordLeaving({false});
    bool thrown = false;
    game::WorldBattleViewPort::Current().SetScheduledJob(WorldMap::Second, [&thrown] { thrown = true; });
    Second().RepeatMode = true;
    WinSecond();
    ASSERT_TRUE(Result().RepeatModePanel->ActiveSelf());
    ASSERT_EQ(Result().NextStage(), 1);
    EXPECT_TRUE(game::WorldBattleViewPort::Current().OfferNextBattle(1, 5.0f)) << "the panel takes the entry";
    std::vector<std::string> labels;
    for (float t = 0; t < 7.0f; t += kFrame) {
        Frame();
        if (labels.empty() || labels.back() != Result().RepeatMode->Label->Text()) {
            labels.push_back(Result().RepeatMode->Label->Text());
        }
    }
    EXPECT_EQ(labels, (std::vector<std::string>{Auto(" (5)"), Auto(" (4)"), Auto(" (3)"), Auto(" (2)"),
                                                Auto(" (1)"), Auto(" (0)")}));
    EXPECT_EQ(retries, (std::vector<int32_t>{1, 1})) << "asked again after the refusal, then no more";
    EXPECT_FALSE(screens::ModeScreens::Instance().takeScheduledJob(WorldMap::Second));
    EXPECT_FALSE(thrown);
    EXPECT_EQ(exits, 0);
}

TEST_F(WorldBattleScreensTest, OkDuringTheCountdownReturnsToTheMapWithRepeatOff) {
    ASSERT_NO_FATAL_FAILURE(Enter(WorldMap::Second, 0));
    RecordLeaving({});
    Second().RepeatMode = true;
    WinSecond();
    ASSERT_TRUE(Result().CanDoRepeat());
    Seconds(2.5f);
    EXPECT_EQ(Result().RepeatMode->Label->Text(), Auto(" (3)"));
    Result().OnTouchOk();
    Seconds(4.0f);
    EXPECT_FALSE(Second().RepeatMode);
    EXPECT_FALSE(Result().gameObject()->ActiveSelf());
    EXPECT_EQ(exits, 1);
    EXPECT_TRUE(retries.empty());
}

}  // namespace
