/*
 * Builds a scroll view with a grid under it, fills it with numbered rows and reads the cells back
 * by the row they show. The constructor registers the cell template, which MakeGrid names to the
 * grid; Fill then adds rows and lays them out once. The view members follow the latest MakeGrid,
 * while items keeps the rows of all the grids in a test alive.
 */
#pragma once
// A recycling grid over a 400 x 400 clipped view: cells of 100 x 100 from a registered cell
// template, items that count their cells' redraws.

#include <memory>
#include <vector>

#include "engine/scene/templates.h"
#include "tests/engine/ui/ui_fixture.h"
#include "ui/list/reuse_grid.h"

namespace listtest {

using engine::GameObject;
using Movement = engine::ScrollView::Movement;

struct RowData : ui::ReuseCellData {
    int value = 0;
};

class RowCell : public ui::ReuseCell<RowData> {
public:
    int draws = 0;
    // Null while the cell is bound to no row.
    const RowData* Shown() const { return m_data; }
    using ui::ReuseCell<RowData>::UpdateData;
    // Counts instead of drawing, so a test can tell which steps rebound a cell.
    void UpdateData() override { ++draws; }
};

inline constexpr const char* kRowCell = "Test/RowCell";

class ListFixture : public uitest::UiFixture {
protected:
    ListFixture() {
        engine::Templates::Register(kRowCell, [](GameObject& cell) {
            cell.AddComponent<engine::Sprite>();
            cell.AddComponent<RowCell>();
            cell.AddComponent<ui::UIReuseDragScrollView>();
        });
    }

    // The grid's fields are set before it wakes, as a popup template does.
    ui::UIReuseGrid* MakeGrid(Movement movement, int columns = 1, int cellSize = 100,
                              GameObject* header = nullptr) {
        viewObject = GameObject::Create("View", root);
        panel = viewObject->AddComponent<engine::Panel>();
        panel->clipping = engine::Clipping::SoftClip;
        panel->baseClipRegion = {0, 0, 400, 400};
        view = viewObject->AddComponent<ui::UIReuseScrollView>();
        view->movement = movement;
        // At the view's top-left corner, where the content starts.
        GameObject* gridObject = GameObject::Create("Grid", viewObject);
        // The 400 x 400 clip region is centred on 0, so its top-left corner is (-200, 200).
        gridObject->transform()->SetLocalPosition({-200, 200, 0});
        // Adding the grid to an active object would wake it at once, before it has its scroll
        // view.
        gridObject->SetActive(false);
        auto* grid = gridObject->AddComponent<ui::UIReuseGrid>();
        grid->m_ReuseScrollView = view;
        grid->m_ScrollViewTemplate = kRowCell;
        grid->m_cellWidth = cellSize;
        grid->m_cellHeight = cellSize;
        grid->m_Column = columns;
        grid->m_header = header;
        if (header != nullptr) {
            header->transform()->SetParent(gridObject->transform(), false);
        }
        gridObject->SetActive(true);
        grid->InitData(nullptr);
        return grid;
    }

    // Values restart at 0 on each call, so they equal the item's index only in a grid that was
    // empty. The grid is handed plain pointers; items owns the rows.
    void Fill(ui::UIReuseGrid* grid, int count) {
        for (int i = 0; i < count; ++i) {
            items.push_back(std::make_unique<RowData>());
            items.back()->value = i;
            grid->AddItem(items.back().get(), false);
        }
        grid->UpdateAllCellBound();
    }

    // The cast gives null for a cell without RowCell, and the helpers below do not check for it:
    // use them on kRowCell grids only.
    static std::vector<RowCell*> Cells(ui::UIReuseGrid* grid) {
        std::vector<RowCell*> cells;
        for (int i = 0; i < grid->PoolSize(); ++i) {
            cells.push_back(dynamic_cast<RowCell*>(grid->GetCell(i)));
        }
        return cells;
    }
    // A running total since the cells were made; compare two readings to measure one step.
    static int Draws(ui::UIReuseGrid* grid) {
        int draws = 0;
        for (RowCell* cell : Cells(grid)) {
            draws += cell->draws;
        }
        return draws;
    }
    static int Active(ui::UIReuseGrid* grid) {
        int active = 0;
        for (RowCell* cell : Cells(grid)) {
            active += cell->gameObject()->ActiveSelf() ? 1 : 0;
        }
        return active;
    }
    // The active cell showing the item, or none.
    static RowCell* Showing(ui::UIReuseGrid* grid, int value) {
        for (RowCell* cell : Cells(grid)) {
            // An inactive cell can still be bound to a row, so being active is checked as well as
            // the value.
            if (cell->gameObject()->ActiveSelf() && cell->Shown() != nullptr &&
                cell->Shown()->value == value) {
                return cell;
            }
        }
        return nullptr;
    }
    // How far the view has scrolled vertically; 0 is the top.
    float Offset() const { return viewObject->transform()->LocalPosition().y; }

    GameObject* viewObject = nullptr;
    engine::Panel* panel = nullptr;
    ui::UIReuseScrollView* view = nullptr;
    std::vector<std::unique_ptr<RowData>> items;
};

}  // namespace listtest
