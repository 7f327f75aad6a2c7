// The shop's hero lists with real figures on pooled skeletons: each row shows its own hero in its
// own unit-grid cells however the list scrolls, warm lists make no skeleton, and a cell past the
// grid's last gives its figure back.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "battleview/units/hero_unit_view.h"
#include "battleview/units/unit_view_makers.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/ui/texture_widget.h"
#include "game/battle/hero.h"
#include "game/units/hero_store_status.h"
#include "tests/ui/popups/town_popup_fixture.h"
#include "ui/popups/character_offer_popup.h"
#include "ui/popups/shop_hero_tabs.h"
#include "ui/popups/shop_popup.h"
#include "ui/popups/shop_unit_figure.h"
#include "ui/render/unit_render_texture.h"

namespace {

using ui::ShopPopup;

// Opens the shop on a hero tab, moves the list frame by frame and looks at the figures behind the
// pooled rows. The constructor gives both lists thirteen heroes, enough that rows must be reused
// on the way down.
class ShopFigures : public uitest::TownPopupFixture {
protected:
    ShopFigures() {
        game::HeroStoreStatus::Instance().Initialize();
        // Every store bought with its tier C open: thirteen heroes in each list.
        for (int32_t type = 0; type < game::NumberOfHeroTypes; ++type) {
            game::HeroStoreStatus::Instance().Get(type)->Open(0);
        }
        // A static member, so it is reset for each test; at 0 the skin list goes from skin 0 to
        // skin 1, as the first test expects.
        ShopPopup::selectedTierForSkin = 0;
    }

    // The shop opens on another tab first and then gets the tab's touch handler, so the list is
    // built by a real change of tab. Anything but Heros leads to the skin tab.
    ShopPopup* Open(ShopPopup::TabType tab) {
        ShopPopup* shop = ShopPopup::Show(ShopPopup::TabType::IAP);
        Seconds(0.4f);
        if (tab == ShopPopup::TabType::Heros) {
            shop->OnTouchTab3();
        } else {
            shop->OnTouchTab4();
        }
        Frames(2);
        return shop;
    }

    // Scrolls the list to its end and back to its top a row at a time, calling look each frame.
    template <typename Look>
    void ScrollThrough(ui::UIReuseGrid* grid, int rows, Look look) {
        // First down, then back up by the same distance: 30 rows make 30 x 75 = 2,250 units each
        // way. The look comes after the frame, when the grid has had its chance to move rows to
        // other data.
        for (int step : {1, -1}) {
            for (int i = 0; i < rows; ++i) {
                grid->m_ReuseScrollView->MoveRelative({0, 75.0f * static_cast<float>(step), 0});
                Frame();
                look();
            }
        }
    }

