#pragma once
// What the two ladders share: the row count of a table that may be missing, and the last row for
// a floor beyond it.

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

// A floor's row, the last row for a floor beyond the table; none (logged) below 0 or without rows.
template <typename Table>
auto Row(Table& table, int32_t floor) -> decltype(table.Get(0)) {
    const int32_t rows = RowCount(table);
    if (floor < 0 || rows == 0) {
        engine::Log::Error("The tower cannot give floor {} of {} ({} rows)", floor, table.FileName(), rows);
        return nullptr;
    }
    try {
        return table.Get(floor < rows ? floor : rows - 1);
    } catch (const framework::DataFileError& error) {
        engine::Log::Error("The tower cannot read floor {} of {}: {}", floor, table.FileName(), error.what());
        return nullptr;
    }
}

}  // namespace game::tower_floors
