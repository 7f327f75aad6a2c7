/*
 * Drives a war-tower monster through a loop of two states: it walks until a hero is in reach,
 * fights that hero, and goes back to searching once the hero is dead or gone. Targets and damage
 * both go through the current WarTowerBattle. The fighting state holds its target weakly and locks
 * it again at every step, since the hero may vanish between the start of an attack and its impact.
 */
#include "game/battle/towers/war_tower_monster_states.h"

#include "game/balance/common_header.h"
#include "game/battle/common/effect_at.h"
#include "game/battle/hero.h"
#include "game/battle/towers/tower_field.h"
#include "game/battle/towers/war_tower_battle.h"
#include "game/battle/unit_missile_view_port.h"
#include "game/ports/screen_port.h"

namespace game {

bool UnitStateWarTowerMonster::OnTargetedScreen() const {
    return ScreenPort::Current().CurrentScreen() == ScreenStage::WarTower;
}

engine::Transform* UnitStateWarTowerMonster::EffectPanel() {
    return WarTowerBattle::Current().EffectPanel();
}

void UnitStateWarTowerMonsterFindTarget::Initialize() {
    m_walk.speed = CommonHeader::WarTower().ZombieMovingSpeed.Value();
    m_walk.attackDistance = DistThres;
    if (m_parentView) {
        m_parentView->MovingMotion();
    }
    findTarget();
}

void UnitStateWarTowerMonsterFindTarget::findTarget() {
    std::shared_ptr<Unit> found = WarTowerBattle::Current().FindClosestTarget(*Parent());
    // Anything but a Hero is dropped, leaving the walk without a target.
    m_walk.target = std::dynamic_pointer_cast<Hero>(found) ? found : nullptr;
}

void UnitStateWarTowerMonsterFindTarget::Update(float delta) {
    if (const std::shared_ptr<Unit> target = m_walk.Step(
            *this, delta, [this] { findTarget(); }, [this] { return m_walk.attackDistance; })) {
        if (m_parentView) {
            m_parentView->WaitingMotion();
        }
        // This replaces the state that is still running; Unit::Update holds a reference to it
        // until the frame ends.
        Parent()->ChangeState(std::make_shared<UnitStateWarTowerMonsterFighting>(target));
    }
}

void UnitStateWarTowerMonsterFighting::Initialize() {
    m_attackSpeed = 0.0f;
    // The zero delay lets attacks follow one another, paced by the motion alone.
    m_attackControl = UnitAttackControl::Make(0.0f, [this] { doAttack(); });
    if (m_parentView) {
        m_parentView->WaitingMotion();
    }
}

void UnitStateWarTowerMonsterFighting::Update(float delta) {
    if (const std::shared_ptr<Unit> target = m_target.lock(); target && target->IsAlive) {
        m_attackControl->Update(delta);
        m_motion.Update(delta);
        return;
    }
    m_bIsFinished = true;
    Parent()->ChangeState(std::make_shared<UnitStateWarTowerMonsterFindTarget>());
}

void UnitStateWarTowerMonsterFighting::doAttack() {
    // Critical is rolled once per attack and carried to the impact, so the effect shown and the
    // damage dealt agree.
    const bool isCritical = Parent()->CriticalRate().Play();
    if (isCritical && !WarTowerBattle::Current().LowPerformance() && OnTargetedScreen()) {
        EffectAt(EffectType::CriticalHit, m_parentView.get(), {0.0f, 20.0f, 0.0f});
    }
    UnitViewPort* view = m_parentView.get();
    const bool started = m_motion.Play(
        view, BattleStage::WarTower, view ? m_attackSpeed : kHeadlessMotionTime, nullptr, isCritical, 0,
        [this, isCritical](UnitMissileViewPort* missile) { onImpact(missile, isCritical); },
        [this] { onFinish(); });
    if (!started) {
        // Without a started motion the attack is closed here, as onFinish does for one that ran.
        m_attackControl->AttackFinished();
    }
}

void UnitStateWarTowerMonsterFighting::onImpact(UnitMissileViewPort* missile, bool isCritical) {
    // Nothing flies from a zombie.
    if (missile) {
        // The missile is given back before the target is checked, so it returns even when the hero
        // has died meanwhile.
        missile->Return();
    }
    const std::shared_ptr<Unit> target = m_target.lock();
    if (!target || !target->IsAlive) {
        return;
    }
    Monster* monster = Parent();
    int64_t damage = monster->Damage();
    if (isCritical) {
        damage = monster->CriticalPower().Get(damage);
    }
    WarTowerBattle::Current().AttackTarget(damage, isCritical, target, PetAttackType::None);
}

void UnitStateWarTowerMonsterFighting::onFinish() {
    const std::shared_ptr<Unit> target = m_target.lock();
    // The waiting motion is set only while both sides live, so a fallen monster's view is left
    // alone; the attack is reported finished in either case.
    if (target && target->IsAlive && Parent()->IsAlive && m_parentView) {
        m_parentView->WaitingMotion();
    }
    m_attackControl->AttackFinished();
}

}  // namespace game
