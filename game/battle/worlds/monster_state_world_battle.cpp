/*
 * Runs a monster's side of a world map battle: it waits out a random first delay, then swings on a
 * timer and deals damage when the swing lands. Update drives the boss clock, the attack control
 * and the motion; the control calls doAttack, the motion calls impact, and the motion's end frees
 * the control for the next swing. Damage goes to the battle that Battle() picks from the map.
 */
#include "game/battle/worlds/monster_state_world_battle.h"

#include "engine/core/random.h"
#include "game/battle/common/effect_at.h"
#include "game/battle/common/pet_attack_type.h"
#include "game/battle/hero.h"
#include "game/battle/worlds/second_world_battle_model.h"
#include "game/battle/worlds/world_battle_model.h"
#include "game/ports/screen_port.h"
#include "game/units/hero_types.h"

namespace game {

WorldBattleCore& MonsterStateWorldBattle::Battle() const {
    if (m_map == WorldMap::First) {
        return BattleModel::World();
    }
    return BattleModel::SecondWorld();
}

bool MonsterStateWorldBattle::OnTargetedScreen() const {
    return ScreenPort::Current().CurrentScreen() == ScreenStage::WorldBattle;
}

void MonsterStateWorldBattle::SetBoss() {
    // Initialize leaves both boss fields alone, so the mark holds whichever of the two runs first.
    m_bossSkillTime = 1.0f;
    m_bIsBoss = true;
}

void MonsterStateWorldBattle::Initialize() {
    AttackDistance = DistThres * 0.3f * 2.0f;
    m_attackSpeed = Parent()->Data->AttackSpeed;
    m_attackControl = UnitAttackControl::Make(0.0f, [this] { doAttack(); });
    m_initialDelay = engine::Random::Range(0.0f, 1.0f);
    if (m_parentView) {
        m_parentView->WaitingMotion();
    }
}

void MonsterStateWorldBattle::Return() {
    // The motion's callbacks capture this state, so the motion is cut before the base's Return
    // runs.
    m_motion.Cut();
    UnitState<Monster>::Return();
}

void MonsterStateWorldBattle::Update(float delta) {
    if (m_bIsBoss) {
        // The boss clock runs ahead of the initial delay and is not held up by it.
        m_bossSkillTime -= delta;
        if (m_bossSkillTime <= 0.0f) {
            BattleModel::SecondWorld().MonsterBossSkill();
            m_bossSkillTime = BossSkillWaitTime;
        }
    }
    if (m_initialDelay > 0.0f) {
        m_initialDelay -= delta;
        return;
    }
    m_attackControl->Update(delta);
    m_motion.Update(delta);
}

void MonsterStateWorldBattle::doAttack() {
    const bool critical = Parent()->CriticalRate().Play();
    const bool started = m_motion.Play(
        m_parentView.get(), BattleStage::WorldBattle, m_attackSpeed, nullptr, critical, 0,
        [this, critical](UnitMissileViewPort* /*missile*/) { impact(critical); },
        [this] {
            if (m_parentView) {
                m_parentView->WaitingMotion();
            }
            m_attackControl->AttackFinished();
        });
    if (!started) {
        // Without a started swing the control is freed here, as the end callback does after a real
        // one.
        m_attackControl->AttackFinished();
    }
}

void MonsterStateWorldBattle::impact(bool critical) {
    // The hero is drawn when the blow lands, not when the swing starts, so one who died in between
    // is not chosen.
    const std::shared_ptr<Hero> target = Battle().FindClosestTarget(*this);
    m_target = target;
    if (!target || !target->IsAlive) {
        return;
    }
    Monster* monster = Parent();
    int64_t damage = monster->Damage();
    if (critical) {
        damage = monster->CriticalPower().Get(damage);
    }
    if (OnTargetedScreen()) {
        const std::shared_ptr<UnitViewPort> view = target->View();
        const float rise = target->Data().Type == CaptainTypeValue ? 30.0f : 20.0f;
        EffectAt(EffectType::MonsterHit, view.get(), {0.0f, rise, 0.0f});
    }
    Battle().AttackTarget(damage, critical, *target, PetAttackType::None);
}

}  // namespace game
