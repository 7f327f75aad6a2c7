#pragma once

#include "game/balance/balance_values.h"

namespace game {

// Hero constants.
class CommonHeader_Hero {
public:
    // Move speed of a novice walking through the village to its store.
    const framework::SecValueInt32 NoviceSpeed = balance::Int(100);
    // A hero's and the captain's damage is this part of their staged damage value.
    const framework::SecValueRatio DamageManipulation = balance::Ratio(25, 100);
};

}  // namespace game
