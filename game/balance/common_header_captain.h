#pragma once

#include <vector>

#include "game/balance/balance_types.h"
#include "game/balance/balance_values.h"
#include "game/balance/captain_data_row.h"

namespace game {

// Captain constants, and the captain's hero data row for each costume.
class CommonHeader_Captain {
public:
    // Reads the costume table; availableSkills is the captain's skill mask. A table that cannot
    // be read is logged and leaves the captain without rows.
    explicit CommonHeader_Captain(int32_t availableSkills);

    // Revive seconds before decreases = init + per-level x ATT level + per-level x HP level.
    const framework::SecValueFloat ReviveSecondInit = balance::Float(5.0f);
    const framework::SecValueFloat ReviveSecondPerGoldUpgrades = balance::Float(0.2f);
    // Caps of the captain's rune effects over 100000, in rune-attribute order ATT, HP,
    // CriticalRate, CriticalPower, Evade, AttackSpeed, MoveSpeed, Visit.
    const std::vector<framework::SecValueRatio> MaxRuneEffect;
    // One row per costume, in costume order.
    const std::vector<CaptainDataRow> DataRow;

    // The row of a costume; NumberOfCostumes gives the row of the costume worn now. nullptr for
    // a costume without a row.
    const CaptainDataRow* GetData(CaptainCostumeTypes type) const;
};

}  // namespace game
