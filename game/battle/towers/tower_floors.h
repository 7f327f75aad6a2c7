#pragma once
// What the towers' ladders share: the row count of a table that may be missing, a floor's row
// inside it, and the last row for a floor beyond it.

#include <cstdint>

#include "engine/core/log.h"
#include "framework/data/data_file.h"
#include "framework/data/data_file_error.h"

namespace game::tower_floors {

// The table's rows; 0 (logged) when it cannot be read.
inline int32_t RowCount(framework::DataFile& table) {
    try {
        return table.Length();
    } catch (const framework::DataFileError& error) {
        engine::Log::Error("The tower has no floors from {}: {}", table.FileName(), error.what());
        return 0;
    }
}

// The row of a floor inside the table; none (logged) when it cannot be read.
template <typename Table>
auto ReadRow(Table& table, int32_t floor) -> decltype(table.Get(0)) {
    try {
        return table.Get(floor);
    } catch (const framework::DataFileError& error) {
        engine::Log::Error("The tower cannot read floor {} of {}: {}", floor, table.FileName(), error.what());
        return nullptr;
    }
}

// A floor's row, the last row for a floor beyond the table; none (logged) below 0 or without rows.
template <typename Table>
auto Row(Table& table, int32_t floor) -> decltype(table.Get(0)) {
    const int32_t rows = RowCount(table);
    if (floor < 0 || rows == 0) {
        engine::Log::Error("The tower cannot give floor {} of {} ({} rows)", floor, table.FileName(), rows);
        return nullptr;
    }
    return ReadRow(table, floor < rows ? floor : rows - 1);
}

// A floor's row; none outside the table (0 to the row count - 1).
template <typename Table>
auto RowInside(Table& table, int32_t floor) -> decltype(table.Get(0)) {
    if (floor < 0 || floor >= RowCount(table)) {
        return nullptr;
    }
    return ReadRow(table, floor);
}

}  // namespace game::tower_floors
