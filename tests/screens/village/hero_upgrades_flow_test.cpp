// The hero upgrades as the player reaches them on the main screen, by taps alone: the menu's
// management button (ten levels of ATT by the step, the lowest-level button, a reinforcement),
// then the first store's upgrade popup from the village (its guide and 10 gems, a soul level
// after the question, the tier B hero bought); the levels, the hero and what was paid are still
// there after the game starts again from its save.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/ui/input.h"
#include "engine/ui/ui_camera.h"
#include "framework/text/text_manager.h"
#include "game/battle/hero.h"
#include "game/core/upgradable.h"
#include "game/core/zr_resource_set.h"
#include "game/town/decoration_model.h"
#include "game/town/decoration_status.h"
#include "game/town/hero_upgrade.h"
#include "game/units/hero_store_status.h"
#include "game/units/reinforce_upgradable.h"
#include "game/units/unit_model.h"
#include "screens/changer/screen_changer.h"
#include "screens/village/hero_store_list.h"
#include "tests/screens/main/main_screen_fixture.h"
#include "tests/support/starting_state.h"
#include "ui/popup/ask_with_price_popup.h"
#include "ui/popup/popup_manager.h"
#include "ui/units/hero_store_upgrade_popup.h"
#include "ui/units/management_popup.h"
#include "ui/widgets/startup_object.h"

