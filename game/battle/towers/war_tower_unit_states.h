#pragma once
// The war tower's hero states: only the player's heroes and captain run them, against the war
// tower's monsters. A find-target state walks to the closest monster (the attack distance shrinks
// with the figure's scale), a fighting state attacks it at the row's attack speed every frame it
// lives (no distance keeping, no floor rules): the damage is fixed as the motion hits, landing at
// once within 100 along x, else when the missile arrives. A separate mode base: not a
// challenge-tower state.

#include <cstdint>
#include <memory>
#include <vector>

#include "game/battle/common/unit_attack_control.h"
#include "game/battle/common/unit_attack_motion.h"
#include "game/battle/common/unit_state_hero_skill_base.h"
#include "game/battle/towers/tower_rules.h"
#include "game/battle/towers/war_tower_battle.h"

namespace game {

struct UnitMissileDataRow;

class UnitStateWarTower : public UnitStateHeroSkillBase {
public:
    static constexpr float DistThres = 110.0f;

    engine::Transform* EffectPanel() override { return WarTowerBattle::Current().EffectPanel(); }
    IHeroSkillApplier& SkillApplier() override { return WarTowerBattle::Current(); }
    bool OnTargetedScreen() const override;

    const std::vector<UnitMissileDataRow>& MissileDatas();
    float MaxMissileOffsetX();

    // Always the player's side.
    bool IsEnemy = false;

private:
    TowerMissileRows m_missiles;
};

class UnitStateWarTowerFindTarget : public UnitStateWarTower {
public:
    UnitStates Type() const override { return UnitStates::FindTarget; }
    void Initialize() override;
    void Update(float delta) override;

    std::shared_ptr<Unit> Target() const { return m_target.lock(); }

private:
    void findTarget();

    // Held weakly: two units fighting each other would otherwise keep each other for ever.
    std::weak_ptr<Unit> m_target;
    int32_t m_speed = 0;
    float m_attackDistance = 0.0f;
};

class UnitStateWarTowerFighting : public UnitStateWarTower {
public:
    explicit UnitStateWarTowerFighting(std::shared_ptr<Unit> target) : m_target(std::move(target)) {}
    UnitStates Type() const override { return UnitStates::Fighting; }
    void Initialize() override;
    void Update(float delta) override;

    std::shared_ptr<Unit> Target() const { return m_target.lock(); }

private:
    void doAttack();
    void onImpact(UnitMissileView* missile, bool isCritical, const engine::Vector3& offset);
    void hit(int64_t damage, bool isCritical);
    void onFinish();
    void HandlePet(int64_t originDamage, const std::shared_ptr<Unit>& target);

    // Held weakly: two units fighting each other would otherwise keep each other for ever.
    std::weak_ptr<Unit> m_target;
    std::shared_ptr<UnitAttackControl> m_attackControl;
    float m_attackSpeed = 0.0f;
    bool m_bIsFinished = false;
    UnitAttackMotion m_motion;
};

}  // namespace game
