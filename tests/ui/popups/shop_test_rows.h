#pragma once
// Finding a shop row as the player sees it: the shown cell bound to a matching row, and the list
// scrolled so that a row stands in view.

#include <algorithm>

#include "ui/list/reuse_grid.h"

namespace uitest {

template <typename Cell, typename Data, typename Match>
Cell* ShopRow(ui::UIReuseGrid* grid, Match match) {
    for (int i = 0; i < grid->PoolSize(); ++i) {
        auto* cell = dynamic_cast<Cell*>(grid->GetCell(i));
        const Data* data = cell != nullptr ? dynamic_cast<const Data*>(cell->Data()) : nullptr;
        if (data != nullptr && cell->gameObject()->ActiveSelf() && match(*data)) {
            return cell;
        }
    }
    return nullptr;
}

// Scrolls a vertical list so that the row of the index stands at the view's top (or as near as
// the list's end allows); the grid follows in the next frame.
inline void ScrollToRow(ui::UIReuseGrid* grid, int index) {
    ui::UIReuseScrollView* view = grid->m_ReuseScrollView.Get();
    const float shown = view->GetPanel()->baseClipRegion.h;
    const float content = static_cast<float>(grid->m_cellHeight) * static_cast<float>(grid->Count());
    const float amount =
        content > shown ? static_cast<float>(grid->m_cellHeight * index) / (content - shown) : 0.0f;
    view->SetDragAmount(0, std::min(1.0f, amount), false);
}

}  // namespace uitest
