#pragma once
// The challenge tower's ladder: which floors exist and are cleared, and which win is a first
// clear. Progress is CommonStatus::TowerFloor, the floors cleared, which is also the next floor to
// clear. The table is opened on first use; one that cannot be read is logged and has no floors.

#include <cstdint>
#include <memory>

#include "game/battle/towers/challenge_tower_data.h"

namespace game {

class ChallengeTowerModel {
public:
    // The floor's row; a floor at or beyond the row count gets the last row. None below 0 or
    // for a table without rows.
    static ChallengeTowerDataRow* GetData(int32_t floor);
    // The table's row count.
    static int32_t MaxFloor();
    // The highest floor the player may play: min(TowerFloor, MaxFloor - 1).
    static int32_t LastFloor();
    static bool IsCleared(int32_t floor);
    // A win on floor: when floor is TowerFloor, TowerFloor grows by one and the answer is true.
    static bool Clear(int32_t floor);

    // Reads another table from now on (none: the packaged one again).
    static void UseTable(std::unique_ptr<ChallengeTowerData> table);

private:
    static ChallengeTowerData& Data();
    static std::unique_ptr<ChallengeTowerData>& Table();
};

}  // namespace game
