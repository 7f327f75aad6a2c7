// The decoration shop over a fresh game: pairing a layer's rows into cells, the road list, page
// skips, picking a decoration for the village's placing mode, the tutorial's lock, and the
// dungeon tab's texts and buttons.
#include "ui/popups/decoration_purchase_popup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/core/common_status.h"
#include "game/town/decoration_data.h"
#include "game/town/decoration_model.h"
#include "game/town/decoration_status.h"
#include "tests/support/table_bytes.h"
#include "tests/ui/popups/town_popup_fixture.h"
#include "ui/popup/ask_with_price_popup.h"
#include "ui/popups/decoration_purchase_cells.h"
#include "ui/popups/decoration_purchase_dungeon_cell.h"
#include "ui/popups/list_layout.h"

namespace {

using game::DungeonDecoTypes;
using ui::DecorationPurchasePopup;
using Tabs = DecorationPurchasePopup::Tabs;

// A layer table of the given number of one-slot rows.
std::unique_ptr<game::DecorationData> Table(int32_t rows) {
    // Each row's first field is its own number, so row i of the table can be told apart from its
    // neighbours although the other fields are the same in all of them.
    testsupport::TableBytes bytes(rows);
    for (int32_t i = 0; i < rows; ++i) {
        bytes.Int(i).Str("DecoFront0").Int(0).Long(100).Int(5).Int(1).Str("deco_front_0").Str("-");
    }
    // The loader keeps its own copy of the bytes, because it must not refer to the local builder,
    // which is gone once the function returns. It answers with the same bytes whatever name it is
    // asked for.
    auto table = std::make_unique<game::DecorationData>("front", [data = bytes.Bytes()](const std::string&) {
        return std::optional<std::vector<uint8_t>>(data);
    });
    table->prepare();
    return table;
}

// Collects the cells a player could see now. The pool can also hold cells of another type,
// inactive ones and ones with no item bound; all three are passed over, so the callers may read
// Data() without a check.
template <typename Cell>
std::vector<Cell*> Shown(ui::UIReuseGrid* grid) {
    std::vector<Cell*> cells;
    for (int i = 0; i < grid->PoolSize(); ++i) {
        auto* cell = dynamic_cast<Cell*>(grid->GetCell(i));
        if (cell != nullptr && cell->gameObject()->ActiveSelf() && cell->Data() != nullptr) {
            cells.push_back(cell);
        }
    }
    return cells;
}

// Looks a cell up by the item it is bound to, not by its place in the pool, since a reused cell
// changes its item as the list scrolls. An item scrolled out of view gives nullptr, so tests bring
// it into view first and assert the result before using it.
template <typename Cell>
Cell* CellFor(ui::UIReuseGrid* grid, int item) {
    for (Cell* cell : Shown<Cell>(grid)) {
        if (cell->Data()->Index() == item) {
            return cell;
        }
    }
    return nullptr;
}

class DecorationShopTest : public uitest::TownPopupFixture {
protected:
    // The remembered scroll positions are static and outlive each popup. Clearing them on both
    // sides of a test keeps its lists starting at the left end and hands nothing on to the next
    // test.
    DecorationShopTest() { DecorationPurchasePopup::LastScrollPositions = {0, 0, 0}; }
    ~DecorationShopTest() override { DecorationPurchasePopup::LastScrollPositions = {0, 0, 0}; }

