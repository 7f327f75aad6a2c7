#pragma once

#include <cstdint>

namespace game {

// The kind a unit state reports. Many states share a kind: every fighting state of every mode
// is Fighting, every target search FindTarget, and so on. No state reports Dead.
enum class UnitStates : int32_t {
    Waiting = 0,
    Novice = 1,
    GoingToPortal = 2,
    DungeonMoving = 3,
    FindTarget = 4,
    Fighting = 5,
    Dead = 6,
    FlyingKnockback = 7,
    NumberOfState = 8,
};

}  // namespace game
