#pragma once
// One battle of the hard tower, the challenge tower's twin (TowerBattleBase) on the hard tower's
// floors, its enemies shown larger. Every win costs 5 hard-tower keys and drops skill books; a
// first clear pays the row's gems and advances HardTowerFloor, a repeat win pays black gold, both
// paid here. Wins post the ranking; no runes, daily missions or keys. Repeat and auto mode end
// with a loss and with a win that leaves too few hard-tower keys.

#include <cstdint>

#include "game/battle/towers/hard_tower_data.h"
#include "game/battle/towers/tower_floor_battle.h"

namespace game {

class HardTowerBattleModel : public TowerFloorBattle<HardTowerDataRow, UnitStateHardTower> {
public:
    HardTowerBattleModel();

    static HardTowerBattleModel& Instance();

    static constexpr const char* kLowPerformanceKey = "HardTowerLowPerformance";

protected:
    TowerFloorRow* LoadFloor(int32_t floor) override;
    void winBattle() override;
};

}  // namespace game
