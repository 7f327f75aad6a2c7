#pragma once
// What the war tower's hero states need of the war tower's battle, which fills this when it is
// built and runs: the closest living monster, a hit, the effect layer and the skill applier.
// Until one is installed nothing is found and nothing is hit.

#include <cstdint>
#include <memory>

#include "framework/hooks/port.h"
#include "game/battle/common/hero_skill_applier.h"
#include "game/battle/common/pet_attack_type.h"

namespace engine {
class Transform;
}

namespace game {

class Unit;

class WarTowerBattle : public framework::Port<WarTowerBattle>, public IHeroSkillApplier {
public:
    // The closest living opponent of a hero; none without a battle.
    virtual std::shared_ptr<Unit> FindClosestTarget(Unit& /*from*/) { return nullptr; }
    virtual void AttackTarget(int64_t /*damage*/, bool /*isCritical*/,
                              const std::shared_ptr<Unit>& /*target*/, PetAttackType /*petAttType*/) {}
    virtual engine::Transform* EffectPanel() { return nullptr; }
    virtual bool LowPerformance() { return false; }
    bool DoPowerAttack(Hero& /*from*/, int64_t /*damage*/) override { return false; }
    bool DoMultiAttack(Hero& /*from*/, UnitMissileViewPort* /*missile*/, int32_t /*numOfTarget*/,
                       int64_t /*damage*/) override {
        return false;
    }
    bool IsLowPerformanceMode() override { return LowPerformance(); }
};

}  // namespace game