    // Lets 0.4 s of the opening pass before handing the popup back, so that the tests read and tap
    // a shop that is already up.
    DecorationPurchasePopup* Open() {
        auto* popup =
            ui::PopupManager::Create<DecorationPurchasePopup>(ui::ZrPopupType::PurchaseDecorationPopup);
        Seconds(0.4f);
        return popup;
    }
    // A list of the front layer's kind built as the shop builds its own.
    ui::DecorationPurchasePopupScrollView MakeList(game::DecorationData* table) {
        // The view is 1200 wide and a cell 300, so four whole cells fit; the scroll distances in
        // the tests follow from these two widths.
        ui::layout::ListSpec spec;
        spec.name = "TestList";
        spec.width = 1200;
        spec.height = 460;
        spec.movement = engine::ScrollView::Movement::Horizontal;
        spec.cellWidth = ui::DecorationPurchaseCellTemplates::kWidth;
        spec.cellHeight = ui::DecorationPurchaseCellTemplates::kHeight;
        spec.cellTemplate = ui::DecorationPurchaseCellTemplates::kFront;
        ui::DecorationPurchasePopupScrollView list;
        // The grid needs an object named PopupPanel in the scene as its parent. Grid and
        // ScrollView are both filled in before Initialize gets the table. The table is passed as a
        // bare pointer: the caller owns it and must keep it alive as long as the list.
        list.Grid = ui::layout::MakeList(engine::GameObject::Find("PopupPanel"), spec);
        list.ScrollView = list.Grid->m_ReuseScrollView->gameObject();
        list.Initialize(table);
        return list;
    }
    // Writes the level straight into the status, so a test can start from a chosen level without
    // paying for the upgrades below it.
    static void Level(DungeonDecoTypes type, int32_t level) {
        game::DecorationStatus::DungeonDecoLevel(game::ToInt(type))->SetValue(level);
    }
};

TEST_F(DecorationShopTest, AnOddTableListsItsLastRowAloneAndPageSkipsStopAtTheEnds) {
    ASSERT_TRUE(started);
    std::unique_ptr<game::DecorationData> odd = Table(3);
    ui::DecorationPurchasePopupScrollView list = MakeList(odd.get());
    list.Show(0);
    Frame();
    // Two rows share a cell, so three rows make two cells: cell 0 takes rows 0 and 1, and cell 1
    // takes row 2 with its lower half switched off.
    ASSERT_EQ(list.Grid->Count(), 2);
    auto* last = CellFor<ui::DecorationPurchasePopupFrontCell>(list.Grid.Get(), 1);
    ASSERT_NE(last, nullptr);
    EXPECT_TRUE(last->Top->gameObject()->ActiveSelf());
    EXPECT_FALSE(last->Bottom->gameObject()->ActiveSelf());

    std::unique_ptr<game::DecorationData> many = Table(21);  // 11 cells of 300 in a view of 1200
    ui::DecorationPurchasePopupScrollView wide = MakeList(many.get());
    wide.Show(0);
    Frame();
    // A negative skip moves towards the end. 21 rows make 11 cells, 3300 wide; less the 1200 in
    // view, 2100 can be scrolled. Two views would be 2400, so the list must stop at -2100.
    wide.Skip(-2);
    EXPECT_FLOAT_EQ(wide.ScrollPosition(), -(11 * 300 - 1200));
    // Four pages back is more than the 2100 available, so the position must come to rest at
    // exactly 0.
    wide.Skip(4);
    EXPECT_FLOAT_EQ(wide.ScrollPosition(), 0);
}

TEST_F(DecorationShopTest, TheRoadListFillsElevenCellsAndBuysARoadAfterTheQuestion) {
    ASSERT_TRUE(started);
    game::CommonStatus::Instance().Gold.Earn(1'000'000'000);
    DecorationPurchasePopup* shop = Open();
    ASSERT_NE(shop, nullptr);
    shop->OnTouchTab4();
    Frame();
    ASSERT_EQ(shop->Road.Grid->Count(), 11);
    ui::UIReuseScrollView* view = shop->Road.Grid->m_ReuseScrollView.Get();
    // The last cell is far outside the first view and has no shown cell to find yet. Moving by
    // -2100 brings the end of the 11 cells into view, and the frames that follow let the grid bind
    // its cells to the new items.
    view->MoveRelative({-(11 * 300 - 1200), 0, 0});
    view->RestrictWithinBounds(true);
    Frames(2);
    auto* last = CellFor<ui::DecorationPurchasePopupRoadCell>(shop->Road.Grid.Get(), 10);
    ASSERT_NE(last, nullptr);
    // Cell 10 starts at row 10 * 2 = 20. That is the last of the 21 roads, so the lower half has
    // nothing to show.
    EXPECT_EQ(last->Top->m_index, 20);
    EXPECT_FALSE(last->Bottom->gameObject()->ActiveSelf());

    // The balance is noted before the purchase and later just compared as smaller, so the test
    // does not depend on the road's price.
    const int64_t gold = game::CommonStatus::Instance().Gold.Value();
    // The touch does not buy yet; it opens the price question, and the purchase happens in that
    // popup's Buy().
    last->Top->OnTouchButton();
    ui::AskWithPricePopup* ask = ui::AskWithPricePopup::Instance();
    ASSERT_NE(ask, nullptr);
    Seconds(0.4f);
    ask->Buy();
    // The road has to change in two places: the saved status and the village view that the fixture
    // records.
    EXPECT_EQ(game::DecorationStatus::Instance().CurrentRoad.Value(), 20);
    EXPECT_EQ(views.road, 20);
    EXPECT_LT(game::CommonStatus::Instance().Gold.Value(), gold);
}

TEST_F(DecorationShopTest, PickingADecorationHidesTheShopAndHandsItsRowToPlacing) {
    ASSERT_TRUE(started);
    game::CommonStatus::Instance().Gold.Earn(1'000'000'000);
    DecorationPurchasePopup* shop = Open();
    EXPECT_EQ(shop->CurrentTab(), Tabs::Front);
    EXPECT_FALSE(views.menuEnabled);
    auto* first = CellFor<ui::DecorationPurchasePopupFrontCell>(shop->Front.Grid.Get(), 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Top->Size->Text(), "Size 1");
    EXPECT_EQ(first->Top->DecorationPoint->Text(), "Deco points +10");
    Tap(first->Top->EnabledButton.Get());

    // One tap must give one placing request, made of the layer and the row in that layer's table.
    ASSERT_EQ(views.placing.size(), 1u);
    EXPECT_EQ(views.placing[0], std::make_pair(game::DecorationLayer::Front, 0));
    // The shop is hidden and not closed, so the pointer stays valid and SetVisible can bring the
    // same popup back. The touch blocker has to go and return with it, or the village below could
    // not take the touches that place the decoration.
    EXPECT_FALSE(shop->gameObject()->ActiveSelf());
    EXPECT_FALSE(Manager().TouchBlockingObject->ActiveSelf());
    DecorationPurchasePopup::SetVisible(true);
    EXPECT_TRUE(shop->gameObject()->ActiveSelf());
    EXPECT_TRUE(Manager().TouchBlockingObject->ActiveSelf());
}

TEST_F(DecorationShopTest, AnUnaffordableDecorationShowsItsDisabledFaceAndIgnoresATap) {
    ASSERT_TRUE(started);
    // Consuming the full balance leaves exactly 0 gold, whatever a fresh game starts with.
    game::CommonStatus::Instance().Gold.Consume(game::CommonStatus::Instance().Gold.Value());
    DecorationPurchasePopup* shop = Open();
    auto* first = CellFor<ui::DecorationPurchasePopupFrontCell>(shop->Front.Grid.Get(), 0);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->Top->DisabledButton->ActiveSelf());
    // Calls the handler directly and so bypasses the button's face: the purchase itself has to
    // refuse, even if a touch gets through.
    first->Top->OnTouchPurchase();
    EXPECT_TRUE(views.placing.empty());
    EXPECT_TRUE(shop->gameObject()->ActiveSelf());
}

TEST_F(DecorationShopTest, InTheTutorialTheShopCannotCloseAndItsTabsDoNotReact) {
    ASSERT_TRUE(started);
    // The tutorial state and the placed front decoration come before Open(), because the tab the
    // shop starts on is checked right after it. With points already in the front layer, that tab
    // is Back.
    SetTutorialState(game::TutorialState::PurchaseDecos);
    game::DecorationModel& model = game::DecorationModel::Instance();
    game::DecorationStatus::Front().Place(0, *model.FrontData().Get(0));  // the front has points
    DecorationPurchasePopup* shop = Open();
    EXPECT_EQ(shop->CurrentTab(), Tabs::Back);
    EXPECT_TRUE(shop->Back.Grid->m_ReuseScrollView->scrollLock);
    // Being locked must not clear the selection: every toggle is disabled, while the one at index
    // 1, the Back tab, still reads as on.
    for (size_t i = 0; i < shop->TabToggles.size(); ++i) {
        EXPECT_FALSE(shop->TabToggles[i]->Enabled());
        EXPECT_EQ(shop->TabToggles[i]->Value(), i == 1) << i;
    }
    for (const auto& button : shop->TopScrollButtons) {
        EXPECT_FALSE(button->Enabled());
    }
    engine::GameObject* tab3 = Child(shop->gameObject(), "Window/Tab3");
    // A raw touch at the tab's screen position takes the same way as a player's finger, which a
    // direct call to the tab's handler would not test. Press and release fall in separate frames
    // so that each is seen.
    auto point = engine::UICamera::ScreenPointOf(tab3);
    ASSERT_TRUE(point.has_value());
    engine::Input::InjectTouch(0, *point, engine::TouchPhase::Began);
    Frame();
    engine::Input::InjectTouch(0, *point, engine::TouchPhase::Ended);
    Frame();
    EXPECT_EQ(shop->CurrentTab(), Tabs::Back);

    // The close request must have no effect: two frames later the same popup is still the current
    // instance.
    shop->ClosePopup();
    Frames(2);
    EXPECT_EQ(DecorationPurchasePopup::Instance(), shop);
}

TEST_F(DecorationShopTest, DungeonRowsDescribeTheirLevelAndTheNextLevelsGain) {
    ASSERT_TRUE(started);
    // All three start at level 1, so each expected gain is the difference between the values of
    // level 2 and level 1.
    Level(DungeonDecoTypes::GoldFountain, 1);
    Level(DungeonDecoTypes::StunHammer, 1);
    Level(DungeonDecoTypes::HealOne, 1);
    struct Case {
        DungeonDecoTypes type;
        const char* gain;
    };
    const Case cases[] = {
        {DungeonDecoTypes::GoldFountain, "+25.0%"},  // 50 % to 75 %
        {DungeonDecoTypes::StunHammer, "+0.5 s"},    // 1 s to 1.5 s
        {DungeonDecoTypes::HealOne, "-4.0 s"},       // a shorter interval: no "+"
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ui::DecorationPurchasePopupDungeonCellData(c.type).UpgradeEffect(), c.gain)
            << game::ToInt(c.type);
    }
    // The bracketed codes are the label's colour tags. The number has a colour of its own, which
    // ends before the percent sign.
    EXPECT_EQ(ui::DecorationPurchasePopupDungeonCellData(DungeonDecoTypes::GoldFountain).Describe(),
              "[000000]Every tenth tap pays [FF0000]50.0[-]% of the tap gold more.[-]");
    EXPECT_EQ(ui::DecorationPurchasePopupDungeonCell::RemainTimeText(0), "00 : 00");
    // Minutes are not folded into hours: 86461 s is 1441 whole minutes (86460 s) and 1 s.
    EXPECT_EQ(ui::DecorationPurchasePopupDungeonCell::RemainTimeText(86400 + 61), "1441 : 01");
}

TEST_F(DecorationShopTest, DungeonTabUpgradesAtOnceButAnUnaffordableUpgradeIsSilent) {
    ASSERT_TRUE(started);
    Level(DungeonDecoTypes::GoldFountain, 1);
    game::CommonStatus::Instance().Gem.Consume(game::CommonStatus::Instance().Gem.Value());
    DecorationPurchasePopup* shop = Open();
    shop->OnTouchTab5();
    Frame();
    ASSERT_EQ(shop->DungeonDecoGrid->Count(), 14);
    auto* fountain = CellFor<ui::DecorationPurchasePopupDungeonCell>(shop->DungeonDecoGrid.Get(), 0);
    ASSERT_NE(fountain, nullptr);
    EXPECT_TRUE(fountain->BtnUpgrade->ActiveSelf());
    EXPECT_EQ(fountain->UpgradePrice->Text(), "200");
    // The number of popups is noted so that the refused upgrade can be shown to open nothing,
    // neither a question nor a notice popup.
    const int popups = Manager().PopupOpenCount();
    fountain->OnTouchButton();
    Frame();
    EXPECT_EQ(game::DecorationStatus::DungeonDecoLevel(0)->Value(), 1);
    EXPECT_EQ(Manager().PopupOpenCount(), popups);
    EXPECT_EQ(views.resourceUpdates, 0);

    // Exactly the price is enough: 200 gems pay for level 2 and leave 0. No question comes
    // between, so the level is read straight after the touch, and the same cell already shows the
    // next price.
    game::CommonStatus::Instance().Gem.Buy(200);
    fountain->OnTouchButton();
    EXPECT_EQ(game::DecorationStatus::DungeonDecoLevel(0)->Value(), 2);
    EXPECT_EQ(game::CommonStatus::Instance().Gem.Value(), 0);
    EXPECT_EQ(views.resourceUpdates, 1);
    EXPECT_EQ(fountain->UpgradePrice->Text(), "300");
}

}  // namespace
