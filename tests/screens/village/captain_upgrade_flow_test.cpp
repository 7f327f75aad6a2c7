// The captain upgrade popup as the player reaches it on the main screen: from a tap on the
// captain's house (its figure beside the panel, a portrait in every row), a costume bought after the price
// question, levelled and worn by taps, the list scrolled to its end and back with its portraits
// still drawn; then from the management popup's captain row. The costume, its level, the worn
// costume and the gems paid are still there after the game starts again from its save.

#include <gtest/gtest.h>

#include <string>

#include "game/battle/hero.h"
#include "game/battle/unit_view_port.h"
#include "game/units/captain_model.h"
#include "game/units/captain_status.h"
#include "screens/village/captain_house.h"
#include "tests/screens/main/main_screen_fixture.h"
#include "tests/support/starting_state.h"
#include "tests/ui/units/captain_cells.h"
#include "ui/popup/ask_with_price_popup.h"
#include "ui/render/returnable.h"
#include "ui/render/unit_render_texture.h"
#include "ui/units/captain_upgrade_popup.h"
#include "ui/units/management_popup.h"

namespace {

using game::CaptainCostumeTypes;
using game::CaptainModel;
using game::ZrResourceTypes;
using testing_support::Held;
using testing_support::SetHeld;
using ui::CaptainUpgradePopup;
using ui::CaptainUpgradePopupCostumeCell;
using ui::CaptainUpgradePopupCostumeCellData;

class CaptainUpgradeFlowTest : public screenstest::MainScreenFixture {
protected:
    // Every row the list shows has its own costume's portrait in the render grid.
    static void ExpectPortraits(CaptainUpgradePopup* popup) {
        ui::UnitRenderTexture* units = ui::UnitRenderTexture::Instance();
        ASSERT_NE(units, nullptr);
        int rows = 0;
        popup->Grid->IterateAction<CaptainUpgradePopupCostumeCell>([&](CaptainUpgradePopupCostumeCell& cell) {
            auto* data = dynamic_cast<CaptainUpgradePopupCostumeCellData*>(cell.Data());
            if (data == nullptr || !cell.gameObject()->ActiveSelf()) {
                return;
            }
            ++rows;
            EXPECT_EQ(cell.PortraitCostume(), data->Type());
            EXPECT_TRUE(units->Holds(dynamic_cast<const ui::IReturnable*>(cell.Portrait()))) << data->Type();
        });
        EXPECT_GT(rows, 0);
    }
    void Scroll(CaptainUpgradePopup* popup, float dy) {
        popup->Grid->m_ReuseScrollView->MoveRelative({0, dy, 0});
        popup->Grid->Validate(false);
        Seconds(0.2f);
    }
};

TEST_F(CaptainUpgradeFlowTest, ACostumeBoughtLevelledAndWornFromTheHouseAndTheManagementRowIsSaved) {
    ASSERT_NO_FATAL_FAILURE(Start());
    const int64_t openPrice = CaptainModel::CostumeOpenPrice(CaptainCostumeTypes::Costume2).Amount();
    const int64_t startGems = openPrice + 100'000;
    SetHeld(ZrResourceTypes::Gem, startGems);

    // A tap on the house in the village.
    ASSERT_NE(screens::CaptainHouse::Instance(), nullptr);
    TapAndSettle(screens::CaptainHouse::Instance()->Image->gameObject());
    CaptainUpgradePopup* popup = CaptainUpgradePopup::Instance();
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->CurrentView(), nullptr);
    EXPECT_EQ(popup->ViewCostume(), 0);
    ExpectPortraits(popup);

    CaptainUpgradePopupCostumeCell* cell = uitest::CostumeCellOf(popup, 1);
    ASSERT_NE(cell, nullptr);
    TapAndSettle(cell->PurchaseButton.Get());
    ASSERT_NE(ui::AskWithPricePopup::Instance(), nullptr);
    TapAndSettle(Find(ui::AskWithPricePopup::Instance(), "Window/BuyButton"));
    ASSERT_TRUE(CaptainModel::IsOpened(CaptainCostumeTypes::Costume2));
    EXPECT_EQ(Held(ZrResourceTypes::Gem), startGems - openPrice);
    TapAndSettle(cell->UpgradeButton.Get());
    EXPECT_EQ(CaptainModel::CostumeLevel(CaptainCostumeTypes::Costume2).Value(), 2);
    const int64_t gems = Held(ZrResourceTypes::Gem);
    EXPECT_LT(gems, startGems - openPrice);
    TapAndSettle(cell->EquipButton.Get());
    EXPECT_EQ(game::CaptainStatus::Instance().CurrentCostume.Value(), 1);
    EXPECT_EQ(popup->ViewCostume(), 1);
    EXPECT_NE(popup->CurrentView(), nullptr);

    Scroll(popup, 11 * CaptainUpgradePopupCostumeCell::kHeight);
    EXPECT_NE(uitest::CostumeCellOf(popup, 10), nullptr);
    ExpectPortraits(popup);
    Scroll(popup, -11 * CaptainUpgradePopupCostumeCell::kHeight);
    EXPECT_NE(uitest::CostumeCellOf(popup, 0), nullptr);
    ExpectPortraits(popup);
    TapAndSettle(Find(popup, "Window/CloseButton"));
    ASSERT_TRUE(Until([] { return CaptainUpgradePopup::Instance() == nullptr; }));

    // The management popup's captain row opens it too.
    TapAndSettle(Find(Menu(), "Buttons/Management"));
    ui::ManagementPopup* management = ui::ManagementPopup::Instance();
    ASSERT_NE(management, nullptr);
    ui::ManagementPopupCell* captainRow = nullptr;
    management->Grid->IterateAction<ui::ManagementPopupCell>([&](ui::ManagementPopupCell& row) {
        auto* data = dynamic_cast<ui::ManagementPopupCellData*>(row.Data());
        if (data != nullptr && data->Hero().IsCaptain()) {
            captainRow = &row;
        }
    });
    ASSERT_NE(captainRow, nullptr);
    TapAndSettle(Find(captainRow, "Content/UpgradePopupButton"));
    ASSERT_NE(CaptainUpgradePopup::Instance(), nullptr);
    EXPECT_EQ(CaptainUpgradePopup::Instance()->ViewCostume(), 1);

    ASSERT_NO_FATAL_FAILURE(Restart());
    EXPECT_TRUE(CaptainModel::IsOpened(CaptainCostumeTypes::Costume2));
    EXPECT_EQ(CaptainModel::CostumeLevel(CaptainCostumeTypes::Costume2).Value(), 2);
    EXPECT_EQ(game::CaptainStatus::Instance().CurrentCostume.Value(), 1);
    EXPECT_EQ(Held(ZrResourceTypes::Gem), gems);
}

}  // namespace
