#pragma once

#include <cstdint>

#include "engine/core/vector3.h"
#include "framework/values/sec_value_int32.h"
#include "game/units/monster_skin.h"

namespace game {

// One monster of "Data/Monsters". ATT and HP are base values that each battle kind scales.
class MonsterDataRow {
public:
    // scalePercent sizes the skeleton; attackDelayMs is the time between two attacks.
    MonsterDataRow(int32_t uuid, int32_t att, int32_t hp, int32_t scalePercent, int32_t attackDelayMs,
                   MonsterSkin skin, int32_t targetZoneMin, int32_t targetZoneMax);

    // The 0-based hit zone of the dungeon picture a hero aims at: TargetZoneMin - 1 up to but
    // not including TargetZoneMax - 1 (TargetZoneMin - 1 when the bounds are equal).
    int32_t ChooseHitZoneIndex() const;

    const int32_t UUID;
    const framework::SecValueInt32 ATT;
    const framework::SecValueInt32 HP;
    // (scale / 100, scale / 100, 0).
    const engine::Vector3 Scale;
    // Seconds between two attacks.
    const float AttackSpeed;
    const MonsterSkin Skin;
    const int32_t TargetZoneMin;
    const int32_t TargetZoneMax;
};

}  // namespace game
