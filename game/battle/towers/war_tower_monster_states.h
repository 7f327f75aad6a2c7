#pragma once
// The war tower's monster states. A find-target state walks the monster (80 a second) to the
// closest living hero of the player until within 80 on the summed axis distance; a fighting state
// then strikes that hero in melee, one attack right after the other while it lives, each hit
// landing at the motion's impact (headless: a 1 s motion, its hit at once). No skills, pets,
// missiles or distance keeping. The battle tells monsters by their state's base,
// UnitStateWarTowerMonster.

#include <memory>

#include "game/battle/common/unit_attack_control.h"
#include "game/battle/common/unit_attack_motion.h"
#include "game/battle/monster.h"
#include "game/battle/towers/tower_target_walk.h"
#include "game/battle/unit_state.h"

namespace engine {
class Transform;
}

namespace game {

class UnitStateWarTowerMonster : public UnitState<Monster> {
public:
    bool OnTargetedScreen() const override;
    engine::Transform* EffectPanel();
};

class UnitStateWarTowerMonsterFindTarget : public TowerSearchState<UnitStateWarTowerMonster> {
public:
    static constexpr float DistThres = 80.0f;

    void Initialize() override;
    void Update(float delta) override;

private:
    void findTarget();
};

class UnitStateWarTowerMonsterFighting : public UnitStateWarTowerMonster {
public:
    // The motion a headless attack lasts, for the zombie's own pace.
    static constexpr float kHeadlessMotionTime = 1.0f;

    explicit UnitStateWarTowerMonsterFighting(std::shared_ptr<Unit> target) : m_target(std::move(target)) {}
    UnitStates Type() const override { return UnitStates::Fighting; }
    void Initialize() override;
    void Update(float delta) override;

    std::shared_ptr<Unit> Target() const { return m_target.lock(); }
    const std::shared_ptr<UnitAttackControl>& AttackControl() const { return m_attackControl; }

private:
    void doAttack();
    void onImpact(UnitMissileViewPort* missile, bool isCritical);
    void onFinish();

    std::weak_ptr<Unit> m_target;
    std::shared_ptr<UnitAttackControl> m_attackControl;
    // The motion time handed to the view: 0, the zombie's animation at its own pace.
    float m_attackSpeed = 0.0f;
    bool m_bIsFinished = false;
    UnitAttackMotion m_motion;
};

}  // namespace game
