#pragma once
// What the challenge and hard towers' unit states need of their battle: the closest opponent, a
// hit, the floor and damage phase, the low-performance switch and the effect layer.

#include <cstdint>
#include <memory>
#include <optional>

#include "framework/values/sec_value_ratio.h"
#include "game/battle/common/hero_skill_applier.h"
#include "game/battle/common/pet_attack_type.h"

namespace engine {
class Transform;
}

namespace game {

class Unit;

class ITowerBattle : public IHeroSkillApplier {
public:
    // The closest living opponent of a unit of that side; none when there is none.
    virtual std::shared_ptr<Unit> FindClosestTarget(Unit& from, bool fromEnemy) = 0;
    // One hit on a target (nothing when it evades or is dead already).
    virtual void AttackTarget(int64_t damage, bool isCritical, const std::shared_ptr<Unit>& target,
                              PetAttackType petAttType) = 0;
    // The floor being played, from 0.
    virtual int32_t CurrentFloor() const = 0;
    // The damage factor of the current phase; none in phase 0.
    virtual const std::optional<framework::SecValueRatio>& CurrentPhaseEffect() const = 0;
    // Critical and pet effects are left out while it is on.
    virtual bool LowPerformance() = 0;
    virtual engine::Transform* EffectPanel() = 0;
};

}  // namespace game
