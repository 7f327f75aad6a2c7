// Both world maps as a player at the dungeon's 150th floor meets them, through the main scene on a
// server clock the test sets, tapping the screen's own buttons: the menu's world button, a first
// world stage won with its rewards flying over the map after the fade and the 20:00 wait, the idle
// slots taken a day later, the second map, a village won whose repeat chains into the next one
// once, a pet made from pieces, and the way back to the village.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battleview/effects/reward_throw.h"
#include "battleview/worlds/world_battle_result.h"
#include "battleview/worlds/world_battle_view.h"
#include "engine/scene/game_object.h"
#include "game/battle/battle_stage.h"
#include "game/battle/common/battle_model.h"
#include "game/battle/first_world_battle_status.h"
#include "game/battle/second_world_battle_status.h"
#include "game/battle/unit.h"
#include "game/battle/world_server_clock.h"
#include "game/battle/worlds/second_world_battle_model.h"
#include "game/battle/worlds/world_battle_model.h"
#include "game/core/common_status.h"
#include "game/items/pet_status.h"
#include "game/ports/main_menu_port.h"
#include "game/units/hero_store_status.h"
#include "screens/changer/screen_changer.h"
#include "screens/worlds/second_world_view_controller.h"
#include "screens/worlds/world_view_controller.h"
#include "tests/screens/main/main_screen_fixture.h"
#include "tests/screens/worlds/world_battles_reset.h"
#include "ui/popup/popup_manager.h"
#include "ui/popup/world2_battle_ask_popup.h"
#include "ui/popup/yes_or_no_popup.h"
#include "ui/units/gotcha_result_popup.h"

namespace {

using game::WorldMap;
using screens::SecondWorldViewController;
using screens::WorldViewController;

class WorldMapsFlowTest : public screenstest::MainScreenFixture {
protected:
    void SetUp() override {
        game::WorldServerClock::Set([this] { return serverSecond; });
        ASSERT_NO_FATAL_FAILURE(Start());
        // The save: the dungeon's 150th floor reached, a hero of every store opened.
        game::CommonStatus::Instance().DungeonFloor.SetValue(149);
        for (int32_t type = 0; game::HeroStoreStatus::Instance().Get(type) != nullptr; ++type) {
            game::HeroStoreStatus::Instance().Get(type)->Open(0);
        }
        game::MainMenuPort::Current().UpdateInfo();
    }
    void TearDown() override { worldstest::ResetWorldBattles(); }

    static game::WorldBattleModel& First() { return game::BattleModel::World(); }
    static game::SecondWorldBattleModel& Second() { return game::BattleModel::SecondWorld(); }
    static WorldViewController& Map1() { return *WorldViewController::Instance(); }
    static SecondWorldViewController& Map2() { return *SecondWorldViewController::Instance(); }
    static bool Changing() { return screens::ScreenChanger::Instance()->IsChanging(); }
    void Settle() {
        ASSERT_TRUE(Until([] { return !Changing(); }));
    }
    void TapThenSettle(engine::GameObject* object) {
        ASSERT_NE(object, nullptr);
        ASSERT_NO_FATAL_FAILURE(Tap(object));
        ASSERT_NO_FATAL_FAILURE(Settle());
    }
    // The first object of the name below root, searched through every level.
    static engine::GameObject* Below(engine::GameObject* root, const std::string& name) {
        for (engine::Transform* child : root->transform()->Children()) {
            if (child->gameObject()->Name() == name) {
                return child->gameObject();
            }
            if (engine::GameObject* found = Below(child->gameObject(), name)) {
                return found;
            }
        }
        return nullptr;
    }
    static engine::GameObject* TopPopup() {
        const std::vector<engine::GameObject*> popups = ui::PopupManager::Instance()->Popups();
        return popups.empty() ? nullptr : popups.back();
    }
    // Every enemy of the battle falls (a hit takes a fifth of a monster's health at most).
    static void Win(game::WorldBattleCore& battle) {
        for (int hits = 0; hits < 1000 && !battle.AliveEnemies().empty(); ++hits) {
            game::Unit& enemy = *battle.AliveEnemies().front();
            battle.AttackTarget(enemy.MaxHP(), false, enemy, game::PetAttackType::None);
        }
        ASSERT_TRUE(battle.AliveEnemies().empty());
    }
    static battleview::WorldBattleResult& Result(WorldMap map) {
        return *battleview::WorldBattleViewController::Of(map)->Result;
    }
    void ShowsResult(WorldMap map) {
        ASSERT_TRUE(Until([map] { return Result(map).gameObject()->ActiveInHierarchy(); }));
    }

