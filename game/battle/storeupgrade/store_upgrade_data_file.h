#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/data/data_file.h"
#include "game/battle/storeupgrade/store_upgrade_data_row.h"

namespace game {

// "Data/HouseUpgrade": an upgrade level a row, each row holding every store type's enemy. Rows are
// read only as far as levels are asked for.
class StoreUpgadeDataFile : public framework::DataFile {
public:
    static constexpr int32_t NumberOfStores = 13;

    // Reads through the engine's resources.
    StoreUpgadeDataFile();
    explicit StoreUpgadeDataFile(Loader loader);

    void prepare() override;
    void readRow(framework::RowReader& reader, bool isTrueRead) override;

    // The row of a store type at a level, reading the rows up to it first; none for a level at or
    // beyond the row count or a type outside 0..12.
    std::shared_ptr<const StoreUpgradeDataRow> Get(int32_t type, int32_t level);
    // How many rows have been read so far.
    int32_t RowsRead() const { return static_cast<int32_t>(m_rows[0].size()); }

private:
    std::array<std::vector<std::shared_ptr<const StoreUpgradeDataRow>>, NumberOfStores> m_rows;
};

}  // namespace game
