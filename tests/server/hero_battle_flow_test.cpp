// The hero battle played over the main screen against the server on loopback by injected taps:
// with store 0's five heroes opened, the menu's hero-battle button opens the popup, the day's
// free try runs the store's battle to its end paying soul stones for each tenth of the enemy's HP,
// the result's OK leads back to the village, where the row shows its new state and price; a
// second, paid try against an enemy on its last HP levels the store, and the row plays its effect.
// With HEROTOWN_HERO_BATTLE_SHOTS set to a folder, each battle and result is saved there.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "battleview/storeupgrade/store_upgrade_battle_view.h"
#include "engine/ui/input.h"
#include "engine/ui/ui_camera.h"
#include "framework/native/zr_util.h"
#include "framework/session/social_manager.h"
#include "framework/session/sub_server.h"
#include "framework/text/text_manager.h"
#include "framework/util/util.h"
#include "game/battle/common/battle_model.h"
#include "game/battle/store_upgrade_status.h"
#include "game/battle/storeupgrade/store_upgrade_battle_model.h"
#include "game/battle/storeupgrade/store_upgrade_model.h"
#include "game/core/common_status.h"
#include "game/core/zr_resource.h"
#include "game/progression/tutorial/tutorial_model.h"
#include "game/session/director.h"
#include "game/units/hero_store_status.h"
#include "screens/changer/screen_changer.h"
#include "screens/loading/main_scene_loading.h"
#include "screens/menu/main_menu.h"
#include "tests/game/session/known_save_state.h"
#include "tests/server/harness/main_screen_flow.h"
#include "tests/ui/list_cells.h"
#include "ui/popup/ask_with_price_popup.h"
#include "ui/popup/popup_manager.h"
#include "ui/popups/store_upgrade_battle_popup.h"
#include "ui/popups/store_upgrade_parts.h"

namespace {

using game::ZrResource;
using game::ZrResourceTypes;
using testing_support::FramesUntil;

constexpr int32_t kStore = 0;
constexpr int32_t kTiers = 5;
constexpr int32_t kFloorPastEveryMode = 1000;

class HeroBattleFlowTest : public testing_support::MainScreenFlow {
protected:
    HeroBattleFlowTest() : MainScreenFlow("HEROTOWN_HERO_BATTLE_SHOTS") {}