    static constexpr int64_t kMorning = 1798534800;
    static constexpr int64_t kDay = 24 * 60 * 60;
    std::optional<int64_t> serverSecond = kMorning;
};

TEST_F(WorldMapsFlowTest, FromTheMenuThroughAStageTheSlotsTheSecondMapAChainedVillageAndAPetBackHome) {
    // The menu's world button opens the first map.
    ASSERT_NO_FATAL_FAILURE(TapThenSettle(Find(Menu(), "Buttons/World")));
    ASSERT_NE(WorldViewController::Instance(), nullptr);
    ASSERT_TRUE(Map1().gameObject()->ActiveInHierarchy());
    EXPECT_FALSE(Village()->gameObject()->ActiveInHierarchy());

    // A stage won: back on the map its rewards fly only after the fade, and the wait starts.
    ASSERT_NO_FATAL_FAILURE(Tap(Map1().Flags->Of(0)->FlagImage->gameObject()));
    ASSERT_NE(ui::YesOrNoPopup::Instance(), nullptr);
    Map1().Flags->Of(1)->OnTouch();
    EXPECT_EQ(ui::PopupManager::Instance()->Popups().size(), 1u) << "one question at a time";
    ASSERT_NO_FATAL_FAILURE(TapThenSettle(Below(TopPopup(), "YesButton")));
    ASSERT_TRUE(First().IsPlaying);
    ASSERT_NO_FATAL_FAILURE(Win(First()));
    ASSERT_NO_FATAL_FAILURE(ShowsResult(WorldMap::First));
    ASSERT_NO_FATAL_FAILURE(Tap(Below(Result(WorldMap::First).gameObject(), "OKButton")));
    while (Changing()) {
        EXPECT_TRUE(Map1().UI->GetComponentsInChildren<battleview::GemThrow>().empty())
            << "not behind the black";
        Frame();
    }
    Seconds(0.25f);
    EXPECT_FALSE(Map1().UI->GetComponentsInChildren<battleview::GemThrow>().empty());
    EXPECT_TRUE(game::FirstWorldBattleStatus::Instance().IsCleared(0));
    ASSERT_TRUE(Map1().NeedMoreTimePanel->ActiveSelf());
    EXPECT_EQ(Map1().NeedTime->Text(), "20:00");

    // A day later the slots the stage raised have stock to take.
    serverSecond = kMorning + kDay;
    Seconds(1.5f);
    EXPECT_FALSE(Map1().NeedMoreTimePanel->ActiveSelf());
    int taken = 0;
    for (const engine::Ref<screens::WorldBattleRewardView>& slot : Map1().RewardViews) {
        if (slot->TakeButton->ActiveSelf()) {
            ASSERT_NO_FATAL_FAILURE(Tap(slot->TakeButton.Get()));
            EXPECT_FALSE(slot->TakeButton->ActiveSelf());
            ++taken;
        }
    }
    EXPECT_GT(taken, 0);

    // The second map; a village asked with repeat on, won, and the next one entered once.
    ASSERT_NO_FATAL_FAILURE(TapThenSettle(Find(&Map1(), "UI/World2Button")));
    ASSERT_NE(SecondWorldViewController::Instance(), nullptr);
    ASSERT_TRUE(Map2().gameObject()->ActiveInHierarchy());
    EXPECT_FALSE(Map1().gameObject()->ActiveSelf());
    ASSERT_NO_FATAL_FAILURE(Tap(Map2().Flags->Of(0)->VillageImage->gameObject()));
    Seconds(0.4f);
    engine::GameObject* question = TopPopup();
    ASSERT_NE(question, nullptr);
    ASSERT_NE(question->GetComponent<ui::World2BattleAskPopup>(), nullptr);
    ASSERT_NO_FATAL_FAILURE(Tap(Below(question, "RepeatMode")));
    EXPECT_TRUE(Second().RepeatMode);
    ASSERT_NO_FATAL_FAILURE(TapThenSettle(Below(question, "YesButton")));
    ASSERT_TRUE(Second().IsPlaying);
    const int32_t type = Second().GetStageData(0)->RewardType.Value();
    const int32_t pieces = game::PetStatus::Instance().GetPieces(type)->Value();
    ASSERT_NO_FATAL_FAILURE(Win(Second()));
    ASSERT_NO_FATAL_FAILURE(ShowsResult(WorldMap::Second));
    int entries = 0;
    int32_t fought = Second().CurrentStage();
    // The 5 s countdown, the fade, and a while in the next battle.
    for (float t = 0; t < 8.0f; t += kFrame) {
        Frame();
        if (Second().CurrentStage() != fought) {
            fought = Second().CurrentStage();
            ++entries;
        }
    }
    EXPECT_EQ(entries, 1) << "the next village is entered once";
    EXPECT_EQ(fought, 1);
    EXPECT_TRUE(Second().IsPlaying);
    EXPECT_EQ(game::PetStatus::Instance().GetPieces(type)->Value(),
              pieces + Second().GetStageData(0)->RewardAmount.Value());
    EXPECT_TRUE(Map2().Flags->Of(0)->AtRest()) << "the chained-past village rests at once";

    // Given up, back on the map: the first village rests, the second is open.
    battleview::WorldBattleViewController& battle =
        *battleview::WorldBattleViewController::Of(WorldMap::Second);
    ASSERT_NO_FATAL_FAILURE(Tap(Below(battle.gameObject(), "ExitButton")));
    ASSERT_NO_FATAL_FAILURE(TapThenSettle(Below(TopPopup(), "YesButton")));
    EXPECT_FALSE(Second().RepeatMode);
    ASSERT_TRUE(Map2().WorldMap->ActiveSelf());
    EXPECT_TRUE(Map2().Flags->Of(0)->AtRest());
    EXPECT_FALSE(Map2().Flags->Of(1)->AtRest());
    EXPECT_EQ(Map2().ClearedStages->Stages->Text(), "1/" + std::to_string(Second().LastStage()));

    // A full stock of pieces becomes a pet.
    framework::SecValueInt32& stock = *game::PetStatus::Instance().GetPieces(type);
    stock.SetValue(200);
    Frame();
    const size_t pets = game::PetStatus::Instance().GetPets().size();
    ASSERT_NO_FATAL_FAILURE(Tap(Map2().RewardView[static_cast<size_t>(type)]->TakeButton.Get()));
    EXPECT_EQ(game::PetStatus::Instance().GetPets().size(), pets + 1);
    EXPECT_EQ(stock.Value(), 0);
    Frames(2);
    ASSERT_NE(ui::GotchaResultPopup::Instance(), nullptr);
    ui::GotchaResultPopup::Instance()->ClosePopup();
    Seconds(0.5f);

    // And home to the village.
    ASSERT_NO_FATAL_FAILURE(TapThenSettle(Find(&Map2(), "UI/ExitButton")));
    EXPECT_FALSE(Map2().gameObject()->ActiveSelf());
    EXPECT_TRUE(Village()->gameObject()->ActiveInHierarchy());
}

}  // namespace
