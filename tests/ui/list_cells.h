#pragma once
// The pooled cell of a recycling grid now bound to an item, as a player sees it on screen.

#include "ui/list/reuse_grid.h"

namespace uitest {

// The shown cell bound to the item at the index; none while no cell shows it.
template <typename Cell>
Cell* CellOf(ui::UIReuseGrid* grid, int item) {
    if (grid == nullptr) {
        return nullptr;
    }
    for (int slot = 0; slot < grid->PoolSize(); ++slot) {
        auto* cell = dynamic_cast<Cell*>(grid->GetCell(slot));
        if (cell != nullptr && cell->gameObject()->ActiveSelf() && cell->Data() != nullptr &&
            cell->Data()->Index() == item) {
            return cell;
        }
    }
    return nullptr;
}

}  // namespace uitest
