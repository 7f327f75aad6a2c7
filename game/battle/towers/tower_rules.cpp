/*
 * Works out the floor-dependent damage and motion time, passes on the pet's roll, and caches a
 * unit's missile rows so that repeated shots need not look them up again.
 */
#include "game/battle/towers/tower_rules.h"

#include <cmath>

#include "game/balance/common_header.h"
#include "game/battle/common/pet_follow_up.h"
#include "game/battle/hero.h"
#include "game/units/unit_model.h"

namespace game {

namespace tower_rules {

namespace {
constexpr int32_t kManipFromFloor = 199;
}  // namespace

framework::SecValueRatio FloorDamageManip(int32_t floor) {
    if (floor < kManipFromFloor) {
        return framework::SecValueRatio::Identity();
    }
    // Floor 249 gives 2 x 50 = 100 over 1000, a tenth.
    return framework::SecValueRatio(2 * (floor - kManipFromFloor), 1000);
}

float FloorAttackSpeed(int32_t floor, float attackSpeed) {
    if (floor < kManipFromFloor) {
        return attackSpeed;
    }
    // p is a percentage: with a manipulator of 0.2, floor 249 gives 10, and a time of 2.0 becomes
    // 2.2.
    const float p =
        CommonHeader::Tower().AttackSpeedManipulator * static_cast<float>(floor - kManipFromFloor);
    return attackSpeed + p * attackSpeed / 100.0f;
}

std::optional<PetHit> RollPet(Hero& hero, int64_t originDamage) {
    const std::optional<PetFollowUp> pet = RollPetFollowUp(hero, originDamage);
    if (!pet) {
        return std::nullopt;
    }
    return PetHit{pet->kind, pet->Damage()};
}

}  // namespace tower_rules

const std::vector<UnitMissileDataRow>& TowerMissileRows::Rows(const Hero& hero) {
    if (!m_rows) {
        // The first hero asked about decides the rows for good, so each unit needs its own cache.
        m_rows = &UnitModel::Instance().GetMissileData(hero);
    }
    return *m_rows;
}

float TowerMissileRows::MaxOffsetX(const Hero& hero) {
    // 0 doubles as "not worked out yet"; rows with offsets -30 and 20 store 30.
    if (m_offsetX != 0.0f) {
        return m_offsetX;
    }
    for (const UnitMissileDataRow& row : Rows(hero)) {
        const float offset = std::fabs(static_cast<float>(row.OffsetX));
        if (offset > m_offsetX) {
            m_offsetX = offset;
        }
    }
    return m_offsetX;
}

}  // namespace game
