// The towers' battle screens and result panels in the main scene, entered through the screen
// changer from a fresh save: the screen shown, the switches, the exit question, the result
// panels' reveal, countdown and re-entries, and what a result pays.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include <string>
#include <vector>

#include "battleview/effects/phase_banners.h"
#include "battleview/towers/tower_battle_result.h"
#include "battleview/towers/tower_battle_view.h"
#include "battleview/towers/war_tower_battle_view.h"
#include "engine/core/time.h"
#include "engine/render/sdl_renderer.h"
#include "engine/ui/ui_camera.h"
#include "framework/hooks/hook_handle.h"
#include "framework/text/text_manager.h"
#include "game/battle/common/battle_model.h"
#include "game/battle/towers/challenge_tower_battle_model.h"
#include "game/battle/towers/challenge_tower_model.h"
#include "game/battle/towers/hard_tower_battle_model.h"
#include "game/battle/towers/hard_tower_data.h"
#include "game/battle/towers/hard_tower_model.h"
#include "game/battle/towers/war_tower_data.h"
#include "game/core/resource_types.h"
#include "game/core/zr_resource.h"
#include "game/ports/tower_battle_view_port.h"
#include "game/skills/hero_skill_book.h"
#include "tests/screens/main/main_screen_fixture.h"
#include "tests/support/starting_state.h"
#include "ui/popup/toast_popup.h"
#include "ui/popup/yes_or_no_popup.h"
#include "ui/root/screen_changes.h"

namespace {

using battleview::TowerBattleViewController;

// In $HEROTOWN_PICTURES when set; else in the temporary folder, named for this process.
std::filesystem::path PicturePath(const std::string& name) {
    if (const char* folder = std::getenv("HEROTOWN_PICTURES")) {
        // The name is fixed here, so a later run replaces the pictures of the one before.
        return std::filesystem::path(folder) / (name + ".png");
    }
    // The process number keeps test processes that run side by side from writing the same file.
    return std::filesystem::path(::testing::TempDir()) / (name + "_" + std::to_string(getpid()) + ".png");
}

// The screen as the player sees it, saved as a picture.
void SavePicture(const std::string& name) {
    // The picture is for looking at and is compared with nothing: a test fails here only when
    // drawing or saving fails.
    auto renderer = engine::SdlRenderer::CreateOffscreen(1280, 720);
    ASSERT_TRUE(renderer);
    engine::UICamera::RenderAll(*renderer);
    EXPECT_TRUE(renderer->SaveScreenshot(PicturePath(name).string())) << PicturePath(name);
}
using battleview::TrainingTowerBattleResult;
using game::ZrResourceTypes;
using testing_support::Held;
using testing_support::SetHeld;

// The tests enter a battle through the screen changer or open its view directly, then send a
// result by hand through the view port and step frames past the panel's reveal and countdown.
// Where re-entries matter, RecordEntries takes the changer's place, so they are counted instead of
// carried out.
class TowerBattleScreensTest : public screenstest::MainScreenFixture {
protected:
    void SetUp() override {
        // Without this check a failed Start would end only itself, and the tests would go on to
        // views that were never built.
        ASSERT_NO_FATAL_FAILURE(Start());
        // Plenty, so that no entry or switch is refused for want of keys unless a test empties
        // them itself.
        SetHeld(ZrResourceTypes::TowerKey, 100);
    }
    void TearDown() override {
        // The battles' units go back while their scene still stands.
        for (game::TowerBattleBase* battle :
             {static_cast<game::TowerBattleBase*>(&Model()),
              static_cast<game::TowerBattleBase*>(&game::BattleModel::HardTower())}) {
            // The battle models are reached through static functions and outlive the fixture, so a
            // battle or a switch left on would carry over into the next test. The battle is
            // stopped before its units are cleaned up.
            battle->StopBattle();
            battle->CleanUp();
            battle->RepeatMode = false;
            battle->AutoMode = false;
        }
        // The next test starts on the main screen's stage, as a new game does.
        game::BattleModel::CurrentStage = game::BattleStage::Dungeon;
    }

