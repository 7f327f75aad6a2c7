#pragma once
// The pet table "Data/Pet": one row per level (the row index is the level) holding, per tier, the
// damage, double-attack and triple-attack ranges in hundred-thousandths, then the combine chance
// and the level's amounts. Rows are read on demand, up to the highest level asked for.

#include <array>
#include <cstdint>
#include <vector>

#include "framework/data/data_file.h"
#include "framework/values/sec_value_range.h"
#include "game/balance/balance_types.h"
#include "game/items/item_level_table.h"

namespace game {

struct PetDataRow {
    framework::SecValueInt32Range DamageIncreaseRange;
    framework::SecValueInt32Range DoubleAttackRange;
    framework::SecValueInt32Range TripleAttackRange;
};

class PetDataFile : public ItemLevelTable {
public:
    static constexpr char FileName[] = "Data/Pet";
    static constexpr int32_t NumberOfTiers = 5;

    PetDataFile();
    explicit PetDataFile(Loader loader);

    void readRow(framework::RowReader& reader, bool isTrueRead) override;

    // The ranges of a tier at a level; nullptr (logged) for one the table does not hold.
    const PetDataRow* Get(PetTier tier, int32_t level);

private:
    std::vector<std::vector<PetDataRow>> m_datas;
};

}  // namespace game