    battleview::SkeletonUnitViewMakers makers;
};

// Null when the port is null or is not the skeleton-backed view, so callers check the result
// before using it.
battleview::HeroUnitView* Figure(game::HeroUnitViewPort* port) {
    return dynamic_cast<battleview::HeroUnitView*>(port);
}

TEST_F(ShopFigures, ASkinListScrolledToItsEndAndBackKeepsEachHerosOwnFigures) {
    ShopPopup* shop = Open(ShopPopup::TabType::Skin);
    ui::UIReuseGrid* grid = shop->SkinTab->Grid.Get();
    ASSERT_EQ(shop->SkinTab->Items().size(), 13u);
    EXPECT_LE(grid->PoolSize(), ui::ShopPopupSkinTab::kMaxPooledRows);
    // The highest row index met in any check. With 13 rows it must reach 12, which proves that the
    // scrolling got to the last one.
    int last = 0;
    const auto check = [&] {
        // New for each look: a skeleton may pass from one row to another between frames, but may
        // not serve two at the same moment.
        std::set<battleview::SkeletonView*> skeletons;
        for (int i = 0; i < grid->PoolSize(); ++i) {
            auto* cell = dynamic_cast<ui::ShopPopupSkinTabCell*>(grid->GetCell(i));
            auto* data =
                cell != nullptr ? dynamic_cast<ui::ShopPopupSkinTabCellData*>(cell->Data()) : nullptr;
            // A pooled cell without data or switched off shows no hero, so it is left out.
            if (data == nullptr || !cell->gameObject()->ActiveSelf()) {
                continue;
            }
            ui::ShopPopupSkinTabCellData& row = *data;
            last = std::max(last, row.Index());
            battleview::HeroUnitView* from = Figure(row.From());
            battleview::HeroUnitView* to = Figure(row.To());
            ASSERT_NE(from, nullptr);
            ASSERT_NE(to, nullptr);
            EXPECT_EQ(from->Skin(), row.Hero()->Data().GetSkin(0)) << row.Name();
            EXPECT_EQ(to->Skin(), row.Hero()->Data().GetSkin(1)) << row.Name();
            // insert reports false for an address already in the set. Both figures of a row go
            // into the same set, so a clash within a row is found as well as one between rows.
            EXPECT_TRUE(skeletons.insert(from->SkeletonView()).second)
                << "a skeleton shown twice: " << row.Name();
            EXPECT_TRUE(skeletons.insert(to->SkeletonView()).second)
                << "a skeleton shown twice: " << row.Name();
            EXPECT_EQ(from->GetTransform()->Parent(), ui::UnitRenderTexture::Instance()->transform());
        }
    };
    check();
    ScrollThrough(grid, 30, check);
    EXPECT_EQ(last, 12) << "the list was scrolled to its end";
}

TEST_F(ShopFigures, WarmHeroListsScrolledToTheirEndAndBackMakeNoSkeleton) {
    for (ShopPopup::TabType tab : {ShopPopup::TabType::Heros, ShopPopup::TabType::Skin}) {
        ShopPopup* shop = Open(tab);
        ui::UIReuseGrid* grid =
            tab == ShopPopup::TabType::Heros ? shop->HeroTab->Grid.Get() : shop->SkinTab->Grid.Get();
        std::set<const engine::GameObject*> seen;
        const auto collect = [&] {
            // The grid's children are the standing figures and their children the parts below,
            // skeletons among them. The set only grows, so an object not met before raises its
            // size.
            for (engine::Transform* child : ui::UnitRenderTexture::Instance()->transform()->Children()) {
                for (engine::Transform* part : child->Children()) {
                    seen.insert(part->gameObject());
                }
            }
        };
        ScrollThrough(grid, 30, collect);
        // The first trip fills the pools and the second must meet nothing new. Without the check
        // for more than 0, two empty trips would pass as well.
        const size_t warm = seen.size();
        EXPECT_GT(warm, 0u);
        ScrollThrough(grid, 30, collect);
        EXPECT_EQ(seen.size(), warm) << "no new skeleton once warm, tab " << static_cast<int>(tab);
        // Closed and given time to go before the next tab is opened, so the second round starts
        // from a fresh shop.
        shop->ClosePopup();
        Seconds(0.5f);
    }
}

TEST_F(ShopFigures, ARowPastTheGridsLastCellGivesItsFigureBackAndShowsNone) {
    ui::UnitRenderTexture* units = ui::UnitRenderTexture::Instance();
    units->PushState();
    // A skin row takes two cells. With 20 added, the fourth row (CellIndex 3) uses 26 and 27, and
    // the fifth (CellIndex 4) would start at 28.
    units->PushState();  // 20 on: the skin list's rows from the fifth on fall past cell 27
    ShopPopup* shop = Open(ShopPopup::TabType::Skin);
    int hidden = 0;
    ui::UIReuseGrid* grid = shop->SkinTab->Grid.Get();
    for (int i = 0; i < grid->PoolSize(); ++i) {
        auto* cell = dynamic_cast<ui::ShopPopupSkinTabCell*>(grid->GetCell(i));
        if (cell != nullptr && cell->gameObject()->ActiveSelf() && cell->CellIndex >= 4) {
            EXPECT_FALSE(cell->ToView->gameObject()->ActiveSelf());
            ++hidden;
        }
    }
    // Makes sure the loop really met rows beyond the last cell.
    EXPECT_GT(hidden, 0);
    // What such a row does with its figure: back to its pool, nothing shown.
    std::shared_ptr<battleview::HeroUnitView> figure =
        battleview::HeroUnitView::Make(game::HeroSkin{"heros_05", "b_0", 0});
    ASSERT_NE(figure, nullptr);
    // Noted before the figure is placed, because a refused figure loses its skeleton and could no
    // longer be asked for it.
    battleview::SkeletonView* skeleton = figure->SkeletonView();
    auto* picture = engine::GameObject::Create("Picture")->AddComponent<engine::TextureWidget>();
    // Cell 8 with 20 added is 28, the first one past the end, so the call must refuse.
    EXPECT_FALSE(ui::PlaceShopFigure(figure.get(), picture, 8));
    EXPECT_FALSE(ui::UnitGridHolds(figure.get()));
    EXPECT_FALSE(picture->gameObject()->ActiveSelf());
    EXPECT_EQ(figure->SkeletonView(), nullptr) << "the skeleton went back to its pool";
    // A new hero with the same skin gets the very same skeleton, which shows that it was returned
    // for reuse and not destroyed.
    EXPECT_EQ(battleview::HeroUnitView::Make(game::HeroSkin{"heros_05", "b_0", 0})->SkeletonView(), skeleton);
    // One pop for each push at the top of the test.
    units->PopState();
    units->PopState();
}

}  // namespace

namespace {

// Unlike the shop's rows, the offered hero hangs in the popup's own window and not in the unit
// grid. It therefore needs a scale, a sorting layer and a sorting order of its own to be drawn at
// the right size and above the popup, and these are what the test reads back.
TEST_F(ShopFigures, TheCharacterOfferStandsItsHeroInItsWindowAtOneAndAHalfOverThePopup) {
    ui::CharacterOfferPopup* offer = ui::CharacterOfferPopup::Show(6, 2);
    ASSERT_NE(offer, nullptr);
    Seconds(0.4f);
    std::shared_ptr<game::UnitViewPort> view = offer->OfferedHero()->View();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Parent(), offer->UnitPosition->transform());
    EXPECT_FLOAT_EQ(view->LocalScale().x, ui::CharacterOfferPopup::kFigureScale);
    EXPECT_EQ(view->Direction(), game::UnitDirection::Right);
    // Passing true takes in objects that are switched off, so the search does not hang on the
    // figure being active yet.
    auto* skeleton = offer->UnitPosition->GetComponentInChildren<engine::SkeletonAnimation>(true);
    ASSERT_NE(skeleton, nullptr);
    EXPECT_EQ(skeleton->SortingLayerName(), "Character");
    EXPECT_EQ(skeleton->SortingOrder(), ui::CharacterOfferPopup::kFigureSortingOrder);
}

}  // namespace
