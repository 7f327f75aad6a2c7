/*
 * Turns the table's whole numbers into the units used in battle: a scale of 150 becomes 1.5 on x
 * and y, and a delay of 1500 ms becomes 1.5 seconds.
 */
#include "game/units/monster_data_row.h"

#include "engine/core/random.h"

namespace game {

MonsterDataRow::MonsterDataRow(int32_t uuid, int32_t att, int32_t hp, int32_t scalePercent,
                               int32_t attackDelayMs, MonsterSkin skin, int32_t targetZoneMin,
                               int32_t targetZoneMax)
    : UUID(uuid),
      ATT(att),
      HP(hp),
      Scale(static_cast<float>(scalePercent) / 100.0f, static_cast<float>(scalePercent) / 100.0f, 0.0f),
      AttackSpeed(static_cast<float>(attackDelayMs) / 1000.0f),
      Skin(std::move(skin)),
      TargetZoneMin(targetZoneMin),
      TargetZoneMax(targetZoneMax) {}

int32_t MonsterDataRow::ChooseHitZoneIndex() const {
    // The table counts zones from 1. Bounds of 1 and 4 give Range(0, 3), so the result is 0, 1 or
    // 2.
    return engine::Random::Range(TargetZoneMin - 1, TargetZoneMax - 1);
}

}  // namespace game
