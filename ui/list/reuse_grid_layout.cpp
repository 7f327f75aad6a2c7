// Placing and binding the pool for the current scroll offset. Item (or line) k always uses the
// pool slot k mod the pool's lines, so cells are found by arithmetic and a scroll of one line
// re-binds only the cells that wrap around.

#include <algorithm>
#include <cmath>

#include "engine/scene/game_object.h"
#include "ui/list/reuse_grid.h"

namespace ui {

namespace {

int FloorDiv(float value, int size) {
    return static_cast<int>(std::floor(value / static_cast<float>(size)));
}

}  // namespace

void UIReuseGrid::Validate(bool RefreshAll) {
    if (!IsInit() || !m_ScrollView || m_maxLine <= 0 || LineSize() <= 0) {
        return;
    }
    if (!IsVertical()) {
        LayOutRow(RefreshAll);
    } else if (HasColumns()) {
        LayOutColumns(RefreshAll);
    } else {
        LayOutList(RefreshAll);
    }
}

void UIReuseGrid::DeactivateAll() {
    for (const auto& ref : m_cellList) {
        if (UIReuseScrollViewCell* cell = ref.Get()) {
            cell->gameObject()->SetActive(false);
        }
    }
}

// A cell is redrawn only when it shows another item than the one wanted (or on a full refresh).
void UIReuseGrid::Bind(UIReuseScrollViewCell& cell, int item, bool refreshAll) {
    IReuseCellData* data = (*m_listData)[static_cast<size_t>(item)];
    if (refreshAll || cell.Data() != data) {
        cell.UpdateData(data);
    }
}

void UIReuseGrid::LayOutList(bool refreshAll) {
    if (refreshAll) {
        DeactivateAll();
    }
    float offset = m_ScrollView->transform()->LocalPosition().y;
    int first = std::max(FloorDiv(std::max(offset - m_headerSize.y, 0.0f), m_cellHeight) - 1, 0);
    int end = std::min(first + m_maxLine, Count());
    int slot = first % m_maxLine;
    for (int i = first; i < first + m_maxLine; ++i, slot = (slot + 1) % m_maxLine) {
        UIReuseScrollViewCell* cell = m_cellList[static_cast<size_t>(slot)].Get();
        if (cell == nullptr) {
            continue;
        }
        if (i < end) {
            cell->gameObject()->SetActive(true);
            Bind(*cell, i, refreshAll);
            cell->transform()->SetLocalPosition(
                {0, -static_cast<float>(i * m_cellHeight) - m_headerSize.y, 0});
        } else {
            // Spare cells wait below the first line, still active unless refreshed.
            cell->transform()->SetLocalPosition(defaultPos);
        }
    }
}

// The column layout has no header term and no spare line above the window.
void UIReuseGrid::LayOutColumns(bool refreshAll) {
    if (refreshAll) {
        DeactivateAll();
    }
    const int columns = m_Column;
    const int count = Count();
    float offset = m_ScrollView->transform()->LocalPosition().y;
    int first = FloorDiv(std::max(offset, 0.0f), m_cellHeight);
    int lines = (count + columns - 1) / columns;
    int endLine = std::min(lines, m_maxLine + first);
    int poolSize = columns * m_maxLine;
    int slot = (first % m_maxLine) * columns;
    for (int line = first; line < first + m_maxLine; ++line) {
        for (int column = 0; column < columns; ++column) {
            int item = line * columns + column;
            // Past the last item: that cell keeps whatever state it had.
            if (item >= count) {
                continue;
            }
            UIReuseScrollViewCell* cell = m_cellList[static_cast<size_t>(slot)].Get();
            slot = (slot + 1) % poolSize;
            if (cell == nullptr) {
                continue;
            }
            engine::Transform* t = cell->transform();
            if (line < endLine) {
                cell->gameObject()->SetActive(true);
                Bind(*cell, item, refreshAll);
                t->SetLocalPosition({static_cast<float>(column * m_cellWidth),
                                     -static_cast<float>(line * m_cellHeight), t->LocalPosition().z});
            } else {
                t->SetLocalPosition(defaultPos);
                cell->gameObject()->SetActive(false);
            }
        }
    }
}

void UIReuseGrid::LayOutRow(bool refreshAll) {
    if (refreshAll) {
        DeactivateAll();
    }
    float offset = m_ScrollView->transform()->LocalPosition().x;
    float header = m_header ? m_headerSize.x : 0.0f;
    int first = std::max(FloorDiv(std::max(-(offset + m_headerSize.x), 0.0f), m_cellWidth) - 1, 0);
    int slot = first % m_maxLine;
    // Cells past the last item are neither parked nor hidden.
    for (int i = first; i < first + m_maxLine && i < Count(); ++i, slot = (slot + 1) % m_maxLine) {
        UIReuseScrollViewCell* cell = m_cellList[static_cast<size_t>(slot)].Get();
        if (cell == nullptr) {
            continue;
        }
        cell->gameObject()->SetActive(!m_bHideAllCells);
        Bind(*cell, i, refreshAll);
        cell->transform()->SetLocalPosition({static_cast<float>(m_cellWidth * i) + header, 0, 0});
    }
}

}  // namespace ui
