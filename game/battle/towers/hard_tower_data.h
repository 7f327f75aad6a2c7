#pragma once
// The hard tower's floors, "Data/TowerHard": one row a floor, floor 0 first, twelve 32-bit
// integers a row (the floor itself, then the eleven columns the row keeps).

#include <cstddef>
#include <cstdint>

#include "framework/values/sec_value_dice.h"
#include "framework/values/sec_value_range.h"
#include "game/battle/towers/tower_table_rows.h"
#include "game/core/zr_resource.h"

namespace game {

// The columns of a row after the floor itself.
inline constexpr size_t kHardTowerColumns = 11;

class HardTowerDataRow : public TowerFloorRow {
public:
    HardTowerDataRow(int32_t att, int32_t hp, int32_t attManip, int32_t hpManip, int32_t enemies,
                     int32_t clearReward, int32_t skillRatio, int32_t skillAmountMin, int32_t skillAmountMax,
                     int32_t blackMin, int32_t blackMax);

    // Black gold of a repeat win, drawn evenly from BlackGoldRange.
    ZrResource MakeBlackGold() const;

    // Kept with the row; every win drops a book whatever it says.
    framework::SecValueDice SkillBookRatio;
    framework::SecValueInt32Range SkillBookRange;
    framework::SecValueInt32Range BlackGoldRange;
};

class HardTowerData : public TowerFloorTable<HardTowerDataRow, kHardTowerColumns> {
public:
    static constexpr const char* kName = "Data/TowerHard";

    HardTowerData() : TowerFloorTable(kName) {}
    explicit HardTowerData(Loader loader) : TowerFloorTable(kName, std::move(loader)) {}
};

}  // namespace game
