#pragma once
// What the tower tables share: a row asked for reads the rows up to it first, once.

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/data/data_file.h"

namespace game::tower_tables {

template <typename Ptr>
auto RowAt(framework::DataFile& file, const std::vector<Ptr>& rows, int32_t idx)
    -> decltype(rows.front().get()) {
    if (idx < 0 || idx >= file.Length()) {
        return nullptr;
    }
    if (static_cast<size_t>(idx) >= rows.size()) {
        file.gotoRow(idx);
    }
    return static_cast<size_t>(idx) < rows.size() ? rows[static_cast<size_t>(idx)].get() : nullptr;
}

}  // namespace game::tower_tables
