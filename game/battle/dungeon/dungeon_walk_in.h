#pragma once

#include <cstdint>

#include "engine/core/vector3.h"
#include "game/battle/dungeon/unit_state_dungeon.h"

namespace game {

// What the hero's and the captain's walks to their battle spots share: the move from the
// village into the dungeon's layer, the spot for the unit's attack range, the readying of its
// stat, HP bar and figure, and the walk itself.
class DungeonWalkIn : public UnitStateDungeon {
public:
    UnitStates Type() const override { return UnitStates::DungeonMoving; }

    const engine::Vector3& Target() const { return m_targetPosition; }
    int32_t Speed() const { return m_speed; }

protected:
    // Into the dungeon's layer, with a battle spot for the unit's range and a walking speed.
    void EnterDungeon(int32_t speed);
    // Buffs on the stat, the HP bar shown, the figure shown, and the notice of a passive skill.
    void ShowReady();
    // The skill cycle and barrier, then one step; true on arrival at the spot.
    bool WalkToSpot(float delta);

    engine::Vector3 m_targetPosition;
    int32_t m_speed = 0;
};

}  // namespace game
