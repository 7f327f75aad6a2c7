// Decoration editing over a fresh game: placing a bought decoration pays when it is set down on
// slots that take it, moving picks and drops, selling pays a tenth, the slot cells' looks in the
// placing state, the store swap, the point bar's drawing and count, and the guide arrow.
#include "screens/decoration/decoration_view_controller.h"

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "game/core/common_status.h"
#include "game/ports/village_edit_port.h"
#include "game/town/decoration_model.h"
#include "game/town/decoration_status.h"
#include "game/town/land_status.h"
#include "screens/decoration/decoration_point_view.h"
#include "screens/decoration/village_decoration_cell.h"
#include "tests/ui/popups/town_popup_fixture.h"
#include "ui/popup/ask_with_price_popup.h"

namespace {

using game::DecorationLayer;
using screens::DecorationViewController;
using screens::VillageStates;

// Every test edits static layers through the static view controller, so the fixture supplies what
// they share: the editing component, enough gold for any purchase here, and helpers that empty a
// layer to a known number of slots. A test starts a mode through a port or the controller, touches
// slots and then reads the layer, the gold and the state.
class DecorationEditingTest : public uitest::TownPopupFixture {
protected:
    DecorationEditingTest() {
        editing = engine::GameObject::Create("DecorationEditing")->AddComponent<screens::DecorationEditing>();
        game::CommonStatus::Instance().Gold.Earn(1'000'000'000);
    }
    // State, working decoration and time scale are static. Placing sets the time scale to 0, so a
    // test that stops halfway through a placement would otherwise leave time standing still for
    // the next one.
    ~DecorationEditingTest() override {
        DecorationViewController::SetState(VillageStates::Play);
        DecorationViewController::Reset();
        screens::DecorationPointView::Reset();
        engine::Time::SetTimeScale(1.0f);
    }
    // A layer of the given number of empty slots.
    static game::DecoIndexWrapper& Empty(game::DecoIndexWrapper& layer, int32_t slots) {
        // Both vectors are emptied together because they describe the same slots. Clearing just
        // one would leave fill marks without decorations, or the reverse.
        layer.m_data.clear();
        layer.m_fillState.clear();
        for (int32_t i = 0; i < slots; ++i) {
            // Minus one is the index of no decoration, so each call appends one free slot.
            layer.Add(-1);
        }
        return layer;
    }
    static game::DecorationModel& Model() { return game::DecorationModel::Instance(); }
    static int64_t Gold() { return game::CommonStatus::Instance().Gold.Value(); }

    screens::DecorationEditing* editing = nullptr;
};

TEST_F(DecorationEditingTest, ABackDecorationOfTwoSlotsFitsAtSlotThreeOfEightButNotAtSeven) {
    ASSERT_TRUE(started);
    // Slots run from 0 to 7. Two slots from 3 cover 3 and 4, while two from 7 would need a slot 8
    // that does not exist.
    game::DecoIndexWrapper& back = Empty(game::DecorationStatus::Back(), 8);
    const game::DecorationDataRow& wide = *Model().BackData().Get(2);  // 2 slots, 50,000 gold
    ASSERT_EQ(wide.Size, 2);
    // Starting to place sets the state and stops time but takes no gold. The price is due when the
    // decoration is set down.
    game::DecorationEditPort::Current().StartPlace(DecorationLayer::Back, wide);
    EXPECT_EQ(DecorationViewController::State(), VillageStates::PlaceBackDecoration);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    const int64_t gold = Gold();

    // A refused touch costs nothing and keeps the placing state, so the player can try another
    // slot.
    EXPECT_FALSE(DecorationViewController::BackCellTouch(7));
    EXPECT_FALSE(DecorationViewController::FrontCellTouch(3));  // another layer's slot
    EXPECT_EQ(DecorationViewController::State(), VillageStates::PlaceBackDecoration);
    EXPECT_EQ(Gold(), gold);

    // The accepted touch does everything at once: it fills the slot, takes the 50,000, returns to
    // play, forgets the decoration and lets time run again.
    EXPECT_TRUE(DecorationViewController::BackCellTouch(3));
    // Compared by address: the layer hands back the row of the data table, not a copy.
    EXPECT_EQ(back.Get(3), &wide);
    EXPECT_EQ(Gold(), gold - 50'000);
    EXPECT_EQ(DecorationViewController::State(), VillageStates::Play);
    EXPECT_EQ(DecorationViewController::WorkingDecoration(), nullptr);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST_F(DecorationEditingTest, MovingPicksThenDropsAndARefusedDropForgetsThePick) {
    ASSERT_TRUE(started);
    game::DecoIndexWrapper& front = Empty(game::DecorationStatus::Front(), 6);
    const game::DecorationDataRow& one = *Model().FrontData().Get(0);
    const game::DecorationDataRow& two = *Model().FrontData().Get(2);
    // The one-slot decoration takes slot 0 and the two-slot one takes slots 2 and 3, which leaves
    // 1, 4 and 5 free.
    front.Place(0, one);
    front.Place(2, two);
    game::VillageEditPort::Current().StartEditFrontDeco();

    // In the edit state the first touch only picks and remembers where from. The next touch is the
    // drop.
    DecorationViewController::FrontCellTouch(0);
    EXPECT_EQ(DecorationViewController::WorkingDecoration(), &one);
    EXPECT_EQ(DecorationViewController::WorkingIndex(), 0);
    DecorationViewController::FrontCellTouch(5);
    EXPECT_EQ(front.Get(5), &one);
    EXPECT_EQ(front.Get(0), nullptr);

    DecorationViewController::FrontCellTouch(2);  // the two-slot one onto slot 5, which is taken
    // The drop would need slots 5 and 6 in a layer that ends at 5, so it fails on length as well
    // as on the taken slot.
    DecorationViewController::FrontCellTouch(5);
    // The refused decoration is still in its old place. The pick is cleared all the same, so the
    // next touch starts a new pick instead of repeating the drop.
    EXPECT_EQ(front.Get(2), &two);
    EXPECT_EQ(DecorationViewController::WorkingDecoration(), nullptr);
    EXPECT_EQ(DecorationViewController::WorkingIndex(), -1);
    EXPECT_EQ(DecorationViewController::State(), VillageStates::EditFrontDecoration);
}

TEST_F(DecorationEditingTest, SellingPaysATenthAndStaysInTheSellState) {
    ASSERT_TRUE(started);
    game::DecoIndexWrapper& front = Empty(game::DecorationStatus::Front(), 3);
    front.Place(0, *Model().FrontData().Get(1));  // 3,000 gold
    game::VillageEditPort::Current().StartSellFrontDeco();
    auto* store = engine::GameObject::Create("StoreCell");
    screens::VillageDecorationCell* cell = screens::MakeDecorationCell(store, DecorationLayer::Front, 0);
    // A cell draws itself for the state at the time of this call, so the sell state has to be
    // entered first.
    cell->Set(0);
    EXPECT_TRUE(cell->SellButton->ActiveSelf());
    EXPECT_EQ(cell->ButtonTitle->Text(), "Sell");
    EXPECT_EQ(cell->DecoPoint->Text(), "25P");
    const int64_t gold = Gold();
    // The touch only opens the question. The gold and the slot change when the popup's Buy is
    // called.
    cell->OnTouchSell();
    ui::AskWithPricePopup* ask = ui::AskWithPricePopup::Instance();
    ASSERT_NE(ask, nullptr);
    Frames(2);
    ask->Buy();
    // A tenth of the 3,000 price.
    EXPECT_EQ(Gold(), gold + 300);
    EXPECT_EQ(front.Get(0), nullptr);
    EXPECT_EQ(DecorationViewController::State(), VillageStates::SellFrontDecoration);
}

TEST_F(DecorationEditingTest, PlacingShowsFreeSlotsTheChangeButtonAndFadedOthers) {
    ASSERT_TRUE(started);
    game::DecoIndexWrapper& front = Empty(game::DecorationStatus::Front(), 6);
    front.Place(0, *Model().FrontData().Get(1));  // one slot, 25 points
    front.Place(1, *Model().FrontData().Get(2));  // two slots (1 and 2)
    auto* store = engine::GameObject::Create("StoreCell");
    std::vector<screens::VillageDecorationCell*> cells;
    for (int32_t slot = 0; slot < 4; ++slot) {
        cells.push_back(screens::MakeDecorationCell(store, DecorationLayer::Front, slot));
    }
    // Comes before the cells are set, because their looks depend on the state and on the
    // decoration in hand.
    DecorationViewController::StartPlaceFrontDeco(*Model().FrontData().Get(0));  // one slot, 10 points
    for (int32_t slot = 0; slot < 4; ++slot) {
        cells[static_cast<size_t>(slot)]->Set(slot);
    }
    EXPECT_TRUE(cells[0]->SellButton->ActiveSelf());
    EXPECT_EQ(cells[0]->ButtonTitle->Text(), "Change");
    // The label shows what the exchange does to the points: 10 for the new one minus 25 for the
    // old one is -15.
    EXPECT_EQ(cells[0]->DecoPoint->Text(), "-15P");
    // A two-slot decoration is not offered for exchange with a one-slot one. It stays visible but
    // faded.
    EXPECT_FLOAT_EQ(cells[1]->Image->Alpha(), 0.3f);
    EXPECT_TRUE(cells[1]->gameObject()->ActiveSelf());
    EXPECT_FALSE(cells[2]->gameObject()->ActiveSelf());  // under the tail of slot 1's decoration
    // Slot 3 is the first free one, since the two decorations cover 0 to 2, so it gets the arrow
    // and the box guide.
    EXPECT_TRUE(cells[3]->Arrow->ActiveSelf());
    EXPECT_TRUE(cells[3]->BoxGuide->gameObject()->ActiveSelf());

    const struct {
        int32_t difference;
        // A negative number brings its own sign, a positive one needs the plus added, and zero
        // takes none.
        const char* label;
    } labels[] = {{-2, "-2P"}, {3, "+3P"}, {0, "0P"}};
    for (const auto& c : labels) {
        EXPECT_EQ(screens::VillageDecorationCell::PointDifference(c.difference), c.label);
    }
}

TEST_F(DecorationEditingTest, TwoStoreTouchesSwapTheStores) {
    ASSERT_TRUE(started);
    game::LandStatus::Instance().m_stores = {0, 1, 2, 3, 4};
    game::VillageEditPort::Current().StartEditHeroStores();
    // The first touch stores the index and the second swaps the two entries and resets it to -1.
    // Positions 1 and 4 trade their values and the rest stay put.
    DecorationViewController::HeroStoreTouch(1);
    EXPECT_EQ(DecorationViewController::WorkingIndex(), 1);
    DecorationViewController::HeroStoreTouch(4);
    EXPECT_EQ(game::LandStatus::Instance().m_stores, (std::vector<int32_t>{0, 4, 2, 3, 1}));
    EXPECT_EQ(DecorationViewController::WorkingIndex(), -1);
}

TEST_F(DecorationEditingTest, ThePointBarIsFullPastTheNeedAndCountsOnlyWhenPointsChange) {
    ASSERT_TRUE(started);
    screens::DecorationPointView* bar =
        screens::DecorationPointView::Build(engine::GameObject::Find("PopupPanel"), 0, 0);
    ui::StartupObject::PrepareAll();
    Frames(2);
    ASSERT_TRUE(bar->IsPrepared());
    const int32_t need = Model().CurrentNeedDecoPoint();
    // A need of zero would make a percentage of it meaningless.
    ASSERT_GT(need, 0);
    // With no progress the bar keeps a minimum width instead of shrinking to nothing.
    EXPECT_EQ(bar->Progress->Width(), screens::DecorationPointView::kMinimumWidth);
    EXPECT_EQ(bar->Percentage->Text(), "0%");
    Frames(10);
    EXPECT_FALSE(screens::DecorationPointView::IsAnimating());  // nothing changed: no count

    game::DecoIndexWrapper& front = game::DecorationStatus::Front();
    const game::DecorationDataRow& best = *Model().FrontData().Get(5);
    // Stops as soon as the points suffice. CanPlace skips slots covered by the decoration placed
    // before, so the loop works whatever the width of this one.
    for (int32_t slot = 0; slot < front.size() && !Model().IsEnoughDecoPoint(); ++slot) {
        if (front.CanPlace(slot, best)) {
            front.Place(slot, best);
        }
    }
    // Tells apart the two ways out of the loop: enough points, or no slots left.
    ASSERT_TRUE(Model().IsEnoughDecoPoint());
    // One short frame is enough to notice the new points and start the count, which is over within
    // the 1.2 seconds after it.
    Frame(0.03f);
    EXPECT_TRUE(screens::DecorationPointView::IsAnimating());
    Seconds(1.2f);
    EXPECT_FALSE(screens::DecorationPointView::IsAnimating());
    EXPECT_EQ(bar->Percentage->Text(), "100%");
    EXPECT_EQ(bar->Progress->Width(), bar->Frame->Width());
}

TEST(DecoGuideArrow, BobsBetweenFromAndToOncePerTwoSeconds) {
    // One second up and one second back. At 2.25 the arrow is a quarter into a new round, so 100 +
    // 0.25 * 100 = 125. At 3.25 it is a quarter into the way back, so 200 - 25 = 175.
    EXPECT_FLOAT_EQ(screens::DecoGuideArrow::YAt(2.25, 100, 200), 125.0f);
    EXPECT_FLOAT_EQ(screens::DecoGuideArrow::YAt(3.25, 100, 200), 175.0f);
    EXPECT_FLOAT_EQ(screens::DecoGuideArrow::YAt(0.0, 100, 200), 100.0f);
}

}  // namespace