namespace {

using game::HeroStatLine;
using game::HeroUpgrade;
using game::ZrResourceTypes;
using testing_support::Held;
using testing_support::SetHeld;

struct Levels {
    int32_t att = 0, hp = 0, reinforce = 0, soulAtt = 0;
    bool operator==(const Levels&) const = default;
};

Levels LevelsOf(int32_t type, int32_t tier) {
    std::shared_ptr<game::Hero> hero = game::Hero::Make(type, tier);
    return {HeroUpgrade::GoldLine(*hero, HeroStatLine::ATT)->Level(),
            HeroUpgrade::GoldLine(*hero, HeroStatLine::HP)->Level(), hero->ReinforceUpgradable()->Level(),
            HeroUpgrade::SoulLine(*hero, HeroStatLine::ATT)->Level()};
}

class HeroUpgradesFlowTest : public screenstest::MainScreenFixture {
protected:
    // A tap on the screen's corner: on the guide's mask, away from its hole.
    void TapCorner() {
        engine::Input::InjectTouch(0, {20, 20}, engine::TouchPhase::Began);
        Frame();
        engine::Input::InjectTouch(0, {20, 20}, engine::TouchPhase::Ended);
        Seconds(0.4f);
    }
    // Decorations on free front slots until another hero may be adopted.
    static void EnoughPoints() {
        game::DecorationModel& model = game::DecorationModel::Instance();
        game::DecoIndexWrapper& front = game::DecorationStatus::Front();
        const game::DecorationDataRow& best = *model.FrontData().Get(5);
        const game::HeroDataRow& row = *game::UnitModel::Instance().GetData(0, 1);
        for (int32_t slot = 0;
             slot < front.size() && !game::UnitModel::Instance().EnoughDecoPointForAdopt(row); ++slot) {
            if (front.CanPlace(slot, best)) {
                front.Place(slot, best);
            }
        }
        ASSERT_TRUE(game::UnitModel::Instance().EnoughDecoPointForAdopt(row));
    }
    static ui::ManagementPopupCell* RowOf(ui::ManagementPopup* popup, int32_t type) {
        ui::ManagementPopupCell* found = nullptr;
        popup->Grid->IterateAction<ui::ManagementPopupCell>([&](ui::ManagementPopupCell& cell) {
            auto* data = dynamic_cast<ui::ManagementPopupCellData*>(cell.Data());
            if (data != nullptr && data->Type() == type) {
                found = &cell;
            }
        });
        return found;
    }
    static ui::HeroStoreUpgradePopupCell* CellOf(ui::HeroStoreUpgradePopup* popup, int32_t tier) {
        ui::HeroStoreUpgradePopupCell* found = nullptr;
        popup->Grid->IterateAction<ui::HeroStoreUpgradePopupCell>([&](ui::HeroStoreUpgradePopupCell& cell) {
            if (cell.Data() != nullptr && cell.Data()->Index() == tier) {
                found = &cell;
            }
        });
        return found;
    }
};

TEST_F(HeroUpgradesFlowTest, ManagementAndAStoreLevelReinforceBuyAndGuideAndItAllIsSaved) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(game::HeroStoreStatus::IsPurchased(0, 0));
    SetHeld(ZrResourceTypes::Gold, 1'000'000'000);
    SetHeld(ZrResourceTypes::SoulStone, 1'000);
    SetHeld(ZrResourceTypes::Gem, 0);
    SetHeld(game::ZrResource::PieceType(0, 0), 1'000);

    // The management popup from the menu: ten ATT levels of the store's tier C hero.
    TapAndSettle(Find(Menu(), "Buttons/Management"));
    ui::ManagementPopup* management = ui::ManagementPopup::Instance();
    ASSERT_NE(management, nullptr);
    TapAndSettle(Find(management, "Window/Step2"));
    EXPECT_EQ(management->StepLabel->Text(), "+10");
    ui::ManagementPopupCell* row = RowOf(management, 0);
    ASSERT_NE(row, nullptr);
    TapAndSettle(Find(row->Damage.Get(), "HasMoreLevel/CanUpgrade"));
    EXPECT_EQ(LevelsOf(0, 0).att, 10);
    // The lowest level of the tier: the hero's HP (the captain's ATT first, then his HP).
    for (int32_t touch = 0; touch < 3; ++touch) {
        ASSERT_TRUE(management->MinLevelButtonEnabled->ActiveSelf());
        TapAndSettle(management->MinLevelButtonEnabled.Get());
    }
    EXPECT_EQ(LevelsOf(0, 0).hp, 10) << "the captain's two stats first, then the hero's HP";
    const int64_t pieces = Held(game::ZrResource::PieceType(0, 0));
    TapAndSettle(Find(row->Reinforce.Get(), "HasMoreLevel/CanUpgrade"));
    EXPECT_EQ(LevelsOf(0, 0).reinforce, 1);
    EXPECT_LT(Held(game::ZrResource::PieceType(0, 0)), pieces);
    TapAndSettle(Find(management, "Window/CloseButton"));
    ASSERT_TRUE(Until([] { return ui::ManagementPopup::Instance() == nullptr; }));
    Seconds(0.5f);

    // The first store from the village: its guide pays 5 + 5 gems.
    screens::HeroStoreCell* store = screens::HeroStoreViewController::Instance()->CellOf(0);
    ASSERT_NE(store, nullptr);
    TapAndSettle(store->StoreCollider->gameObject());
    ui::HeroStoreUpgradePopup* popup = ui::HeroStoreUpgradePopup::Instance();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->GuideLine->gameObject()->ActiveSelf());
    TapCorner();
    TapCorner();
    EXPECT_EQ(Held(ZrResourceTypes::Gem), 10);
    EXPECT_FALSE(popup->GuideLine->gameObject()->ActiveSelf());

    // A soul level after the question with its price.
    ui::HeroStoreUpgradePopupCell* c = CellOf(popup, 0);
    ASSERT_NE(c, nullptr);
    TapAndSettle(Find(c, "Content/GemUpgradePart/ATTGemUpgrade"));
    ui::AskWithPricePopup* ask = ui::AskWithPricePopup::Instance();
    ASSERT_NE(ask, nullptr);
    TapAndSettle(Find(ask, "Window/BuyButton"));
    EXPECT_EQ(LevelsOf(0, 0).soulAtt, 1);

    // Tier B's hero, once tier C is reinforced to +5 and the village has the points.
    game::HeroStoreStatus::Instance().Get(0, 0)->ReinforceLevel().SetValue(5);
    ASSERT_NO_FATAL_FAILURE(EnoughPoints());
    ui::HeroStoreUpgradePopup::UpdateAllCellData();
    ui::HeroStoreUpgradePopupCell* b = CellOf(popup, 1);
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(b->PurchaseEnabled->ActiveSelf());
    const int64_t gold = Held(ZrResourceTypes::Gold);
    TapAndSettle(b->PurchaseEnabled.Get());
    ask = ui::AskWithPricePopup::Instance();
    ASSERT_NE(ask, nullptr);
    TapAndSettle(Find(ask, "Window/BuyButton"));
    EXPECT_TRUE(game::HeroStoreStatus::IsPurchased(0, 1));
    EXPECT_TRUE(b->ReinforcePart->ActiveSelf());
    const int64_t paidGold = gold - Held(ZrResourceTypes::Gold);
    EXPECT_GT(paidGold, 0);
    TapAndSettle(Find(popup, "Window/CloseButton"));
    ASSERT_TRUE(Until([] { return ui::HeroStoreUpgradePopup::Instance() == nullptr; }));

    const Levels levels = LevelsOf(0, 0);
    const int64_t gems = Held(ZrResourceTypes::Gem);
    const int64_t stones = Held(ZrResourceTypes::SoulStone);
    const int64_t goldLeft = Held(ZrResourceTypes::Gold);
    ASSERT_NO_FATAL_FAILURE(Restart());
    EXPECT_EQ(LevelsOf(0, 0), levels);
    EXPECT_TRUE(game::HeroStoreStatus::IsPurchased(0, 1));
    EXPECT_TRUE(HeroUpgrade::GuideShown());
    EXPECT_EQ(Held(ZrResourceTypes::Gem), gems);
    EXPECT_EQ(Held(ZrResourceTypes::SoulStone), stones);
    EXPECT_GE(Held(ZrResourceTypes::Gold), goldLeft) << "the dungeon may have earned some since";
}

}  // namespace
