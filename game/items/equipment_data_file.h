#pragma once
// The equipment table "Data/Equipment": one row per level (the row index is the level) holding one
// raise range per tier in hundred-thousandths, then the combine chance and the level's amounts.
// Rows are read on demand, up to the highest level asked for.

#include <array>
#include <cstdint>
#include <vector>

#include "framework/data/data_file.h"
#include "framework/values/sec_value_range.h"
#include "game/balance/balance_types.h"
#include "game/items/item_level_table.h"

namespace game {

struct EquipmentDataRow {
    framework::SecValueInt32Range Range;
};

class EquipmentDataFile : public ItemLevelTable {
public:
    static constexpr char FileName[] = "Data/Equipment";
    // One range per tier.
    static constexpr int32_t NumberOfElements = 5;

    EquipmentDataFile();
    explicit EquipmentDataFile(Loader loader);

    void readRow(framework::RowReader& reader, bool isTrueRead) override;

    // The range of a tier at a level; nullptr (logged) for one the table does not hold.
    const EquipmentDataRow* Get(EquipmentTier tier, int32_t level);

private:
    std::vector<std::array<EquipmentDataRow, NumberOfElements>> m_datas;
};

}  // namespace game
