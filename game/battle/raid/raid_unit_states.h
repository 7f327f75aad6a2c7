#pragma once
// The world raid's unit states. Every hero walks in to a random spot in front of the dragon,
// then stands and attacks it until the battle ends; a hero the dragon throws back flies on an
// arc, lies 1 s and walks in again. The dragon has one state that attacks every 2 s. The dragon
// never moves and never dies, so the hero states have no target to lose: every hit goes to
// WorldRaidBattleModel::AttackMonster.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/vector3.h"
#include "engine/routines/routine.h"
#include "game/battle/common/knock_back_flight.h"
#include "game/battle/common/unit_attack_control.h"
#include "game/battle/common/unit_attack_motion.h"
#include "game/battle/common/unit_state_hero_skill_base.h"
#include "game/battle/unit_state.h"

namespace game {

class RaidAttackEffect;
class RaidMonster;

// The base of the raid's hero states: the raid skill, the raid's screen and effect panel.
class UnitStateRaid : public UnitStateHeroSkillBase {
public:
    bool OnTargetedScreen() const override;
    engine::Transform* EffectPanel() override;
    IHeroSkillApplier& SkillApplier() override;
};

// Walking to a spot in front of the dragon; on arrival the hero fights.
class UnitStateRaidFindTarget : public UnitStateRaid {
public:
    static constexpr float DistThres = 200.0f;

    UnitStates Type() const override { return UnitStates::FindTarget; }
    void Initialize() override;
    void Update(float delta) override;

    const engine::Vector3& TargetPosition() const { return m_targetPos; }
    // The distance within which the hero stops: (attack range / 1.5) x 200 + 300.
    float ArrivalDistance() const;

private:
    void findTarget();

    std::weak_ptr<RaidMonster> m_target;
    engine::Vector3 m_targetPos;
    int32_t m_speed = 0;
};

// Attacking the dragon until the battle ends.
class UnitStateRaidFighting : public UnitStateRaid {
public:
    UnitStates Type() const override { return UnitStates::Fighting; }
    void Initialize() override;
    void Update(float delta) override;
    // The time is up: the hero's view is tinted plain white.
    void FinishBattle();

private:
    void doAttack();
    void impact(UnitMissileViewPort* missile, bool critical, const engine::Vector3& offset);
    void hit(bool critical);
    void HandlePet(int64_t originDamage);
    void finish();

    std::shared_ptr<UnitAttackControl> m_attackControl;
    UnitAttackMotion m_motion;
};

// Thrown back by the dragon: flies, lies 1 s (a routine, which also runs when the battle no
// longer updates the hero), then walks in again.
class UnitStateRaidKnockBack : public UnitStateRaid {
public:
    static constexpr float XSpeed = KnockBackFlight::XSpeed;
    static constexpr float LyingSeconds = 1.0f;

    UnitStates Type() const override { return UnitStates::FlyingKnockback; }
    void SetFlyingDistance(float dist, UnitDirection direction) {
        m_flight.SetFlyingDistance(dist, direction);
    }
    void Initialize() override;
    void Update(float delta) override;
    bool Finished() const { return m_bFinished; }

private:
    static engine::Routine LieThenWalk(std::weak_ptr<Unit> unit, std::weak_ptr<UnitViewPort> view);

    KnockBackFlight m_flight;
    bool m_bFinished = false;
};

// The dragon's one state: an attack every 2 s that hits a few heroes.
class UnitStateRaidMonster : public UnitState<RaidMonster> {
public:
    UnitStates Type() const override { return UnitStates::Fighting; }
    bool OnTargetedScreen() const override;
    void Initialize() override;
    void Update(float delta) override;

private:
    void doAttack();
    void finish();

    std::shared_ptr<UnitAttackControl> m_attackControl;
    std::shared_ptr<RaidAttackEffect> m_effect;
    UnitAttackMotion m_motion;
};

}  // namespace game
