// The second world's map in the main scene, reached through the first map's button on a server
// clock the test sets: where it opens, its villages at rest and open again, the counter, the
// pet-piece slots making a pet, and a village's question and battle.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battleview/effects/reward_throw.h"
#include "battleview/worlds/world_battle_result.h"
#include "battleview/worlds/world_battle_view.h"
#include "engine/core/time.h"
#include "engine/scene/game_object.h"
#include "engine/ui/ui_camera.h"
#include "framework/text/text_manager.h"
#include "game/battle/battle_stage.h"
#include "game/battle/common/battle_model.h"
#include "game/battle/second_world_battle_status.h"
#include "game/battle/unit.h"
#include "game/battle/world_server_clock.h"
#include "game/battle/worlds/second_world_battle_model.h"
#include "game/items/pet_status.h"
#include "game/units/hero_store_status.h"
#include "screens/changer/screen_changer.h"
#include "screens/menu/main_menu_modes.h"
#include "screens/worlds/second_world_view_controller.h"
#include "screens/worlds/world_view_controller.h"
#include "tests/screens/main/main_screen_fixture.h"
#include "tests/screens/worlds/world_battles_reset.h"
#include "ui/popup/popup_manager.h"
#include "ui/popup/toast_popup.h"
#include "ui/popup/world2_battle_ask_popup.h"
#include "ui/units/gotcha_result_popup.h"

namespace {

using screens::SecondWorldViewController;
using screens::SecondWorldVillage;

// Drives the second world's map through the real main scene and checks what the player would see.
// Each test first sets up its records, opens the map by way of the first map, then taps or calls
// handlers and runs frames before reading labels, sprites and stocks. The map, status and model
// are shared instances looked up afresh by the static helpers, so those helpers that reach the map
// work only once it has been opened. Time comes from one optional field that the server clock
// reads, so a test moves time by assigning it and removes the clock by emptying it.
class SecondWorldMapTest : public screenstest::MainScreenFixture {
protected:
    // The clock is installed before the scene starts, so the start already runs on the test's
    // time. The lambda captures the fixture and reads the field at every call, which is why a
    // later assignment takes effect without installing it again.
    void SetUp() override {
        game::WorldServerClock::Set([this] { return serverSecond; });
        ASSERT_NO_FATAL_FAILURE(Start());
    }
    // The battle models and the status are reached through static accessors and outlive a single
    // test, so they are reset here to keep one test's rests and battles out of the next.
    void TearDown() override { worldstest::ResetWorldBattles(); }

    static game::SecondWorldBattleModel& Second() { return game::BattleModel::SecondWorld(); }
    static game::SecondWorldBattleStatus& Status() { return game::SecondWorldBattleStatus::Instance(); }
    static SecondWorldViewController& Map() { return *SecondWorldViewController::Instance(); }
    // Stages count from 0 while the label on the village counts from 1, so stage 1 reads "2". The
    // result is dereferenced unchecked, so the map must be open and the stage must exist.
    static SecondWorldVillage& AtStage(int32_t stage) { return *Map().Flags->Of(stage); }
    static bool Changing() { return screens::ScreenChanger::Instance()->IsChanging(); }
    // A fatal assertion leaves only the function it stands in, so callers wrap this in
    // ASSERT_NO_FATAL_FAILURE; otherwise a test would go on in the middle of a screen change.
    void Settle() {
        ASSERT_TRUE(Until([] { return !Changing(); }));
    }
    void TapAndSettle(engine::GameObject* object) {
        ASSERT_NO_FATAL_FAILURE(Tap(object));
        ASSERT_NO_FATAL_FAILURE(Settle());
    }