    static game::ChallengeTowerBattleModel& Model() { return game::BattleModel::Tower(); }
    static TowerBattleViewController& View() {
        return *TowerBattleViewController::Of(game::TowerMode::Challenge);
    }
    // Only the challenge view's panel is of this type; the hard tower's needs its own cast. Must
    // not be called before the main screen is built.
    static TrainingTowerBattleResult& Result() {
        return *dynamic_cast<TrainingTowerBattleResult*>(View().Result.Get());
    }
    static bool Changing() { return screens::ScreenChanger::Instance()->IsChanging(); }

    // Enters a floor through the changer (from the lobby) and waits for its fade to end.
    void EnterFloor(int32_t floor) {
        if (screens::ScreenChanger::Current() != game::ScreenStage::ChallengeTower) {
            // Through the lobby, as the player comes.
            ASSERT_TRUE(ui::ScreenChanges::Instance().enterTower());
            ASSERT_TRUE(Until([] { return !Changing(); }));
        }
        // Needs the real entry hook, so tests call EnterFloor before RecordEntries; the recorded
        // hook starts no battle and the check for a playing one would fail.
        ASSERT_TRUE(ui::ScreenChanges::Instance().enterTowerBattle(floor));
        ASSERT_TRUE(Until([] { return !Changing(); }));
        ASSERT_TRUE(Model().IsPlaying());
    }
    // The battle stops and the panel shows a win of the floor (the reward counted in earned).
    void Win(bool isFirstClear) {
        // Ends the real fight first, so that the result sent below is the one the panel works
        // with.
        Model().StopBattle();
        // The 2 is an amount that the panel shows in ChallengeReward1. The reward itself is paid
        // by the callback, when the panel calls it.
        game::TowerBattleViewPort::Current().ChallengeWin(
            *game::ChallengeTowerModel::GetData(Model().CurrentFloor()), isFirstClear, 2,
            [this, isFirstClear] {
                // Counts the calls, so a panel that paid twice is caught even if the amounts held
                // were not looked at.
                ++earned;
                Model().EarnWinReward(isFirstClear);
            });
    }
    // Takes over the re-entries: each answers the next of answers (then true) and is recorded.
    void RecordEntries(std::vector<bool> answers) {
        entryAnswers = std::move(answers);
        installed += ui::ScreenChanges::Instance().enterTowerBattle.Install([this](int32_t floor) {
            // Read before the answer is erased. With {false} the first entry is refused and every
            // later one is taken; with an empty list all are taken.
            const bool took = entryAnswers.empty() ? true : entryAnswers.front();
            if (!entryAnswers.empty()) {
                entryAnswers.erase(entryAnswers.begin());
            }
            entries.push_back({floor, took});
            // Nothing is really entered, so the panel and the current floor stay as they were for
            // the checks that follow.
            return took;
        });
    }
    static std::string Title(const char* key, const char* tail) {
        return framework::TextManager::Get(key) + tail;
    }
    // The label texts of a switch as they changed over the seconds.
    std::vector<std::string> LabelsOver(ui::ZrCheckBox& box, float seconds) {
        // Keeps a text only when it differs from the last one kept, so a label that stands for 60
        // frames gives one item. The text before the first frame is not recorded.
        std::vector<std::string> seen;
        for (float t = 0; t < seconds; t += kFrame) {
            Frame();
            const std::string& text = box.Label->Text();
            if (seen.empty() || seen.back() != text) {
                seen.push_back(text);
            }
        }
        return seen;
    }

