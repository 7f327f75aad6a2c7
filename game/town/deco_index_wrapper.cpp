/*
 * Keeps a row of town slots in two parallel lists. m_data holds a decoration's index at its first
 * cell and -1 elsewhere, while m_fillState points to the table row from every cell the decoration
 * covers. Fill derives the second list from the first after loading; Place, Remove and Switch then
 * change both together. The row pointers belong to the table, so Fill must run again once the
 * table's rows are replaced.
 */
#include <algorithm>

#include "game/ports/village_port.h"
#include "game/progression/achievement_status.h"
#include "game/town/decoration_data.h"
#include "game/town/decoration_model.h"
#include "game/town/decoration_status.h"

namespace game {

void DecoIndexWrapper::Add(int32_t num) {
    // Brings the fill list up to the old length first, so that the cell added below lands at the
    // same position in both lists.
    m_fillState.resize(m_data.size(), nullptr);
    m_data.push_back(num);
    m_fillState.push_back(nullptr);
}

void DecoIndexWrapper::ClearFill() {
    m_fillState.assign(m_data.size(), nullptr);
}

void DecoIndexWrapper::Fill(DecorationData& dataFile) {
    ClearFill();
    const int32_t count = size();
    int32_t i = 0;
    while (i < count) {
        const int32_t index = m_data[static_cast<size_t>(i)];
        const DecorationDataRow* row = index == -1 ? nullptr : dataFile.Get(index);
        // An unknown decoration, or one that would run past the end, covers nothing, but its index
        // stays in m_data. With 5 cells and a size 3 decoration at cell 1, cells 1 to 3 are filled
        // and the walk goes on at 4.
        if (row == nullptr || row->Size < 1 || row->Size > count - i) {
            ++i;
            continue;
        }
        std::fill_n(m_fillState.begin() + i, row->Size, row);
        i += row->Size;
    }
}

bool DecoIndexWrapper::IsFilled(int32_t idx) const {
    return idx >= 0 && idx < static_cast<int32_t>(m_fillState.size()) &&
           m_fillState[static_cast<size_t>(idx)] != nullptr;
}

// Answers for a decoration's first cell; the other cells it covers hold -1 and give nullptr.
// IsFilled is the test for covered cells.
const DecorationDataRow* DecoIndexWrapper::Get(int32_t idx) const {
    if (idx < 0 || idx >= size() || m_data[static_cast<size_t>(idx)] == -1 ||
        idx >= static_cast<int32_t>(m_fillState.size())) {
        return nullptr;
    }
    return m_fillState[static_cast<size_t>(idx)];
}

int32_t DecoIndexWrapper::getStartIndex(int32_t idx) const {
    if (!IsFilled(idx)) {
        return idx;
    }
    // Walks left to the nearest stored index: with -1, 7, -1, -1 and a size 3 decoration, cell 3
    // leads to cell 1.
    for (int32_t i = idx; i >= 0; --i) {
        if (m_data[static_cast<size_t>(i)] != -1) {
            return i;
        }
    }
    return idx;
}

bool DecoIndexWrapper::CanPlace(int32_t idx, const DecorationDataRow& row) const {
    if (idx < 0 || row.Size < 1 || idx + row.Size > size()) {
        return false;
    }
    for (int32_t i = idx; i < idx + row.Size; ++i) {
        if (IsFilled(i)) {
            return false;
        }
    }
    return true;
}

// Keeps a pointer to the row, which must outlive the placement. Both lists are written before the
// total is read, and the recorded maximum can only rise.
void DecoIndexWrapper::Place(int32_t idx, const DecorationDataRow& row) {
    if (!CanPlace(idx, row)) {
        return;
    }
    m_fillState.resize(m_data.size(), nullptr);
    std::fill_n(m_fillState.begin() + idx, row.Size, &row);
    m_data[static_cast<size_t>(idx)] = row.Index;

    const int32_t total = DecorationStatus::GetDecorationPoint();
    framework::SecValueInt32& best = AchievementStatus::Instance().MaxDecopoint;
    if (total > best.Value()) {
        best.SetValue(total);
        VillagePort::Current().UpdateDecorationPoint();
    }
    DecorationModel::Instance().Links().DecorationBuilt();
}

void DecoIndexWrapper::Remove(int32_t idx) {
    if (idx < 0 || idx >= size() || m_data[static_cast<size_t>(idx)] == -1) {
        return;
    }
    // Must be read before the index is cleared, because Get gives nullptr for a cell holding -1.
    const DecorationDataRow* row = Get(idx);
    m_data[static_cast<size_t>(idx)] = -1;
    m_fillState.resize(m_data.size(), nullptr);
    const int32_t covered = row != nullptr ? std::min(row->Size, size() - idx) : 1;
    std::fill_n(m_fillState.begin() + idx, covered, nullptr);
    VillagePort::Current().UpdateDecorationPoint();
}

// The target must be empty, the first cell of a decoration of equal size, or a cell of the moving
// decoration itself.
bool DecoIndexWrapper::CanSwitch(int32_t lhIdx, int32_t rhIdx) const {
    const DecorationDataRow* moving = Get(lhIdx);
    if (moving == nullptr || lhIdx == rhIdx || rhIdx < 0) {
        return false;
    }
    const int32_t length = moving->Size;
    if (rhIdx + length - 1 >= size()) {
        return false;
    }
    if (IsFilled(rhIdx) && m_fillState[static_cast<size_t>(rhIdx)]->Size != length) {
        return false;
    }
    if (m_data[static_cast<size_t>(rhIdx)] != -1) {
        return Get(rhIdx) != nullptr && Get(rhIdx)->Size == length;
    }
    // The target is not a first cell here, so if it is covered, it must be by the moving
    // decoration.
    if (IsFilled(rhIdx) && getStartIndex(rhIdx) != lhIdx) {
        return false;
    }
    // No other decoration may begin in the remaining target cells. Moving size 3 from cell 4 to
    // cell 2 checks cells 3 and 4, and 4 passes as the mover's own start.
    for (int32_t i = rhIdx + 1; i < rhIdx + length; ++i) {
        if (i != lhIdx && m_data[static_cast<size_t>(i)] != -1) {
            return false;
        }
    }
    return true;
}

void DecoIndexWrapper::Switch(int32_t lhIdx, int32_t rhIdx) {
    if (!CanSwitch(lhIdx, rhIdx)) {
        return;
    }
    const DecorationDataRow* moving = Get(lhIdx);
    const int32_t length = moving->Size;
    const auto cover = [this, length](int32_t from, const DecorationDataRow* row) {
        std::fill_n(m_fillState.begin() + from, length, row);
    };
    if (IsFilled(rhIdx) && getStartIndex(rhIdx) == lhIdx) {
        // A shift inside its own cells.
        m_data[static_cast<size_t>(lhIdx)] = -1;
        m_data[static_cast<size_t>(rhIdx)] = moving->Index;
        cover(lhIdx, nullptr);
        cover(rhIdx, moving);
        return;
    }
    const int32_t targetIndex = m_data[static_cast<size_t>(rhIdx)];
    const DecorationDataRow* target = Get(rhIdx);
    m_data[static_cast<size_t>(lhIdx)] = targetIndex;
    m_data[static_cast<size_t>(rhIdx)] = moving->Index;
    // The old cells are written first, since the ranges can overlap: moving size 3 from 4 to 2
    // clears 4 to 6, then covers 2 to 4. The other order would leave cell 4 empty.
    cover(lhIdx, target);
    cover(rhIdx, moving);
}

int32_t DecoIndexWrapper::DecorationPoint() const {
    int32_t sum = 0;
    for (int32_t i = 0; i < size(); ++i) {
        // Get answers at first cells alone, so a size 3 decoration adds its points once.
        if (const DecorationDataRow* row = Get(i)) {
            sum += row->DecoPoint.Value();
        }
    }
    return sum;
}

}  // namespace game
