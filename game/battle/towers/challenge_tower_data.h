#pragma once
// The challenge tower's floors, "Data/Tower": one row a floor, floor 0 first, ten 32-bit integers
// a row (the floor itself, then the nine columns the row keeps).

#include <cstddef>
#include <cstdint>

#include "framework/values/sec_value_linear_range.h"
#include "game/battle/towers/tower_table_rows.h"
#include "game/core/zr_resource.h"

namespace game {

// The columns of a row after the floor itself.
inline constexpr size_t kChallengeTowerColumns = 9;

// One floor: the enemy copies' levels and bonuses, their number and what a win pays.
class ChallengeTowerDataRow : public TowerFloorRow {
public:
    ChallengeTowerDataRow(int32_t att, int32_t hp, int32_t attManip, int32_t hpManip, int32_t enemies,
                          int32_t clearReward, int32_t battleReward, int32_t runeMin, int32_t runeMax);

    // Soul stones of a repeat win (the first clear's gems are ClearReward).
    ZrResource BatleReward;
    // Runes of every win: weight 1000 at the lower end falling toward 500 at the upper.
    framework::SecValueInt32LinearRange RuneRewardRange;
};

class ChallengeTowerData : public TowerFloorTable<ChallengeTowerDataRow, kChallengeTowerColumns> {
public:
    static constexpr const char* kName = "Data/Tower";

    // Reads "Data/Tower" through the engine's resources, or through a loader.
    ChallengeTowerData() : TowerFloorTable(kName) {}
    explicit ChallengeTowerData(Loader loader) : TowerFloorTable(kName, std::move(loader)) {}
};

}  // namespace game