    struct Entry {
        int32_t floor;
        bool took;
    };
    int earned = 0;
    std::vector<bool> entryAnswers;
    std::vector<Entry> entries;
    // Declared last, so it is destroyed first, while the lists that the recording hook writes to
    // still exist.
    framework::HookHandles installed;
};

TEST_F(TowerBattleScreensTest, ABattleShowsItsScreenWithTheUnitsInItsFormations) {
    ASSERT_NO_FATAL_FAILURE(EnterFloor(0));
    EXPECT_TRUE(View().gameObject()->ActiveSelf());
    EXPECT_TRUE(View().ExitButton->ActiveSelf());
    EXPECT_FALSE(View().Result->gameObject()->ActiveSelf());
    EXPECT_TRUE(View().CatsHP->Progress->gameObject()->ActiveSelf());
    // The heroes stand left of the screen's middle, the enemies right, in the battle area.
    const engine::Transform* area = View().BattleArea.Get();
    int placed = 0;
    for (const engine::Transform* child : area->Children()) {
        // The two guides and the effect panel belong to the battle area itself; what is left over
        // are placed units, and more than one is needed for two sides.
        const bool guide =
            child->gameObject()->Name() == "HeroGuide" || child->gameObject()->Name() == "EnemyGuide";
        if (!guide && child->gameObject()->Name() != "EffectPanel") {
            ++placed;
        }
    }
    EXPECT_GT(placed, 1);
    SavePicture("tower_battle");
    // Each enemy stands on its aura; a new phase shows its panel and banner.
    EXPECT_EQ(Model().EnemyAuraCount(), Model().AliveEnemies().size());
    EXPECT_FALSE(View().PhasePanel->ActiveSelf());
    // The phase is set on the model and the view is told to refresh. The expected text takes its
    // factor from the model too, so a change of the tower's data does not break the test.
    Model().CurrentPhase = 1;
    game::TowerBattleViewPort::Current().RefreshPhase(game::TowerMode::Challenge);
    EXPECT_TRUE(View().PhasePanel->ActiveSelf());
    const std::string phase =
        framework::TextManager::Get("ATT") + " x" + std::to_string(Model().CurrentPhaseEffectMult());
    EXPECT_EQ(View().PhaseLabel->Text(), phase);
    ASSERT_NE(battleview::TowerPhaseEffect::Current(), nullptr);
    EXPECT_EQ(battleview::TowerPhaseEffect::Current()->Phase->Text(), phase);
}

TEST_F(TowerBattleScreensTest, AutoIsRefusedOnTheLastFloorAndTheSwitchesExcludeEachOther) {
    // Floors count from 0, so this is the last one. Auto goes on to the next floor, and here there
    // is none.
    ASSERT_NO_FATAL_FAILURE(EnterFloor(game::ChallengeTowerModel::MaxFloor() - 1));
    View().AutoMode->Touch();
    EXPECT_FALSE(View().AutoMode->Value());
    EXPECT_FALSE(Model().AutoMode);
    Model().StopBattle();
    ASSERT_NO_FATAL_FAILURE(EnterFloor(0));
    View().AutoMode->Touch();
    EXPECT_TRUE(Model().AutoMode);
    // Turning one on must clear the other in the model and on the screen; checking one side only
    // would miss a switch that still looks on.
    View().RepeatMode->Touch();
    EXPECT_TRUE(Model().RepeatMode);
    EXPECT_FALSE(Model().AutoMode);
    EXPECT_FALSE(View().AutoMode->Value());
    View().AutoMode->Touch();
    EXPECT_FALSE(Model().RepeatMode);
    EXPECT_FALSE(View().RepeatMode->Value());
}

TEST_F(TowerBattleScreensTest, TheExitQuestionStopsTimeOneAtATimeAndYesLeavesWithoutRepeat) {
    ASSERT_NO_FATAL_FAILURE(EnterFloor(0));
    // On beforehand, so that the check after Yes shows that leaving clears it.
    Model().RepeatMode = true;
    Tap(View().ExitButton.Get());
    ui::YesOrNoPopup* first = ui::YesOrNoPopup::Instance();
    ASSERT_NE(first, nullptr);
    // The battle stands still while the player thinks it over.
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    // A second tap while the question is open asks nothing more.
    View().ExitBattle();
    EXPECT_EQ(ui::YesOrNoPopup::Instance(), first);
    first->ClosePopup();
    // Closing is given half a second before time is checked; Yes, further down, must give time
    // back at once.
    Frames(30);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_TRUE(Model().IsPlaying());
    EXPECT_FALSE(View().IsAskingExit());
    View().ExitBattle();
    ASSERT_NE(ui::YesOrNoPopup::Instance(), nullptr);
    ui::YesOrNoPopup::Instance()->OnTouchYes();
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(Model().IsPlaying());
    EXPECT_FALSE(Model().RepeatMode);
    ASSERT_TRUE(Until([] { return !Changing(); }));
    EXPECT_FALSE(View().gameObject()->ActiveSelf());
}

TEST_F(TowerBattleScreensTest, ARepeatedWinCountsDownAndReentersTheFloorOnceAlsoAfterARefusedTry) {
    ASSERT_NO_FATAL_FAILURE(EnterFloor(0));
    // The first try is refused, so the panel has to try again by itself.
    RecordEntries({false});
    Model().RepeatMode = true;
    Win(false);
    // After a win the bottom stays hidden until the reveal has run; after a loss it is up by the
    // next frame.
    EXPECT_FALSE(Result().Bottom->ActiveSelf());
    const std::vector<std::string> labels = LabelsOver(*Result().RepeatMode, 9.0f);
    const std::vector<std::string> counted = {
        Title("RepeatModeTitle", " (5)"), Title("RepeatModeTitle", " (4)"), Title("RepeatModeTitle", " (3)"),
        Title("RepeatModeTitle", " (2)"), Title("RepeatModeTitle", " (1)"), Title("RepeatModeTitle", " (0)")};
    // Guards the step back by six from the end, which would leave the list if fewer texts had been
    // seen. Only the last six are compared, since the reveal may show others before them.
    ASSERT_GE(labels.size(), counted.size());
    EXPECT_EQ(std::vector<std::string>(labels.end() - static_cast<long>(counted.size()), labels.end()),
              counted);
    EXPECT_EQ(Result().AutoMode->Label->Text(), Title("AutoModeTitle", " (-)"));
    // The refused try and the one taken; a third would mean that the panel goes on after its
    // success.
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_FALSE(entries[0].took);
    EXPECT_TRUE(entries[1].took);
    EXPECT_EQ(entries[1].floor, Model().CurrentFloor());
}

TEST_F(TowerBattleScreensTest, ASwitchTurnedOffThenOnRestartsTheCountdown) {
    ASSERT_NO_FATAL_FAILURE(EnterFloor(0));
    RecordEntries({});
    Model().AutoMode = true;
    Win(false);
    // Two seconds for the reveal and three of the countdown, which leaves two to go when the
    // switch is turned off.
    Seconds(2.0f + 3.0f);
    Result().AutoMode->Touch();
    EXPECT_EQ(Result().AutoMode->Label->Text(), Title("AutoModeTitle", " (-)"));
    Seconds(1.0f);
    Result().AutoMode->Touch();
    EXPECT_EQ(Result().AutoMode->Label->Text(), Title("AutoModeTitle", " (5)"));
    // The old count, with two seconds left, would have run out by now. The new one of five has
    // half a second to go and ends within the next second.
    Seconds(4.5f);
    EXPECT_TRUE(entries.empty());
    Seconds(1.0f);
    ASSERT_EQ(entries.size(), 1u);
    // Auto leads one floor up, from 0 to 1, where repeat would give the same floor again.
    EXPECT_EQ(entries[0].floor, Model().CurrentFloor() + 1);
}

TEST_F(TowerBattleScreensTest, KeysShortLeaveBothSwitchesOffAndNothingReenters) {
    ASSERT_NO_FATAL_FAILURE(EnterFloor(0));
    RecordEntries({});
    // Emptied only after the floor is entered, so that the entry itself is not what gets refused.
    SetHeld(ZrResourceTypes::TowerKey, 0);
    Win(true);
    // Longer than the two seconds of reveal and a full count of five together, so a countdown that
    // had started would have ended in an entry.
    Seconds(8.0f);
    EXPECT_EQ(Result().RepeatMode->Label->Text(), Title("RepeatModeTitle", " (-)"));
    EXPECT_EQ(Result().AutoMode->Label->Text(), Title("AutoModeTitle", " (-)"));
    Result().RepeatMode->Touch();
    EXPECT_FALSE(Result().RepeatMode->Value());
    EXPECT_FALSE(Model().RepeatMode);
    EXPECT_EQ(ui::ToastPopup::LastMessage(), framework::TextManager::Get("NotEnoughKey"));
    Seconds(6.0f);
    EXPECT_TRUE(entries.empty());
}

TEST_F(TowerBattleScreensTest, AFirstClearPaysItsClearRewardOnceARepeatItsBattleReward) {
    struct Case {
        bool isFirstClear;
        ZrResourceTypes type;
    };
    const game::ChallengeTowerDataRow& row = *game::ChallengeTowerModel::GetData(0);
    for (const Case& c : {Case{true, row.ClearReward.Type()}, Case{false, row.BatleReward.Type()}}) {
        ASSERT_NO_FATAL_FAILURE(EnterFloor(0));
        // Both cases run in one fixture, so the count must start again for the second.
        earned = 0;
        // Read after the entry, so that whatever entering costs stays out of the difference.
        const int64_t before = Held(c.type);
        Win(c.isFirstClear);
        Seconds(3.0f);
        const game::ZrResource& paid = c.isFirstClear ? row.ClearReward : row.BatleReward;
        EXPECT_EQ(earned, 1) << c.isFirstClear;
        EXPECT_EQ(Held(c.type), before + paid.Amount()) << c.isFirstClear;
        EXPECT_EQ(Result().ClearReward->Text(), paid.AmountString());
        EXPECT_EQ(Result().ChallengeReward1->Text(), "2");
        // The shown icon is the reward's.
        EXPECT_EQ(Result().ClearRewardGem->ActiveSelf(), c.type == ZrResourceTypes::Gem);
        EXPECT_EQ(Result().ClearRewardSoul->ActiveSelf(), c.type == ZrResourceTypes::SoulStone);
        EXPECT_FALSE(View().ExitButton->ActiveSelf());
        if (c.isFirstClear) {
            SavePicture("tower_result");
        }
        // Back to the lobby through the real hook, so that the second case can enter the floor
        // anew.
        ASSERT_TRUE(ui::ScreenChanges::Instance().exitTowerBattle());
        ASSERT_TRUE(Until([] { return !Changing(); }));
    }
}

TEST_F(TowerBattleScreensTest, ALostFloorNeverReentersItselfButTheTakeButtonFollowsTheSwitch) {
    ASSERT_NO_FATAL_FAILURE(EnterFloor(0));
    RecordEntries({});
    Model().StopBattle();
    game::TowerBattleViewPort::Current().Lose(game::TowerMode::Challenge, true);
    Frame();
    EXPECT_TRUE(Result().Bottom->ActiveSelf());
    EXPECT_EQ(Result().ClearReward->Text(), "0");
    EXPECT_EQ(Result().RepeatMode->Label->Text(), Title("RepeatModeTitle", " (-)"));
    // The panel's own widgets take the player's taps.
    Tap(Result().RepeatMode->gameObject());
    ASSERT_TRUE(Model().RepeatMode);
    // Enough for the whole count. The label stops at (0) and nothing is entered: after a loss the
    // countdown alone does not lead back in.
    Seconds(7.0f);
    EXPECT_EQ(Result().RepeatMode->Label->Text(), Title("RepeatModeTitle", " (0)"));
    EXPECT_TRUE(entries.empty());
    // The text is only the button's label; its parent is the object that is tapped.
    Tap(Result().ButtonText->transform()->Parent()->gameObject());
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].floor, Model().CurrentFloor());
}

