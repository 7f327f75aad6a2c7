#pragma once
// The unit states of the three towers: one find-target state that walks the unit to the closest
// living opponent and one fighting state that attacks that opponent with the attack timer,
// missiles, critical hits and the pet until it dies, and then looks again; both templates over the
// mode's base, whose TowerStateRules (kRules) say where the modes differ.
//
// In the challenge and the hard tower both sides are heroes running the same states, told apart
// by the side flag IsEnemy; from floor index 199 on both sides attack more slowly and hit harder:
// motion time and damage grow by 2 x (floor - 199) / 1000. The modes have separate bases: only the
// challenge tower's carries the mark UnitStateTower, which the hero reads to leave an enemy copy's
// runes and items out. The war tower's states are in war_tower_unit_states.h.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "framework/values/sec_value_ratio.h"
#include "game/battle/common/unit_attack_control.h"
#include "game/battle/common/unit_attack_motion.h"
#include "game/battle/common/unit_state_hero_skill_base.h"
#include "game/battle/towers/tower_battle.h"
#include "game/battle/towers/tower_rules.h"
#include "game/battle/towers/tower_target_walk.h"
#include "game/battle/unit_state_marks.h"

namespace game {

struct UnitMissileDataRow;

// What every tower mode's base holds: the unit's missile rows.
class TowerHeroState : public UnitStateHeroSkillBase {
public:
    static constexpr float DistThres = 110.0f;

    // The unit's missile rows, fetched once.
    const std::vector<UnitMissileDataRow>& MissileDatas();
    // The largest absolute OffsetX of the rows (0 is asked again each time).
    float MaxMissileOffsetX();

private:
    TowerMissileRows m_missiles;
};

// What the challenge and the hard tower's bases share: the battle they report to and the side.
class TowerStateCommon : public TowerHeroState {
public:
    static constexpr TowerStateRules kRules{.screen = ScreenStage::ChallengeTower,
                                            .motionStage = BattleStage::ChallengeTower,
                                            .landingOffsetEnd = 120,
                                            .floorRules = true,
                                            .keepsDistance = true,
                                            .scaledReach = false,
                                            .damageAtImpact = false,
                                            .petEffectAlways = false};

    virtual ITowerBattle& Battle() const = 0;
    virtual bool EnemySide() const = 0;

    engine::Transform* EffectPanel() override { return Battle().EffectPanel(); }
    IHeroSkillApplier& SkillApplier() override { return Battle(); }
    // The tower battle's screen (the hard tower shares it).
    bool OnTargetedScreen() const override;
    // The closest living opponent of the side; none when there is none.
    std::shared_ptr<Unit> FindOpponent(bool isEnemy);
};

// The challenge tower's base.
class UnitStateChallengeTower : public TowerStateCommon, public UnitStateTower {
public:
    explicit UnitStateChallengeTower(bool isEnemy) { IsEnemy = isEnemy; }
    ITowerBattle& Battle() const override;
    bool EnemySide() const override { return IsEnemy; }
};

// The hard tower's base: not a challenge-tower state.
class UnitStateHardTower : public TowerStateCommon {
public:
    explicit UnitStateHardTower(bool isEnemy) : IsEnemy(isEnemy) {}
    ITowerBattle& Battle() const override;
    bool EnemySide() const override { return IsEnemy; }

    bool IsEnemy = false;
};

// Walks toward the closest opponent; on arrival fights it.
template <typename ModeBase>
class TowerFindTargetState : public TowerSearchState<ModeBase> {
public:
    explicit TowerFindTargetState(bool isEnemy = false) : TowerSearchState<ModeBase>(isEnemy) {}
    void Initialize() override;
    void Update(float delta) override;

private:
    void findTarget();
};

// Attacks one opponent until it dies.
template <typename ModeBase>
class TowerFightingState : public ModeBase {
public:
    explicit TowerFightingState(std::shared_ptr<Unit> target, bool isEnemy = false);
    UnitStates Type() const override { return UnitStates::Fighting; }
    void Initialize() override;
    void Update(float delta) override;

    std::shared_ptr<Unit> Target() const { return m_target.lock(); }
    float AttackSpeed() const { return m_attackSpeed; }
    const framework::SecValueRatio& DamageManip() const { return m_damageManip; }
    bool IsBackMoving() const { return m_bIsBackMoving; }
    const std::shared_ptr<UnitAttackControl>& AttackControl() const { return m_attackControl; }

private:
    // Keeps the unit at missile distance; true when it may attack this frame.
    bool checkTargetDistance(Unit& target, float delta);
    void doAttack();
    void onImpact(UnitMissileViewPort* missile, bool isCritical, const engine::Vector3& offset);
    // A hit on the target while it lives: the damage fixed at impact, or else reckoned now.
    void onHit(bool isCritical, std::optional<int64_t> fixedDamage);
    // The hero's damage with the floor's ratio, the phase and the critical power as the mode has them.
    int64_t hitDamage(bool isCritical);
    void onFinish();
    void HandlePet(int64_t originDamage, const std::shared_ptr<Unit>& target);

    // Held weakly: two units fighting each other would otherwise keep each other for ever.
    std::weak_ptr<Unit> m_target;
    std::shared_ptr<UnitAttackControl> m_attackControl;
    float m_speed = 0.0f;
    bool m_bIsBackMoving = false;
    float m_attackDistance = 0.0f;
    float m_attackSpeed = 0.0f;
    bool m_bIsFinished = false;
    framework::SecValueRatio m_damageManip = framework::SecValueRatio::Identity();
    UnitAttackMotion m_motion;
};

extern template class TowerFindTargetState<UnitStateChallengeTower>;
extern template class TowerFightingState<UnitStateChallengeTower>;
extern template class TowerFindTargetState<UnitStateHardTower>;
extern template class TowerFightingState<UnitStateHardTower>;

using UnitStateTowerFindTarget = TowerFindTargetState<UnitStateChallengeTower>;
using UnitStateTowerFighting = TowerFightingState<UnitStateChallengeTower>;
using UnitStateHardTowerFindTarget = TowerFindTargetState<UnitStateHardTower>;
using UnitStateHardTowerFighting = TowerFightingState<UnitStateHardTower>;

}  // namespace game
