#pragma once
// The equipment table "Data/Equipment": one row per level (the row index is the level) holding one
// raise range per tier in hundred-thousandths, then the combine chance and the level's amounts.
// Rows are read on demand, up to the highest level asked for.

#include <array>
#include <cstdint>
#include <vector>

#include "framework/data/data_file.h"
#include "framework/values/sec_value_range.h"
#include "game/core/balance_types.h"
#include "game/units/item_level_rewards.h"

namespace game {

struct EquipmentDataRow {
    framework::SecValueInt32Range Range;
};

class EquipmentDataFile : public framework::DataFile {
public:
    static constexpr char FileName[] = "Data/Equipment";
    // One range per tier.
    static constexpr int32_t NumberOfElements = 5;
    static constexpr ZrResourceTypes SellRewardType = ItemLevelRewards::SellRewardType;

    EquipmentDataFile();
    explicit EquipmentDataFile(Loader loader);

    void readRow(framework::RowReader& reader, bool isTrueRead) override;

    // The number of levels; 0, logged, when the table cannot be read.
    int32_t Count();
    // The range of a tier at a level; nullptr (logged) for one the table does not hold.
    const EquipmentDataRow* Get(EquipmentTier tier, int32_t level);
    // The level's amounts (the level is read first); false (logged) for a level not held.
    const ItemLevelRewards* Rewards(int32_t level);

private:
    bool Reach(int32_t level);

    std::vector<std::array<EquipmentDataRow, NumberOfElements>> m_datas;
    ItemLevelRewards m_rewards;
};

}  // namespace game