TEST_F(TowerBattleScreensTest, AHardWinWithABookShowsItsHeroOnLoanUntilTheNextResult) {
    TowerBattleViewController& view = *TowerBattleViewController::Of(game::TowerMode::Hard);
    // Opened directly, without the changer or a fight, since only the panel is looked at here.
    view.EnterBattle();
    auto& result = *dynamic_cast<battleview::HardTowerBattleResult*>(view.Result.Get());
    const game::HardTowerDataRow& row = *game::HardTowerModel::GetData(0);
    // The panel turns these values into what is checked below: 7 into the icon ui_skill_icon_7, 2
    // into the tier picture ui_skill_tier_2, and 1200 into the text 1,200.
    const game::HeroSkillBook book(0, 0, 7, 2, 1200);
    game::ZrResource reward(ZrResourceTypes::BlackGold, 30);
    game::TowerBattleViewPort::Current().HardWin(row, false, book, reward);
    EXPECT_EQ(result.SkillSlot->Tier->SpriteName(), "ui_skill_tier_2");
    EXPECT_EQ(result.SkillSlot->IconImage->SpriteName(), "ui_skill_icon_7");
    ASSERT_NE(result.HeroOnLoan(), nullptr);
    // The hero is borrowed at once but stands far off the screen until the reveal moves it under
    // PositionGuide at a scale of 0.8.
    EXPECT_EQ(result.HeroOnLoan()->Position(), (engine::Vector3{-100000.0f, -100000.0f, 0.0f}));
    EXPECT_TRUE(result.ClearRewardBlackGold->ActiveSelf());
    EXPECT_EQ(result.ClearReward->Text(), "30");
    EXPECT_EQ(result.ChallengeReward1->Text(), "1,200");
    Seconds(2.5f);
    EXPECT_TRUE(result.WinMiddle->ActiveSelf());
    EXPECT_FALSE(result.LoseMiddle->ActiveSelf());
    EXPECT_EQ(result.HeroOnLoan()->Parent(), result.PositionGuide.Get());
    EXPECT_EQ(result.HeroOnLoan()->LocalScale(), (engine::Vector3{0.8f, 0.8f, 0.0f}));
    EXPECT_EQ(result.HeroOnLoan()->Direction(), game::UnitDirection::Right);
    SavePicture("hard_tower_result");
    game::TowerBattleViewPort::Current().Lose(game::TowerMode::Hard, true);
    // The next result must give the hero back, or the unit would stay with a panel that no longer
    // shows it.
    EXPECT_EQ(result.HeroOnLoan(), nullptr);
    EXPECT_TRUE(result.LoseMiddle->ActiveSelf());
    EXPECT_TRUE(result.ClearRewardGem->ActiveSelf());
}

