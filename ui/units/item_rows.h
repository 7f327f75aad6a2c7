#pragma once
// A row of the item lists: up to N items of one kind and a selection flag for each. A row let go
// (the list rebuilt, or the popup gone) clears the new mark of its items: an item is new only
// until the first list that showed it is rebuilt.

#include <array>
#include <memory>
#include <vector>

#include "ui/list/reuse_cell_data.h"
#include "ui/list/reuse_grid.h"

namespace ui {

template <typename Kind, int N>
class ItemRowData : public ReuseCellData {
public:
    using ItemPtr = typename Kind::ItemPtr;
    static constexpr int kSlots = N;

    ItemRowData() = default;
    ItemRowData(const ItemRowData&) = delete;
    ItemRowData& operator=(const ItemRowData&) = delete;
    ~ItemRowData() override {
        for (int i = 0; i < m_size; ++i) {
            // A place may stand empty (the select lists' remove place).
            if (const ItemPtr& item = m_items[static_cast<size_t>(i)]) {
                item->IsNew = false;
            }
        }
    }

    int Size() const { return m_size; }
    // Stores the item when a place is free; tells whether a place is still free afterwards.
    bool Add(ItemPtr item) {
        if (m_size >= N) {
            return false;
        }
        m_items[static_cast<size_t>(m_size++)] = std::move(item);
        return m_size < N;
    }
    // The item at idx; none outside the row.
    ItemPtr Get(int idx) const {
        return idx >= 0 && idx < m_size ? m_items[static_cast<size_t>(idx)] : nullptr;
    }

    std::array<bool, N> IsSelected{};

private:
    std::array<ItemPtr, N> m_items{};
    int m_size = 0;
};

// The items cut into rows in order, each row appended to the grid (emptied first, its old rows let
// go before the new ones are made), the grid's bounds measured again.
template <typename Row, typename Items>
void FillRows(UIReuseGrid& grid, const Items& items, std::vector<std::unique_ptr<Row>>& rows) {
    grid.ClearItem(false);
    rows.clear();
    auto row = std::make_unique<Row>();
    for (const auto& item : items) {
        if (!row->Add(item)) {
            rows.push_back(std::move(row));
            grid.AddItem(rows.back().get(), false);
            row = std::make_unique<Row>();
        }
    }
    if (row->Size() > 0) {
        rows.push_back(std::move(row));
        grid.AddItem(rows.back().get(), false);
    }
    grid.UpdateAllCellBound();
}

}  // namespace ui