    static ui::StoreUpgradeParts* Row() {
        ui::StoreUpgradeBattlePopup* popup = ui::StoreUpgradeBattlePopup::Instance();
        if (popup == nullptr) {
            return nullptr;
        }
        auto* cell = uitest::CellOf<ui::StoreUpgradeBattlePopupCell>(popup->Grid.Get(), 0);
        return cell != nullptr ? cell->UpgradeParts.Get() : nullptr;
    }
    static engine::Transform* TowerImage() {
        auto* cell = uitest::CellOf<ui::StoreUpgradeBattlePopupCell>(
            ui::StoreUpgradeBattlePopup::Instance()->Grid.Get(), 0);
        return cell->TowerImage->transform();
    }
    // Plays the battle the try started to its result and taps its OK; the soul stones it paid.
    void PlayTheBattle(int32_t& soulsTaken) {
        game::StoreUpgradeBattleModel& battle = game::BattleModel::StoreUpgrade();
        ASSERT_TRUE(FramesUntil(
            *runtime, [&] { return battle.IsPlaying(); }, kStep));
        Wait(2.0f);
        EXPECT_FALSE(screens::MainMenu::Instance()->gameObject()->ActiveInHierarchy())
            << "no menu over the battle";
        Picture("battle_" + std::to_string(++m_battles));
        ASSERT_TRUE(FramesUntil(
            *runtime, [&] { return !battle.IsPlaying(); }, kStep));
        battleview::StoreUpgradeBattleViewController* view =
            battleview::StoreUpgradeBattleViewController::Instance();
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(view->Result->gameObject()->ActiveInHierarchy());
        Wait(0.5f);
        Picture("result_" + std::to_string(m_battles));
        soulsTaken = battle.SoulstoneTaken();
        EXPECT_EQ(view->Result->SoulStone->Text(), framework::Util::ToAmountString(soulsTaken));
        Tap(Child(view->Result->gameObject(), "OKButton"));
        ASSERT_TRUE(FramesUntil(
            *runtime,
            [] {
                screens::ScreenChanger* changer = screens::ScreenChanger::Instance();
                return changer != nullptr && !changer->IsChanging() &&
                       changer->CurrentScreen() == screens::ScreenStage::Dungeon;
            },
            kStep));
        EXPECT_FALSE(view->gameObject()->ActiveSelf());
        EXPECT_TRUE(screens::MainMenu::Instance()->gameObject()->ActiveInHierarchy()) << "the menu back";
    }

private:
    int m_battles = 0;
};

TEST_F(HeroBattleFlowTest, AFreeTryPaysSoulStonesAndAPaidOneLevelsTheStore) {
    engine::Runtime engineRun;
    runtime = &engineRun;
    testing_support::SignedInMainScreen screen(env.folder.Path(), server.BaseUrl());
    ASSERT_NO_FATAL_FAILURE(ShowMainScreen(screen));
    for (int32_t tier = 0; tier < kTiers; ++tier) {
        game::HeroStoreStatus::Instance().Get(kStore)->Open(tier);
    }
    game::CommonStatus::Instance().DungeonFloor.SetValue(kFloorPastEveryMode);
    game::StoreUpgradeProgress& progress = *game::store_upgrade::Get(kStore);
    ASSERT_EQ(progress.Level.Value(), 0);

    Tap(Child(screens::MainMenu::Instance()->gameObject(), "Buttons/HeroBattle"));
    Wait(0.5f);
    ui::StoreUpgradeParts* row = Row();
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(row->FreeTry->ActiveInHierarchy());

    // The free try: soul stones for each tenth of the enemy's HP dealt.
    const int64_t soulsBefore = ZrResource::Value(ZrResourceTypes::SoulStone);
    const int32_t perTenth = game::store_upgrade::Data(progress)->SoulStone.Value();
    Tap(row->FreeTry.Get());
    int32_t taken = 0;
    ASSERT_NO_FATAL_FAILURE(PlayTheBattle(taken));
    EXPECT_EQ(ZrResource::Value(ZrResourceTypes::SoulStone) - soulsBefore, taken);
    EXPECT_EQ(taken % perTenth, 0) << "paid by whole tenths";
    EXPECT_EQ(progress.TryCount.Value(), 1);

    // Back in the village the popup still shows, its row with the price of the next try.
    row = Row();
    ASSERT_NE(row, nullptr);
    if (game::store_upgrade::IsMaxLevel(progress)) {
        GTEST_SKIP() << "the first battle took the store to its top level";
    }
    ASSERT_TRUE(row->TryAgain->ActiveInHierarchy());
    const std::optional<ZrResource> price = game::store_upgrade::TryPrice(progress);
    ASSERT_TRUE(price.has_value());
    EXPECT_EQ(row->TryPrice->Text(), price->AmountString());

    // A paid try against an enemy on its last HP: the store levels up and its row plays the
    // upgrade effect.
    const int32_t level = progress.Level.Value();
    progress.accumulatedDamage.SetValue(game::store_upgrade::Data(progress)->EnemyHP.Value() - 1);
    ZrResource::Earn(ZrResourceTypes::Gold, price->Amount());
    const int64_t gold = ZrResource::Value(ZrResourceTypes::Gold);
    // An effect the first battle's level-up played is gone first.
    ASSERT_TRUE(FramesUntil(
        *runtime, [] { return TowerImage()->ChildCount() == 0; }, kStep));
    Tap(row->TryAgain.Get());
    ui::AskWithPricePopup* question = ui::AskWithPricePopup::Instance();
    ASSERT_NE(question, nullptr);
    Tap(Child(question->gameObject(), "Window/BuyButton"));
    EXPECT_EQ(gold - ZrResource::Value(ZrResourceTypes::Gold), price->Amount());
    ASSERT_NO_FATAL_FAILURE(PlayTheBattle(taken));
    EXPECT_EQ(progress.Level.Value(), level + 1);
    EXPECT_EQ(progress.TryCount.Value(), 2);
    EXPECT_GT(TowerImage()->ChildCount(), 0) << "the upgrade effect";
    row = Row();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->CurrentUpgradeLevel->Text(), framework::TextManager::Get("StoreUpgradeLevel", level + 1));
}

}  // namespace
