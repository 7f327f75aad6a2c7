#pragma once
// The rune table "Data/Rune": one row per rune level (the row index is the level). A row holds the
// ten attribute ranges in hundred-thousandths (base ATT, base HP, then the eight extras), the
// combine success chance in thousandths of a percent, and the disassemble, sell, combine and
// failed-combine amounts. Rows are read on demand, up to the highest level asked for.

#include <array>
#include <cstdint>
#include <vector>

#include "framework/data/data_file.h"
#include "framework/values/sec_value_dice.h"
#include "framework/values/sec_value_range.h"
#include "game/core/zr_resource.h"
#include "game/items/item_level_table.h"
#include "game/items/rune_attributes.h"

namespace game {

struct RuneDataRow {
    framework::SecValueInt32Range Range;
};

class RuneDataFile : public ItemLevelTable {
public:
    static constexpr char FileName[] = "Data/Rune";
    // Attribute ranges per row: two base attributes and eight extras.
    static constexpr int32_t NumberOfElements = 10;

    RuneDataFile();
    explicit RuneDataFile(Loader loader);

    void readRow(framework::RowReader& reader, bool isTrueRead) override;

    // The range of an attribute at a level; nullptr for a level the table does not hold.
    const RuneDataRow* GetData(RuneBaseAttribute attr, int32_t level);
    const RuneDataRow* GetData(RuneExtraAttribute attr, int32_t level);

    // Copies of the level's entries. A level the table does not hold logs an error and gives a
    // chance of 0 or an amount of 0.
    framework::SecValueDice GetLevelupProb(int32_t level);
    ZrResource GetDisassemReward(int32_t level);
    ZrResource GetSellReward(int32_t level);
    ZrResource GetCombinePrice(int32_t level);
    ZrResource GetFailedRewards(int32_t level);

private:
    // Reads on up to the level; false (logged) when the table has no such row.
    const RuneDataRow* Element(int32_t element, int32_t level);

    std::array<std::vector<RuneDataRow>, NumberOfElements> m_datas;
};

}  // namespace game
