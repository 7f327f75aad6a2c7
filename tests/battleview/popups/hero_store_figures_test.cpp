// The hero store upgrade popup with real figures on pooled skeletons: each cell's hero stands in
// unit-grid cell 2 x CellIndex and its evolved skin's preview (tiers C to A) in the next one, a
// hero not yet opened is tinted dark; with the shop opened over it from a skin button, closing
// the store popup first gives back its own figures while the shop keeps showing its own.

#include <gtest/gtest.h>

#include <vector>

#include "battleview/units/hero_unit_view.h"
#include "battleview/units/unit_view_makers.h"
#include "game/town/hero_upgrade.h"
#include "game/units/hero_store_status.h"
#include "tests/ui/popups/town_popup_fixture.h"
#include "ui/popups/shop_hero_tabs.h"
#include "ui/popups/shop_popup.h"
#include "ui/render/unit_render_texture.h"
#include "ui/units/hero_store_upgrade_popup.h"
#include "ui/units/shard_exchange_popup.h"

namespace {

using ui::HeroStoreUpgradePopup;
using ui::HeroStoreUpgradePopupCell;

// The tests look at who owns which figures in the one unit grid that popups share. They note the
// figures' addresses while a popup is open, close popups in different orders, and ask the grid
// which addresses it still holds and whether it is still switched on.
class HeroStoreFigures : public uitest::TownPopupFixture {
protected:
    // Set before a popup is opened, because the cells are built from this state. The shop's chosen
    // skin tier is a static member that would otherwise carry over from an earlier test in the
    // same process, so it is put back to 0.
    HeroStoreFigures() {
        game::HeroUpgrade::MarkGuideShown();
        game::HeroStoreStatus::Instance().Get(0)->Open(1);
        ui::ShopPopup::selectedTierForSkin = 0;
    }

    HeroStoreUpgradePopup* Open() {
        HeroStoreUpgradePopup* popup = HeroStoreUpgradePopup::Show(0, 0);
        Seconds(0.4f);
        return popup;
    }
    // Leaves out pooled cells that have no data. The pointers belong to the popup's grid and are
    // of use only while that popup is open.
    static std::vector<HeroStoreUpgradePopupCell*> Cells(HeroStoreUpgradePopup* popup) {
        std::vector<HeroStoreUpgradePopupCell*> cells;
        popup->Grid->IterateAction<HeroStoreUpgradePopupCell>([&cells](HeroStoreUpgradePopupCell& cell) {
            if (cell.Data() != nullptr) {
                cells.push_back(&cell);
            }
        });
        return cells;
    }
    // Cells hand their figures out as HeroUnitViewPort while the unit grid knows them as
    // IReturnable, hence the cast between the two. Null gives null.
    static ui::IReturnable* Returnable(game::HeroUnitViewPort* view) {
        return dynamic_cast<ui::IReturnable*>(view);
    }

