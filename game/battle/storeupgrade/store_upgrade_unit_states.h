#pragma once
// The unit states of the store-upgrade battle. The store's heroes walk up to the enemy and fight
// it with the attack timer, missiles, critical hits, their pets and their dungeon skills; the
// enemy, a copy of their type, stands still and strikes the heroes in turn, resting 3 x its attack
// speed after each attack. All three carry the mark UnitStateStoreUpgrade: its heroes get no
// captain buff, and the enemy (IsEnemy) no runes or equipment.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/vector3.h"
#include "game/battle/common/unit_attack_control.h"
#include "game/battle/common/unit_attack_motion.h"
#include "game/battle/common/unit_state_hero_skill_base.h"
#include "game/battle/unit_state_marks.h"

namespace game {

struct UnitMissileDataRow;

// What the three states share: the battle they report to, the screen they show on, the unit's
// missile rows.
class UnitStateStoreUpgradeBase : public UnitStateHeroSkillBase, public UnitStateStoreUpgrade {
public:
    explicit UnitStateStoreUpgradeBase(bool isEnemy) { IsEnemy = isEnemy; }

    engine::Transform* EffectPanel() override;
    IHeroSkillApplier& SkillApplier() override;
    bool OnTargetedScreen() const override;

    // The unit's missile rows, fetched once.
    const std::vector<UnitMissileDataRow>& MissileDatas();

protected:
    // The critical-hit flash beside the unit's figure, while the battle's screen is shown.
    void ShowCriticalEffect();

private:
    const std::vector<UnitMissileDataRow>* m_missileDatas = nullptr;
};

// Walks toward the enemy; within reach it fights.
class UnitStateStoreUpgradeHeroFindTarget : public UnitStateStoreUpgradeBase {
public:
    static constexpr float DistThres = 110.0f;

    UnitStateStoreUpgradeHeroFindTarget() : UnitStateStoreUpgradeBase(false) {}
    UnitStates Type() const override { return UnitStates::FindTarget; }
    void Initialize() override;
    void Update(float delta) override;

    float AttackDistance() const { return m_attackDistance; }

private:
    int32_t m_speed = 0;
    float m_attackDistance = 0.0f;
    // Held weakly: the battle owns the enemy.
    std::weak_ptr<Unit> m_target;
};

// Attacks the enemy until the battle ends.
class UnitStateStoreUpgradeHeroFighting : public UnitStateStoreUpgradeBase {
public:
    UnitStateStoreUpgradeHeroFighting() : UnitStateStoreUpgradeBase(false) {}
    UnitStates Type() const override { return UnitStates::Fighting; }
    void Initialize() override;
    void Update(float delta) override;

    const std::shared_ptr<UnitAttackControl>& AttackControl() const { return m_attackControl; }

private:
    void doAttack();
    void onImpact(UnitMissileViewPort* missile, bool isCritical, const engine::Vector3& offset);
    void onHit(UnitMissileViewPort* missile, bool isCritical);
    void onFinish();
    void HandlePet(int64_t originDamage, bool wasCritical, UnitMissileViewPort* guide);

    std::shared_ptr<UnitAttackControl> m_attackControl;
    std::weak_ptr<Unit> m_target;
    UnitAttackMotion m_motion;
};

// The enemy: strikes the heroes in turn and waits m_attackDelay after each attack.
class UnitStateStoreUpgradeEnemy : public UnitStateStoreUpgradeBase {
public:
    UnitStateStoreUpgradeEnemy() : UnitStateStoreUpgradeBase(true) {}
    UnitStates Type() const override { return UnitStates::Fighting; }
    void Initialize() override;
    // No skill cycle: the wait, then the attack timer.
    void Update(float delta) override;

    float AttackDelay() const { return m_attackDelay; }
    bool NeedsWaitDelay() const { return m_bNeedWaitDelay; }
    const std::shared_ptr<UnitAttackControl>& AttackControl() const { return m_attackControl; }

private:
    void doAttack();
    void onImpact(UnitMissileViewPort* missile, bool isCritical, const engine::Vector3& offset,
                  const std::weak_ptr<Unit>& target);
    void onHit(bool isCritical, const std::weak_ptr<Unit>& target);
    void onFinish();

    std::shared_ptr<UnitAttackControl> m_attackControl;
    float m_attackSpeed = 0.0f;
    float m_attackDelay = 0.0f;
    float m_attackDelayTiming = 0.0f;
    bool m_bNeedWaitDelay = true;
    UnitAttackMotion m_motion;
};

}  // namespace game
