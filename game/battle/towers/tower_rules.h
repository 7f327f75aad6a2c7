#pragma once
// Rules the three towers' hero states share: the floor rules from floor index 199, the pet's
// follow-up strike and the cache of a unit's missile rows.

#include <cstdint>
#include <optional>
#include <vector>

#include "framework/values/sec_value_ratio.h"
#include "game/battle/common/pet_attack_type.h"

namespace game {

class Hero;
struct UnitMissileDataRow;

namespace tower_rules {

// A pet strike's damage times 2 or 3, held within +-9e18 so that it never wraps.
int64_t PetStrike(int64_t damage, int32_t times);
// The floor's extra damage from floor index 199 on, 2 x (floor - 199) / 1000; none below.
framework::SecValueRatio FloorDamageManip(int32_t floor);
// The floor's slower motion: time + 0.2 x (floor - 199) percent of it from floor index 199 on.
float FloorAttackSpeed(int32_t floor, float attackSpeed);

struct PetHit {
    PetAttackType kind;
    int64_t damage;
};
// The hero's pet rolls a triple, then a double strike on a hit of originDamage; none without a
// pet or when both rolls fail.
std::optional<PetHit> RollPet(Hero& hero, int64_t originDamage);

}  // namespace tower_rules

// A unit's missile rows, fetched once, and their largest absolute OffsetX (0 is asked again).
class TowerMissileRows {
public:
    const std::vector<UnitMissileDataRow>& Rows(const Hero& hero);
    float MaxOffsetX(const Hero& hero);

private:
    const std::vector<UnitMissileDataRow>* m_rows = nullptr;
    float m_offsetX = 0.0f;
};

}  // namespace game