    battleview::SkeletonUnitViewMakers makers;
};

TEST_F(HeroStoreFigures, EachCellShowsItsHeroAndItsSkinPreviewInItsOwnGridCells) {
    HeroStoreUpgradePopup* popup = Open();
    ui::UnitRenderTexture* units = ui::UnitRenderTexture::Instance();
    ASSERT_NE(units, nullptr);
    EXPECT_TRUE(units->gameObject()->ActiveSelf());
    const std::vector<HeroStoreUpgradePopupCell*> cells = Cells(popup);
    // Guards the front() call below and makes sure the loop has something to check.
    ASSERT_GE(cells.size(), 2u);
    for (HeroStoreUpgradePopupCell* cell : cells) {
        // The data's index is the tier, counted from 0 for C. Index 2, tier A, must still have a
        // preview and a visible SkinView; index 3 must have neither.
        const int32_t tier = cell->Data()->Index();
        ASSERT_NE(cell->CurrentHeroView(), nullptr) << tier;
        EXPECT_TRUE(units->Holds(Returnable(cell->CurrentHeroView()))) << tier;
        EXPECT_EQ(cell->SkinPreview() != nullptr, tier <= 2) << "previews for tiers C to A only";
        EXPECT_EQ(cell->SkinView->gameObject()->ActiveSelf(), tier <= 2);
        auto* figure = dynamic_cast<battleview::HeroUnitView*>(cell->CurrentHeroView());
        ASSERT_NE(figure, nullptr);
        EXPECT_EQ(figure->Direction(), game::UnitDirection::Right);
    }
    // A refresh keeps the figures; only another hero or evolution makes new ones.
    game::HeroUnitViewPort* first = cells.front()->CurrentHeroView();
    HeroStoreUpgradePopup::UpdateAllCellData();
    EXPECT_EQ(cells.front()->CurrentHeroView(), first);
    // Compared by address only once the popup is gone.
    const ui::IReturnable* firstShown = Returnable(first);

    popup->ClosePopup();
    Seconds(0.5f);
    EXPECT_FALSE(units->gameObject()->ActiveSelf()) << "the job ends with the popup";
    EXPECT_FALSE(units->Holds(firstShown));
}

TEST_F(HeroStoreFigures, ClosedUnderTheShopItGivesBackOnlyItsOwnFigures) {
    HeroStoreUpgradePopup* popup = Open();
    ui::UnitRenderTexture* units = ui::UnitRenderTexture::Instance();
    // Filled while the popup is open, since its cells can't be asked once it has closed. Previews
    // are added where a cell has one, so both kinds of figure are followed.
    std::vector<ui::IReturnable*> own;
    for (HeroStoreUpgradePopupCell* cell : Cells(popup)) {
        own.push_back(Returnable(cell->CurrentHeroView()));
        if (cell->SkinPreview() != nullptr) {
            own.push_back(Returnable(cell->SkinPreview()));
        }
    }
    HeroStoreUpgradePopupCell* c = Cells(popup).front();
    // Goes through the real button of the first cell, found by its object name, so the shop opens
    // over the popup as it would for a player.
    Tap(c->SkinObject->transform()->Find("SkinButton")->gameObject());
    Seconds(0.4f);
    ui::ShopPopup* shop = ui::ShopPopup::Instance();
    ASSERT_NE(shop, nullptr);
    // The shop must have put its own state on top of the popup's in the unit grid; without that
    // the rest of the test would say nothing about keeping the two apart.
    ASSERT_TRUE(units->IsPushed());
    ASSERT_FALSE(shop->SkinTab->Items().empty());
    std::vector<ui::IReturnable*> shops;
    for (const auto& row : shop->SkinTab->Items()) {
        for (game::HeroUnitViewPort* view : {row->From(), row->To()}) {
            // Counts only figures that stand in the grid now, as a row of the list need not be on
            // show. The check after the loop makes sure that some were found.
            if (units->Holds(Returnable(view))) {
                shops.push_back(Returnable(view));
            }
        }
    }
    ASSERT_FALSE(shops.empty());

    // The popup underneath closes first, the reverse of the usual order, so the grid can't simply
    // drop whatever was placed last.
    popup->ClosePopup();
    Seconds(0.5f);
    ASSERT_EQ(HeroStoreUpgradePopup::Instance(), nullptr);
    // These pointers may be dangling by now, so they are only compared and never followed.
    for (ui::IReturnable* view : own) {
        EXPECT_FALSE(units->Holds(view)) << "the store popup's figures went back";
    }
    EXPECT_TRUE(units->gameObject()->ActiveSelf()) << "the shop's figures are still drawn";
    for (ui::IReturnable* view : shops) {
        EXPECT_TRUE(units->Holds(view)) << "the shop keeps its own";
    }
    // With the shop gone too, no pushed state may remain and the grid must be switched off.
    shop->ClosePopup();
    Seconds(0.5f);
    EXPECT_FALSE(units->IsPushed());
    EXPECT_FALSE(units->gameObject()->ActiveSelf());
}

TEST_F(HeroStoreFigures, AGridPopupClosedOverItLeavesItsFiguresShown) {
    HeroStoreUpgradePopup* popup = Open();
    ui::UnitRenderTexture* units = ui::UnitRenderTexture::Instance();
    std::vector<ui::IReturnable*> own;
    for (HeroStoreUpgradePopupCell* cell : Cells(popup)) {
        own.push_back(Returnable(cell->CurrentHeroView()));
    }
    ASSERT_FALSE(own.empty());
    // The exchange popup uses the same unit grid, so two users now overlap. Closing the upper one
    // must neither switch the grid off nor take the lower one's figures.
    ui::PopupManager::CreatePopup(ui::ZrPopupType::HeroPieceExchangePopup, true, ui::PopupAddType::Overlap);
    Seconds(0.4f);
    ui::PieceExchangePopup* exchange = ui::PieceExchangePopup::Instance();
    ASSERT_NE(exchange, nullptr);
    exchange->ClosePopup();
    Seconds(0.5f);
    ASSERT_EQ(ui::PieceExchangePopup::Instance(), nullptr);
    EXPECT_TRUE(units->gameObject()->ActiveSelf()) << "the store popup's figures are still drawn";
    for (ui::IReturnable* view : own) {
        EXPECT_TRUE(units->Holds(view)) << "the store popup keeps its own";
    }
    popup->ClosePopup();
    Seconds(0.5f);
    EXPECT_FALSE(units->gameObject()->ActiveSelf());
    // A count of 0 shows that the two popups ended as many jobs as they started; one left over
    // would keep the grid running.
    EXPECT_EQ(units->JobCount(), 0);
}

}  // namespace
