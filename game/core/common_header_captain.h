#pragma once

#include <vector>

#include "game/core/balance_types.h"
#include "game/core/balance_values.h"

namespace game {

// Captain constants.
class CommonHeader_Captain {
public:
    CommonHeader_Captain();

    // Revive seconds before decreases = init + per-level x ATT level + per-level x HP level.
    const framework::SecValueFloat ReviveSecondInit = balance::Float(5.0f);
    const framework::SecValueFloat ReviveSecondPerGoldUpgrades = balance::Float(0.2f);
    // Caps of the captain's rune effects over 100000, in rune-attribute order ATT, HP,
    // CriticalRate, CriticalPower, Evade, AttackSpeed, MoveSpeed, Visit.
    const std::vector<framework::SecValueRatio> MaxRuneEffect;
};

}  // namespace game
