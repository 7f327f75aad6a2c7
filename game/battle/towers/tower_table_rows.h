#pragma once
// What the two tower tables share: a row asked for reads the rows up to it first, once.

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/data/data_file.h"

namespace game::tower_tables {

template <typename Row>
Row* RowAt(framework::DataFile& file, const std::vector<std::unique_ptr<Row>>& rows, int32_t idx) {
    if (idx < 0 || idx >= file.Length()) {
        return nullptr;
    }
    if (static_cast<size_t>(idx) >= rows.size()) {
        file.gotoRow(idx);
    }
    return static_cast<size_t>(idx) < rows.size() ? rows[static_cast<size_t>(idx)].get() : nullptr;
}

}  // namespace game::tower_tables
