#pragma once
// Rules the three towers' hero states share: the floor rules from floor index 199, the pet's
// follow-up strike, the cache of a unit's missile rows, and the value that tells the modes'
// states apart.

#include <cstdint>
#include <optional>
#include <vector>

#include "framework/values/sec_value_ratio.h"
#include "game/battle/battle_stage.h"
#include "game/battle/common/pet_attack_type.h"
#include "game/ports/screen_port.h"

namespace game {

class Hero;
struct UnitMissileDataRow;

namespace tower_rules {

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

// What sets one tower mode's hero states apart from the others'.
struct TowerStateRules {
    // The screen its effects show on, and the stage of its attack motions.
    ScreenStage screen;
    BattleStage motionStage;
    // A missile lands r above its target, r drawn from 30 up to this (exclusive).
    int32_t landingOffsetEnd;
    // The floor rules (slower motion and harder hits from floor index 199) and the damage phases
    // apply; else the motion takes the row's own attack speed.
    bool floorRules;
    // A fighting unit keeps its missile distance, backing away from a target too close.
    bool keepsDistance;
    // The reach of the walk shrinks with the figure's scale, and the figure waits on arrival.
    bool scaledReach;
    // The damage is fixed as the motion hits, and lands at once on a target close along x.
    bool damageAtImpact;
    // The pet's effect shows in low-performance mode too.
    bool petEffectAlways;
};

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
