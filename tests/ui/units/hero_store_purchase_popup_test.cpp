// The hero store purchase popup over a fresh game: the order of its list, buying a store, the
// faces and warnings that points and gold switch, and the tutorial's hold on it.
#include "ui/units/hero_store_purchase_popup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/core/common_status.h"
#include "game/ports/popup_port.h"
#include "game/town/decoration_model.h"
#include "game/town/decoration_status.h"
#include "game/units/hero_store_status.h"
#include "game/units/hero_types.h"
#include "tests/ui/popups/town_popup_fixture.h"

namespace {

using ui::HeroStorePurchasePopup;
using ui::HeroStorePurchasePopupCell;
using ui::HeroStorePurchasePopupCellData;

// Sets points, gold and bought stores through the game's singletons, opens the popup on that
// state, then compares its cells with the state and with what the town view was told. Most tests
// arrange the state first and open second, so the first drawing already shows the case. The list
// is read in two ways: its full order from the grid's data, and the faces from the pooled cells
// now in use. Touches then go through a tap or straight to a cell's handler, and the result is
// read from both the cell and the game.
class HeroStorePurchasePopupTest : public uitest::TownPopupFixture {
protected:
    HeroStorePurchasePopup* Open() {
        auto* popup =
            ui::PopupManager::Create<HeroStorePurchasePopup>(ui::ZrPopupType::HeroStorePurchasePopup);
        Seconds(0.4f);
        return popup;
    }
    // Decorations on every free slot until the next store's points are there.
    static void EnoughPoints() {
        // Placing stops as soon as the points suffice, and a slot that cannot take this decoration
        // is passed over. If the slots run out first, the assertion fails here, but it leaves this
        // helper only and the calling test goes on.
        game::DecorationModel& model = game::DecorationModel::Instance();
        game::DecoIndexWrapper& front = game::DecorationStatus::Front();
        const game::DecorationDataRow& best = *model.FrontData().Get(5);
        for (int32_t slot = 0; slot < front.size() && !model.IsEnoughDecoPoint(); ++slot) {
            if (front.CanPlace(slot, best)) {
                front.Place(slot, best);
            }
        }
        ASSERT_TRUE(model.IsEnoughDecoPoint());
    }
    static void Rich() { game::CommonStatus::Instance().Gold.Earn(1'000'000'000); }

    // Reads the grid's data and not its cells, so stores without a cell on screen count too.
    static std::vector<int32_t> Order(HeroStorePurchasePopup* popup) {
        std::vector<int32_t> types;
        for (int i = 0; i < popup->Grid->Count(); ++i) {
            types.push_back(
                dynamic_cast<HeroStorePurchasePopupCellData*>(popup->Grid->GetCellData(i))->Type());
        }
        return types;
    }
    // A pool may hold cells that are switched off or have no data yet. Both kinds are left out,
    // because their faces say nothing about a store.
    static std::vector<HeroStorePurchasePopupCell*> Shown(HeroStorePurchasePopup* popup) {
        std::vector<HeroStorePurchasePopupCell*> cells;
        for (int i = 0; i < popup->Grid->PoolSize(); ++i) {
            auto* cell = dynamic_cast<HeroStorePurchasePopupCell*>(popup->Grid->GetCell(i));
            if (cell != nullptr && cell->gameObject()->ActiveSelf() && cell->Data() != nullptr) {
                cells.push_back(cell);
            }
        }
        return cells;
    }
    // Gives null when no shown cell holds the type, so the result needs a check before use.
    static HeroStorePurchasePopupCell* CellOf(HeroStorePurchasePopup* popup, int32_t type) {
        for (HeroStorePurchasePopupCell* cell : Shown(popup)) {
            if (dynamic_cast<HeroStorePurchasePopupCellData*>(cell->Data())->Type() == type) {
                return cell;
            }
        }
        return nullptr;
    }
};

TEST_F(HeroStorePurchasePopupTest, BuyingAStoreOpensItsHeroAndMovesItAmongTheBought) {
    ASSERT_TRUE(started);
    EnoughPoints();
    Rich();
    HeroStorePurchasePopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    std::vector<int32_t> unbought;
    std::vector<int32_t> bought;
    // Walking the types upward leaves both lists sorted, and the popup is expected to show the
    // unbought before the bought. With four types and only type 0 bought, that reads 1, 2, 3, 0.
    for (int32_t type = 0; type < game::NumberOfHeroTypes; ++type) {
        (game::HeroStoreStatus::IsPurchased(type) ? bought : unbought).push_back(type);
    }
    // The store bought below is the one at index 2, so three unbought ones must exist.
    ASSERT_GE(unbought.size(), 3u);
    std::vector<int32_t> expected = unbought;
    expected.insert(expected.end(), bought.begin(), bought.end());
    EXPECT_EQ(Order(popup), expected);

    const int32_t third = unbought[2];
    HeroStorePurchasePopupCell* cell = CellOf(popup, third);
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->PurchaseButton->ActiveSelf());
    const int64_t gold = game::CommonStatus::Instance().Gold.Value();
    Tap(cell->PurchaseButton.Get());

    EXPECT_TRUE(game::HeroStoreStatus::IsPurchased(third));
    EXPECT_LT(game::CommonStatus::Instance().Gold.Value(), gold);
    EXPECT_EQ(views.storeListUpdates, 1);
    // The bought part is ordered by type and not by time of purchase, hence the sort. In the
    // four-type example, buying type 3 turns 1, 2, 3, 0 into 1, 2, 0, 3.
    unbought.erase(unbought.begin() + 2);
    bought.push_back(third);
    std::sort(bought.begin(), bought.end());
    expected = unbought;
    expected.insert(expected.end(), bought.begin(), bought.end());
    EXPECT_EQ(Order(popup), expected);
}

TEST_F(HeroStorePurchasePopupTest, TooFewPointsWarnAndRefuseUntilThePopupCloses) {
    ASSERT_TRUE(started);
    // With gold in plenty, the refusals below can come from the missing points alone.
    Rich();
    ASSERT_FALSE(game::DecorationModel::Instance().IsEnoughDecoPoint());
    HeroStorePurchasePopup* popup = Open();
    EXPECT_TRUE(views.notEnoughPoint);
    EXPECT_FALSE(views.menuEnabled);
    ASSERT_FALSE(Shown(popup).empty());
    for (HeroStorePurchasePopupCell* cell : Shown(popup)) {
        // Bought stores have no purchase face to check, so the warning is asked of the others
        // only.
        if (dynamic_cast<HeroStorePurchasePopupCellData*>(cell->Data())->IsPurchased()) {
            continue;
        }
        EXPECT_TRUE(cell->NotEnoughDecoPoint->ActiveSelf());
        EXPECT_TRUE(cell->CanNotPurchase->ActiveSelf());
        EXPECT_FALSE(cell->PurchaseButton->ActiveSelf());
    }
    HeroStorePurchasePopupCell* first = Shown(popup).front();
    const int32_t type = dynamic_cast<HeroStorePurchasePopupCellData*>(first->Data())->Type();
    // The button is hidden at this point, so the handler is called directly: it has to refuse by
    // itself and not rely on the hidden button.
    first->OnPurchaseButtonTouch();
    EXPECT_FALSE(game::HeroStoreStatus::IsPurchased(type));

    popup->ClosePopup();
    // The warning and the disabled menu belong to the town view, outside the popup, so closing has
    // to undo both.
    EXPECT_FALSE(views.notEnoughPoint);
    EXPECT_TRUE(views.menuEnabled);
}

TEST_F(HeroStorePurchasePopupTest, GoldArrivingTurnsTheFaceWithinAFixedStep) {
    ASSERT_TRUE(started);
    EnoughPoints();
    // Takes exactly what is held, which leaves zero gold while the points suffice. Gold is then
    // the one thing that blocks the purchase.
    game::CommonStatus::Instance().Gold.Consume(game::CommonStatus::Instance().Gold.Value());
    HeroStorePurchasePopup* popup = Open();
    HeroStorePurchasePopupCell* cell = Shown(popup).front();
    EXPECT_TRUE(cell->CanNotPurchase->ActiveSelf());
    // Nothing tells the popup about the new gold. The cell has to notice it by itself within the
    // 0.03 s frame that follows.
    Rich();
    Frame(0.03f);
    EXPECT_TRUE(cell->PurchaseButton->ActiveSelf());
    EXPECT_FALSE(cell->CanNotPurchase->ActiveSelf());
}

TEST_F(HeroStorePurchasePopupTest, WithEveryStoreBoughtOnlyTheBoughtMarkShows) {
    ASSERT_TRUE(started);
    for (int32_t type = 0; type < game::NumberOfHeroTypes; ++type) {
        // Opens the stores in the saved status before the popup exists, without going through a
        // purchase.
        game::HeroStoreStatus::Instance().Get(type)->Open(0);
    }
    HeroStorePurchasePopup* popup = Open();
    EXPECT_EQ(popup->Grid->Count(), game::NumberOfHeroTypes);
    // Without this check the loop below would pass on an empty list.
    ASSERT_FALSE(Shown(popup).empty());
    for (HeroStorePurchasePopupCell* cell : Shown(popup)) {
        EXPECT_TRUE(cell->Purchased->ActiveSelf());
        EXPECT_FALSE(cell->BeforePurchaseButtons->ActiveSelf());
    }
}

TEST_F(HeroStorePurchasePopupTest, DuringTheTutorialItStaysOpenAndStillUntilAllowed) {
    ASSERT_TRUE(started);
    // The state is set before opening, so the popup comes up already held by the tutorial.
    SetTutorialState(game::TutorialState::OpenPurchaseStorePopup);
    HeroStorePurchasePopup* popup = Open();
    EXPECT_TRUE(popup->Grid->m_ReuseScrollView->scrollLock);
    // Tries both ways out, the back key and a direct close, then waits 0.4 s so that a close under
    // way would have shown.
    game::PopupPort::Current().CloseTopmostOnBackKey();
    popup->ClosePopup();
    Seconds(0.4f);
    EXPECT_EQ(HeroStorePurchasePopup::Instance(), popup);

    // The tutorial state is unchanged here; this flag alone lets the close button work again.
    popup->CanClosePopup = true;
    Tap(Child(popup->gameObject(), "Window/CloseButton"));
    EXPECT_EQ(HeroStorePurchasePopup::Instance(), nullptr);
}

}  // namespace