    // From the menu's world button to the first map, then its second-world button.
    void OpenSecondMap() {
        screens::MainMenuModes::Instance().enterWorldMap();
        ASSERT_NO_FATAL_FAILURE(Settle());
        ASSERT_NE(screens::WorldViewController::Instance(), nullptr);
        ASSERT_NO_FATAL_FAILURE(
            TapAndSettle(Find(screens::WorldViewController::Instance(), "UI/World2Button")));
        ASSERT_NE(SecondWorldViewController::Instance(), nullptr);
        ASSERT_TRUE(Map().gameObject()->ActiveInHierarchy());
    }
    // Gathers every open question rather than the first, so that tests can tell one question from
    // two stacked ones.
    static std::vector<ui::World2BattleAskPopup*> Questions() {
        std::vector<ui::World2BattleAskPopup*> found;
        for (engine::GameObject* popup : ui::PopupManager::Instance()->Popups()) {
            if (auto* question = popup->GetComponent<ui::World2BattleAskPopup>()) {
                found.push_back(question);
            }
        }
        return found;
    }
    static engine::Vector3 Offset() { return Map().WorldMapScrollView->transform()->LocalPosition(); }

    // The base for all times here, in seconds: rests are given as a start relative to it plus a
    // length, so one started at kMorning for 90 has 90 seconds left when a test begins.
    static constexpr int64_t kMorning = 1798534800;
    std::optional<int64_t> serverSecond = kMorning;
};

TEST_F(SecondWorldMapTest, TheFirstOpeningShowsTheTopLeftCornerAndLaterOnesTheLastPlace) {
    ASSERT_NO_FATAL_FAILURE(OpenSecondMap());
    EXPECT_FALSE(screens::WorldViewController::Instance()->gameObject()->ActiveSelf());
    EXPECT_TRUE(Status().LastWorldIsSecond());
    EXPECT_TRUE(Status().MapPositionApplied());
    // The size passed here is the same 1280 by 720 that bounds the first village's screen point
    // below.
    EXPECT_EQ(Offset(), SecondWorldViewController::TopLeftOffset(1280, 720));
    const int32_t villages = Second().LastStage();
    ASSERT_EQ(Map().Flags->Flags.size(), static_cast<size_t>(villages));
    // The counter's left number is the villages now at rest, which is none on a fresh start; the
    // right one is the count of all villages.
    EXPECT_EQ(Map().ClearedStages->Stages->Text(), "0/" + std::to_string(villages));
    // The first village stands on the first screen.
    const auto first = engine::UICamera::ScreenPointOf(AtStage(0).gameObject());
    ASSERT_TRUE(first.has_value());
    EXPECT_GT(first->x, 0.0f);
    EXPECT_LT(first->x, 1280.0f);
    EXPECT_GT(first->y, 0.0f);
    EXPECT_LT(first->y, 720.0f);
    EXPECT_EQ(AtStage(0).Stage->Text(), "1");
    EXPECT_EQ(AtStage(0).VillageImage->SpriteName(), "ui_world_village_0");

    // Moved, away to the first map and back: the same place; the village stays hidden between.
    Map().ScrollTo({300.0f, -900.0f, 0.0f});
    Frame();
    ASSERT_NO_FATAL_FAILURE(TapAndSettle(Find(&Map(), "UI/World1Button")));
    EXPECT_FALSE(Map().gameObject()->ActiveSelf());
    EXPECT_TRUE(screens::WorldViewController::Instance()->gameObject()->ActiveSelf());
    EXPECT_FALSE(Village()->gameObject()->ActiveInHierarchy());
    EXPECT_FALSE(Status().LastWorldIsSecond());
    ASSERT_NO_FATAL_FAILURE(TapAndSettle(Find(screens::WorldViewController::Instance(), "UI/World2Button")));
    EXPECT_EQ(Offset(), (engine::Vector3{300.0f, -900.0f, 0.0f}));

    // Out to the village; the menu's world button opens the map shown last.
    ASSERT_NO_FATAL_FAILURE(TapAndSettle(Find(&Map(), "UI/ExitButton")));
    EXPECT_FALSE(Map().gameObject()->ActiveSelf());
    EXPECT_TRUE(Village()->gameObject()->ActiveInHierarchy());
    screens::MainMenuModes::Instance().enterWorldMap();
    ASSERT_NO_FATAL_FAILURE(Settle());
    EXPECT_TRUE(Map().gameObject()->ActiveSelf());
    EXPECT_EQ(Offset(), (engine::Vector3{300.0f, -900.0f, 0.0f}));

    // And after a restart.
    ASSERT_NO_FATAL_FAILURE(Restart());
    screens::MainMenuModes::Instance().enterWorldMap();
    ASSERT_NO_FATAL_FAILURE(Settle());
    ASSERT_TRUE(Map().gameObject()->ActiveInHierarchy());
    EXPECT_EQ(Offset(), (engine::Vector3{300.0f, -900.0f, 0.0f}));
}

TEST_F(SecondWorldMapTest, TheMenuFoldsAwayAndBackAndTheFlipButtonTurnsWithIt) {
    ASSERT_NO_FATAL_FAILURE(OpenSecondMap());
    engine::GameObject* button = Map().FlipButton.Get();
    ASSERT_NE(button, nullptr);
    const float shown = Map().RewardView[0]->transform()->Position().x;
    // The first pass folds the menu away and the second brings it back, so the expected state of
    // each pass is the loop value itself.
    for (const bool showing : {false, true}) {
        ASSERT_NO_FATAL_FAILURE(Tap(button));
        EXPECT_FALSE(button->ActiveSelf()) << "hidden while the menu slides";
        EXPECT_EQ(Map().MenuShowing(), showing);
        // Half a second is enough for the slide to end, after which the button is back and has its
        // final angle.
        Seconds(0.5f);
        EXPECT_TRUE(button->ActiveSelf());
        EXPECT_EQ(button->transform()->LocalEulerAngles().y, showing ? 0.0f : 180.0f);
        // The comparison is itself compared with the expected state: folded, the slot must be
        // somewhere else; unfolded, it must be back at exactly the same x, with no drift left by
        // the slide.
        EXPECT_EQ(Map().RewardView[0]->transform()->Position().x == shown, showing);
    }
}

TEST_F(SecondWorldMapTest, ARestThatEndedWhileTheGameWasClosedNeitherCountsNorBlocks) {
    // Started 1000 seconds ago for 600, this rest ended 400 seconds before the map opens.
    Status().NowCleared(1, kMorning - 1000, 600);
    ASSERT_NO_FATAL_FAILURE(OpenSecondMap());
    EXPECT_FALSE(AtStage(1).AtRest());
    EXPECT_EQ(AtStage(1).Stage->Text(), "2");
    EXPECT_EQ(Map().ClearedStages->Stages->Text(), "0/" + std::to_string(Second().LastStage()));
    EXPECT_NE(Status().Get(1), nullptr) << "the old entry stays in the record";
    ASSERT_NO_FATAL_FAILURE(Tap(AtStage(1).VillageImage->gameObject()));
    EXPECT_EQ(Questions().size(), 1u);
}

TEST_F(SecondWorldMapTest, ARestEndingOnScreenShowsZeroThenNumberArtAndFlagWithinAStepAndTheCounterDrops) {
    // Two rests of different length: village 1 ends at kMorning + 90 during the test, while
    // village 4 runs to kMorning + 600 and keeps the counter at 1 afterwards.
    Status().NowCleared(1, kMorning, 90);
    Status().NowCleared(4, kMorning, 600);
    ASSERT_NO_FATAL_FAILURE(OpenSecondMap());
    SecondWorldVillage& village = AtStage(1);
    // The resting sprite is the open one plus the two characters "_d", so cutting two gives the
    // name to expect later. This holds only while the village is at rest, so it must be read
    // before the clock moves.
    const std::string open =
        village.VillageImage->SpriteName().substr(0, village.VillageImage->SpriteName().size() - 2);
    EXPECT_EQ(Map().ClearedStages->Stages->Text(), "2/" + std::to_string(Second().LastStage()));
    EXPECT_EQ(village.Stage->Text(), "01:30");
    EXPECT_EQ(village.VillageImage->SpriteName(), open + "_d");
    EXPECT_EQ(village.FlagImage->SpriteName(), SecondWorldVillage::kRestingFlag);
    EXPECT_EQ(AtStage(4).Stage->Text(), "10:00");
    village.OnTouch();
    EXPECT_EQ(ui::ToastPopup::LastMessage(), framework::TextManager::Get("TryABitLater"));
    EXPECT_TRUE(Questions().empty());

    // Each frame below lasts one fixed step, so the checks can tell which step changes what.
    const float step = engine::Time::FixedDeltaTime();
    serverSecond = kMorning + 89;
    Frame(step);
    EXPECT_EQ(village.Stage->Text(), "00:01");
    // With 90 of 90 seconds gone, this step shows zero and drops the entry, but the number and
    // open art come only with the next step, although the clock stays put.
    serverSecond = kMorning + 90;
    Frame(step);
    EXPECT_EQ(village.Stage->Text(), "00:00");
    EXPECT_EQ(Status().Get(1), nullptr) << "the ended rest's entry goes";
    Frame(step);
    EXPECT_EQ(village.Stage->Text(), "2");
    EXPECT_EQ(village.VillageImage->SpriteName(), open);
    EXPECT_NE(village.FlagImage->SpriteName(), SecondWorldVillage::kRestingFlag);
    EXPECT_EQ(Map().ClearedStages->Stages->Text(), "1/" + std::to_string(Second().LastStage()));

    // Without a clock no time shows and nothing is entered.
    serverSecond.reset();
    Frame(step);
    EXPECT_EQ(AtStage(4).Stage->Text(), "08:30") << "the last time read stays";
    ui::ToastPopup::ForceClose();
    // This village's rest is over by now, so the refusal can come only from the absent clock.
    village.OnTouch();
    EXPECT_EQ(ui::ToastPopup::LastMessage(), framework::TextManager::Get("TryABitLater"));
    EXPECT_TRUE(Questions().empty());
}

TEST_F(SecondWorldMapTest, AFullStockMakesAPetForTheTypeAndKeepsWhatIsLeftOver) {
    // A hero of every store: every piece type has one to fit.
    for (int32_t type = 0; game::HeroStoreStatus::Instance().Get(type) != nullptr; ++type) {
        game::HeroStoreStatus::Instance().Get(type)->Open(0);
    }
    ASSERT_NO_FATAL_FAILURE(OpenSecondMap());
    constexpr int32_t kRange = 1;
    // A reference to the live stock, so setting it changes what the slot shows after the next
    // frame, and the price paid can be read back from it.
    framework::SecValueInt32& pieces = *game::PetStatus::Instance().GetPieces(kRange);
    screens::SecondWorldBattleRewardView& slot = *Map().RewardView[kRange];
    // 150 of the 200 needed gives a bar scale of 0.75.
    pieces.SetValue(150);
    Frame(engine::Time::FixedDeltaTime());
    EXPECT_EQ(slot.StockAmount->Text(), "150/200");
    EXPECT_FLOAT_EQ(slot.Progress->transform()->LocalScale().x, 0.75f);
    EXPECT_FALSE(slot.TakeButton->ActiveSelf());
    const size_t pets = game::PetStatus::Instance().GetPets().size();
    // The button is hidden at this stock, so the call is made directly to show that the method
    // itself refuses, not just the screen.
    Map().DoGeneratePet(kRange);
    EXPECT_EQ(pieces.Value(), 150) << "below the price nothing happens";

    // 450 is more than two prices: the bar must stop at 1 instead of 2.25, and one tap must make
    // one pet and leave 450 - 200 = 250, still enough for another.
    pieces.SetValue(450);
    Frame(engine::Time::FixedDeltaTime());
    EXPECT_EQ(slot.StockAmount->Text(), "450/200");
    EXPECT_FLOAT_EQ(slot.Progress->transform()->LocalScale().x, 1.0f);
    ASSERT_TRUE(slot.TakeButton->ActiveSelf());
    ASSERT_NO_FATAL_FAILURE(Tap(slot.TakeButton.Get()));
    EXPECT_EQ(pieces.Value(), 250);
    EXPECT_EQ(game::PetStatus::Instance().GetPets().size(), pets + 1);
    Frames(2);
    ASSERT_NE(ui::GotchaResultPopup::Instance(), nullptr) << "the pet made is shown";
    EXPECT_EQ(ui::GotchaResultPopup::Instance()->Count(), 1u);
    EXPECT_EQ(slot.StockAmount->Text(), "250/200");
    EXPECT_TRUE(slot.TakeButton->ActiveSelf());
    EXPECT_FALSE(slot.CanNotTakeButton->ActiveSelf());
}

TEST_F(SecondWorldMapTest, AVillageAsksOnceEntersItsBattleAndAWinRestsItOnTheReturn) {
    ASSERT_NO_FATAL_FAILURE(OpenSecondMap());
    ASSERT_NO_FATAL_FAILURE(TapAndSettle(AtStage(0).VillageImage->gameObject()));
    ASSERT_EQ(Questions().size(), 1u);
    // Called directly instead of tapped, so the handlers themselves must turn down a second
    // question, both for the same village and for another.
    AtStage(0).OnTouch();
    AtStage(2).OnTouch();
    ASSERT_EQ(Questions().size(), 1u) << "one question at a time";
    Questions().front()->OnTouchYes();
    ASSERT_NO_FATAL_FAILURE(Settle());
    ASSERT_TRUE(Second().IsPlaying);
    EXPECT_FALSE(Map().WorldMap->ActiveSelf());
    EXPECT_FALSE(Map().UI->ActiveSelf());
    battleview::WorldBattleViewController& battle = *Map().BattleViewController;
    EXPECT_TRUE(battle.gameObject()->ActiveSelf());

    // Every enemy falls: the village's pieces are paid at once, its rest shows after the return.
    const int32_t type = Second().GetStageData(0)->RewardType.Value();
    const int32_t held = game::PetStatus::Instance().GetPieces(type)->Value();
    // A hit takes a fifth of a monster's health at most, and some are evaded.
    for (int hits = 0; hits < 1000 && !Second().AliveEnemies().empty(); ++hits) {
        game::Unit& enemy = *Second().AliveEnemies().front();
        Second().AttackTarget(enemy.MaxHP(), false, enemy, game::PetAttackType::None);
    }
    ASSERT_TRUE(Second().AliveEnemies().empty());
    ASSERT_TRUE(Until([&battle] { return battle.Result->gameObject()->ActiveSelf(); }));
    // Checked while the result panel is still open, so the payment cannot depend on the OK button.
    EXPECT_EQ(game::PetStatus::Instance().GetPieces(type)->Value(),
              held + Second().GetStageData(0)->RewardAmount.Value());
    ASSERT_NE(Status().Get(0), nullptr);
    ASSERT_NO_FATAL_FAILURE(TapAndSettle(Find(battle.Result.Get(), "OKButton")));
    EXPECT_TRUE(Map().WorldMap->ActiveSelf());
    EXPECT_FALSE(battle.gameObject()->ActiveSelf());
    EXPECT_TRUE(AtStage(0).AtRest());
    EXPECT_EQ(AtStage(0).VillageImage->SpriteName().substr(AtStage(0).VillageImage->SpriteName().size() - 2),
              SecondWorldVillage::kDarkSuffix);
    EXPECT_EQ(Map().ClearedStages->Stages->Text(), "1/" + std::to_string(Second().LastStage()));
    // One pet piece flies to its slot over the map.
    Seconds(0.25f);
    const std::vector<battleview::VariousThrow*> thrown =
        Map().UI->GetComponentsInChildren<battleview::VariousThrow>();
    ASSERT_EQ(thrown.size(), 1u);
    // Piece types count from 0 but their sprites from 1, so type 0 flies as "pet_piece_1"; the
    // slot it flies to is indexed by the type unchanged.
    EXPECT_EQ(thrown.front()->Icon->SpriteName(), "pet_piece_" + std::to_string(type + 1));
    EXPECT_EQ(thrown.front()->TargetObject.Get(), Map().RewardView[static_cast<size_t>(type)]->Title.Get());
}

}  // namespace
