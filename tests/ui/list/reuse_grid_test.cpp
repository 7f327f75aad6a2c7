#include "ui/list/reuse_grid.h"

#include "tests/ui/list/list_fixture.h"

namespace {

using engine::GameObject;
using listtest::ListFixture;
using listtest::Movement;
using listtest::RowCell;

class ReuseGrid : public ListFixture {};

TEST_F(ReuseGrid, AViewOfFourLinesKeepsSevenAndAOneLineScrollRebindsOnlyTheCellsThatWrap) {
    struct Case {
        int columns;
        float from, to;
        std::vector<int> newItems;  // the items of the line that scrolled in
    };
    // Both cases scroll by 100, exactly one line, so one column costs one redraw and two columns
    // cost two.
    const Case cases[] = {{1, 150, 250, {7}}, {2, 0, 100, {14, 15}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.columns);
        ui::UIReuseGrid* grid = MakeGrid(Movement::Vertical, c.columns);
        Fill(grid, 1000);
        // Four lines of 100 fit the view of 400 and three more are kept, so two columns make a
        // pool of 14.
        EXPECT_EQ(grid->MaxLine(), 7);
        EXPECT_EQ(grid->PoolSize(), 7 * c.columns);
        view->MoveRelative({0, c.from, 0});
        Frame();
        int before = Draws(grid);
        Frame();  // no movement, no work
        EXPECT_EQ(Draws(grid), before);
        view->MoveRelative({0, c.to - c.from, 0});
        Frame();
        EXPECT_EQ(Draws(grid) - before, static_cast<int>(c.newItems.size()));
        for (int item : c.newItems) {
            RowCell* cell = Showing(grid, item);
            ASSERT_NE(cell, nullptr) << item;
            // Integer division gives the line: 7 / 1, 14 / 2 and 15 / 2 are all 7, so y is -700.
            EXPECT_FLOAT_EQ(cell->transform()->LocalPosition().y,
                            -100.0f * static_cast<float>(item / c.columns));
        }
        // Takes the grid with it, as the grid is a child of the view; the next case builds both
        // anew.
        engine::Destroy(viewObject);
    }
}

TEST_F(ReuseGrid, ColumnsFillLineByLineAndTheLastLineMayBePartial) {
    ui::UIReuseGrid* grid = MakeGrid(Movement::Vertical, 2);
    Fill(grid, 5);
    // The pool holds 14 cells; the nine without an item stay inactive.
    EXPECT_EQ(Active(grid), 5);
    EXPECT_FLOAT_EQ(view->GetBounds().yMin, 200 - 3 * 100 - 0.5f);  // 3 lines
    engine::Vector3 third = Showing(grid, 3)->transform()->LocalPosition();
    engine::Vector3 last = Showing(grid, 4)->transform()->LocalPosition();
    EXPECT_FLOAT_EQ(third.x, 100);
    EXPECT_FLOAT_EQ(third.y, -100);
    EXPECT_FLOAT_EQ(last.x, 0);
    EXPECT_FLOAT_EQ(last.y, -200);
}

TEST_F(ReuseGrid, AHeaderPushesListCellsDownButNotColumnCells) {
    for (int columns : {1, 2}) {
        SCOPED_TRACE(columns);
        // Made anew for each pass, because MakeGrid moves it under the grid and it is destroyed
        // with the view.
        auto* header = AddSprite("Header", root, 0, 0, 400, 60);
        ui::UIReuseGrid* grid = MakeGrid(Movement::Vertical, columns, 100, header->gameObject());
        Fill(grid, 20);
        EXPECT_FLOAT_EQ(Showing(grid, 0)->transform()->LocalPosition().y, columns == 1 ? -60.0f : 0.0f);
        float lines = columns == 1 ? 20.0f : 10.0f;
        // The header's 60 counts in the bounds for both layouts, though only the single column
        // moves its cells: 200 - 2000 - 60 - 0.5 = -1860.5 for one column, -860.5 for two.
        EXPECT_FLOAT_EQ(view->GetBounds().yMin, 200 - 100 * lines - 60 - 0.5f);
        engine::Destroy(viewObject);
    }
}

TEST_F(ReuseGrid, AnEmptyListParksItsCellsAndARefreshHidesThemAll) {
    ui::UIReuseGrid* grid = MakeGrid(Movement::Vertical);
    // Nothing was added, so each cell must go to the default position, one cell height above the
    // first line's place or below it by sign: here y = -100.
    grid->Validate(false);
    for (RowCell* cell : Cells(grid)) {
        EXPECT_FLOAT_EQ(cell->transform()->LocalPosition().y, grid->DefaultPosition().y);
    }
    EXPECT_FLOAT_EQ(grid->DefaultPosition().y, -100);
    const struct {
        Movement movement;
        int columns;
    } layouts[] = {{Movement::Vertical, 1}, {Movement::Vertical, 2}, {Movement::Horizontal, 1}};
    for (auto layout : layouts) {
        ui::UIReuseGrid* empty = MakeGrid(layout.movement, layout.columns);
        // Filled first so that some cells are active; otherwise the check for none would prove
        // nothing.
        Fill(empty, 3);
        empty->ClearItem(false);
        empty->UpdateAllCellBound();
        EXPECT_EQ(Active(empty), 0);
    }
}

TEST_F(ReuseGrid, ItemsAddedWithoutUpdateShowOnlyAfterTheBoundsUpdateAndClearingGoesBackToTheTop) {
    ui::UIReuseGrid* grid = MakeGrid(Movement::Vertical);
    Frame();  // the grid has seen the view's position
    items.push_back(std::make_unique<listtest::RowData>());
    grid->AddItem(items.back().get(), false);
    // A frame without movement must not pick up the new item by itself.
    Frame();
    EXPECT_EQ(Active(grid), 0);
    EXPECT_EQ(Draws(grid), 0);
    grid->UpdateAllCellBound();
    EXPECT_EQ(Active(grid), 1);

    // Brings the list to 1000 items, so that scrolling by 5000 stays well inside it.
    Fill(grid, 999);
    view->MoveRelative({0, 5000, 0});
    Frame();
    grid->ClearItem(false);
    EXPECT_FLOAT_EQ(Offset(), 0);
    EXPECT_EQ(grid->Count(), 0);
    // No cell may keep a pointer to a cleared row, whose owner is then free to delete it.
    for (RowCell* cell : Cells(grid)) {
        EXPECT_EQ(cell->Data(), nullptr);
    }
}

TEST_F(ReuseGrid, RemovingAnItemRenumbersTheLaterOnesAndNoCellKeepsIt) {
    ui::UIReuseGrid* grid = MakeGrid(Movement::Vertical);
    Fill(grid, 5);
    // The row stays alive in items, so the pointer is valid throughout the test.
    listtest::RowData* removed = items[1].get();
    grid->RemoveItem(removed, false);
    for (int i = 0; i < grid->Count(); ++i) {
        EXPECT_EQ(grid->GetCellData(i)->Index(), i);
    }
    // Holds before any bounds update: the removal itself must let go of the cell, even with false
    // passed.
    EXPECT_EQ(Showing(grid, 1), nullptr);
    items.push_back(std::make_unique<listtest::RowData>());
    grid->AddItem(items.back().get(), false);
    EXPECT_EQ(items.back()->Index(), 4);
    grid->UpdateAllCellBound();
    // The row with value 2 has moved up to index 1, so its y is -100 and no longer -200.
    EXPECT_FLOAT_EQ(Showing(grid, 2)->transform()->LocalPosition().y, -100);
}

TEST_F(ReuseGrid, ARowShowsItsCellsAlongXAndCanHideThemAll) {
    ui::UIReuseGrid* grid = MakeGrid(Movement::Horizontal);
    Fill(grid, 10);
    // Ten items, but the pool has only seven cells, for items 0 to 6; the last sits at x = 600.
    EXPECT_EQ(Active(grid), 7);
    EXPECT_FLOAT_EQ(Showing(grid, 6)->transform()->LocalPosition().x, 600);
    EXPECT_FLOAT_EQ(grid->getCellPosition(3).x, 300);
    grid->SetHideAllCells(true);
    EXPECT_EQ(Active(grid), 0);
    EXPECT_NE(Cells(grid)[6]->Data(), nullptr);  // still bound
    grid->SetHideAllCells(false);
    EXPECT_EQ(Active(grid), 7);

    // On a vertical grid hiding changes nothing but redraws once.
    ui::UIReuseGrid* list = MakeGrid(Movement::Vertical);
    Fill(list, 10);
    int before = Draws(list);
    list->SetHideAllCells(true);
    list->SetHideAllCells(true);
    EXPECT_EQ(Active(list), 7);
    // Seven cells redraw once each; the second call, with the same value, adds nothing.
    EXPECT_EQ(Draws(list) - before, 7);
}

TEST_F(ReuseGrid, ResizingASingleLineGridGrowsItsPoolForTheNewSize) {
    ui::UIReuseGrid* grid = MakeGrid(Movement::Vertical);
    Fill(grid, 100);
    // Halves the height from 100 to 50 in the same view: eight lines now fit, and with three more
    // the pool grows from 7 to 11.
    grid->ResizeCellSize(100, 50, 400, 400);
    EXPECT_EQ(grid->MaxLine(), 11);
    ASSERT_EQ(grid->PoolSize(), 11);
    // Cell 10 is one of the four added; its name and index must carry on from the first seven.
    EXPECT_EQ(grid->GetCell(10)->gameObject()->Name(), "RowCell: 10");
    EXPECT_EQ(grid->GetCell(10)->CellIndex, 10);
    // Cell 0 was there before, so the cells already made must be resized too.
    EXPECT_EQ(grid->GetCell(0)->GetComponent<engine::Widget>()->Height(), 50);
    grid->UpdateAllCellBound();
    EXPECT_FLOAT_EQ(Showing(grid, 10)->transform()->LocalPosition().y, -500);
}

// Takes the same rows as RowCell but is another type, so asking the grid for it must match no
// cell.
class OtherCell : public ui::ReuseCell<listtest::RowData> {
    using ui::ReuseCell<listtest::RowData>::UpdateData;
    void UpdateData() override {}
};

TEST_F(ReuseGrid, BadSetUpsAndOutOfRangeLookUpsAreLoggedAndBuildOrGiveNothing) {
    // Keeps the errors provoked here from failing the test through the unexpected-error listener.
    engine::LogCapture log;
    // A cell size of 0 along the scroll would divide by zero.
    for (Movement movement : {Movement::Vertical, Movement::Horizontal}) {
        ui::UIReuseGrid* grid = MakeGrid(movement, 1, 0);
        EXPECT_FALSE(grid->IsInit());
        // Using the grid that was not built must neither crash nor log more: the count below
        // allows one error for each movement.
        Fill(grid, 10);
        Frame();
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);

    ui::UIReuseGrid* grid = MakeGrid(Movement::Vertical);
    Fill(grid, 3);
    // The first index past the pool of 7; likewise 3 below is the first past the three items.
    EXPECT_EQ(grid->GetCell(7), nullptr);
    EXPECT_EQ(grid->GetCell(-1), nullptr);
    EXPECT_EQ(grid->GetCellData(3), nullptr);
    int visits = 0;
    grid->IterateAction<OtherCell>([&](OtherCell&) { ++visits; });
    EXPECT_EQ(visits, 0);
    grid->IterateAction<RowCell>([&](RowCell&) { ++visits; });
    EXPECT_EQ(visits, 3);
    // Two bad set-ups, three failed look-ups and three cells of the wrong type; the RowCell pass
    // adds none.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u + 3u + 3u);

    log.Clear();
    // The object is active, so the grid wakes inside AddComponent with no scroll view set.
    auto* orphan = GameObject::Create("Orphan", root)->AddComponent<ui::UIReuseGrid>();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "m_ReuseScrollView == null"));
    EXPECT_FALSE(orphan->IsInit());

    engine::Templates::Register("Test/Bare", [](GameObject& cell) { cell.AddComponent<engine::Sprite>(); });
    // Changes the view of the last grid made above, which the new grid then shares.
    view->movement = Movement::Unrestricted;
    GameObject* object = GameObject::Create("Free", viewObject);
    object->SetActive(false);
    auto* free = object->AddComponent<ui::UIReuseGrid>();
    free->m_ReuseScrollView = view;
    free->m_ScrollViewTemplate = "Test/Bare";
    free->m_cellWidth = free->m_cellHeight = 100;
    // Asks for the build on waking, which the unrestricted movement must refuse; the explicit
    // InitData further down still succeeds.
    free->m_InitCreateData = true;
    object->SetActive(true);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Check... m_ReuseScrollView.movement"));
    EXPECT_FALSE(free->IsInit());
    free->InitData(nullptr);  // built later by the popup: laid out as a row
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "ScrollView item does not have UIReuseScrollViewCell component"));
    // A template without a cell component is logged, yet the grid still counts as built.
    EXPECT_TRUE(free->IsInit());
}

}  // namespace