TEST_F(TowerBattleScreensTest, TheWarTowerPanelRevealsItsRewardsAndLeadsBackToTheLobby) {
    auto* view = battleview::WarTowerBattleViewController::Instance();
    ASSERT_NE(view, nullptr);
    view->EnterBattle();
    bool left = false;
    // Takes the place of the real exit. The assignment's value is true, so the panel is told that
    // leaving worked.
    installed += ui::ScreenChanges::Instance().exitWarTowerBattle.Install([&left] { return left = true; });
    const game::WarTowerDataRow::Slots none{};
    // The five slot groups are left empty; only 1500 and 20 reach the panel, shown as 1,500 and
    // 20.
    const game::WarTowerDataRow row(none, none, none, none, none, 1500, 20);
    view->Win(row, true);
    EXPECT_FALSE(view->ExitButton->ActiveSelf());
    EXPECT_FALSE(view->Result->Bottom->ActiveSelf());
    // Past the reveal, which keeps the bottom with its button hidden until it has run.
    Seconds(2.5f);
    EXPECT_TRUE(view->Result->Bottom->ActiveSelf());
    EXPECT_EQ(view->Result->ClearReward->Text(), "1,500");
    EXPECT_EQ(view->Result->TryReward->Text(), "20");
    SavePicture("war_tower_result");
    view->Result->OnTouchTake();
    EXPECT_TRUE(left);
}

}  // namespace
