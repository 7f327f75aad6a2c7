/*
 * Drives the units of the store-upgrade battle: a hero walks until the enemy is in reach and then
 * switches to fighting, while the enemy alternates between resting and attacking. For both sides a
 * timer calls doAttack, which plays a motion; the motion's impact lands the hit at once or fires a
 * missile that lands it later. Hits are reported to the shared battle model, which keeps the HP.
 * Each attack has to end in AttackFinished on the timer, whether its motion played through or
 * never started.
 */
#include "game/battle/storeupgrade/store_upgrade_unit_states.h"

#include "engine/core/random.h"
#include "game/balance/common_header.h"
#include "game/battle/common/battle_model.h"
#include "game/battle/common/effect_at.h"
#include "game/battle/common/pet_follow_up.h"
#include "game/battle/hero.h"
#include "game/battle/storeupgrade/store_upgrade_battle_model.h"
#include "game/battle/unit_missile_view_port.h"
#include "game/ports/battle_effect_port.h"
#include "game/ports/screen_port.h"
#include "game/ports/store_upgrade_battle_port.h"
#include "game/units/unit_model.h"

namespace game {

namespace {

constexpr float kReachBeyondRange = 80.0f;
constexpr int32_t kHeroOffsetXMin = -100;
constexpr int32_t kHeroOffsetXMax = 100;  // exclusive
constexpr int32_t kHeroOffsetYMin = 130;
constexpr int32_t kHeroOffsetYMax = 420;  // exclusive
constexpr int32_t kEnemyOffsetYMin = 30;
constexpr int32_t kEnemyOffsetYMax = 80;  // exclusive
constexpr float kEnemyMissileScale = 3.0f;

// Falls back to the unit's own position, so aiming and turning still work for a unit without a
// view.
engine::Vector3 ViewOrUnitPosition(Unit& unit) {
    const std::shared_ptr<UnitViewPort> view = unit.View();
    return view ? view->Position() : unit.Position();
}

StoreUpgradeBattleModel& Battle() {
    return BattleModel::StoreUpgrade();
}

}  // namespace

engine::Transform* UnitStateStoreUpgradeBase::EffectPanel() {
    return StoreUpgradeBattlePort::Current().EffectPanel();
}

IHeroSkillApplier& UnitStateStoreUpgradeBase::SkillApplier() {
    return Battle();
}

bool UnitStateStoreUpgradeBase::OnTargetedScreen() const {
    return ScreenPort::Current().CurrentScreen() == ScreenStage::StoreUpgradeBattle;
}

const std::vector<UnitMissileDataRow>& UnitStateStoreUpgradeBase::MissileDatas() {
    if (m_missileDatas == nullptr) {
        // The pointer refers to rows held elsewhere, so they must stay in place for as long as
        // this state lives.
        m_missileDatas = &UnitModel::Instance().GetMissileData(*Parent());
    }
    return *m_missileDatas;
}

void UnitStateStoreUpgradeBase::ShowCriticalEffect() {
    if (OnTargetedScreen()) {
        EffectAt(EffectType::CriticalHit, m_parentView.get(), {0.0f, 20.0f, 0.0f});
    }
}

// Hero: find target.

void UnitStateStoreUpgradeHeroFindTarget::Initialize() {
    Hero* hero = Parent();
    m_speed = hero->MoveSpeed();
    // An attack range of 3 gives 110 x (3 + 2) + 80 = 630 as the distance at which the hero stops
    // walking.
    m_attackDistance =
        DistThres * static_cast<float>(hero->Data().AttackRange.Value() + 2) + kReachBeyondRange;
    if (m_parentView) {
        m_parentView->MovingMotion();
    }
    m_target = Battle().Enemy();
}

void UnitStateStoreUpgradeHeroFindTarget::Update(float delta) {
    UnitStateStoreUpgradeBase::Update(delta);
    const std::shared_ptr<Unit> target = m_target.lock();
    if (!target) {
        return;
    }
    // The step is speed x delta, so the pace does not depend on the frame rate: a speed of 200
    // moves 10 units in 0.05 s.
    if (Goto(CurrentPosition(), ViewOrUnitPosition(*target), static_cast<float>(m_speed) * delta,
             m_attackDistance)) {
        Parent()->ChangeState(std::make_shared<UnitStateStoreUpgradeHeroFighting>());
    }
}

// Hero: fighting.

void UnitStateStoreUpgradeHeroFighting::Initialize() {
    // The callback holds a bare this, so the timer must not be updated once this state is gone,
    // although AttackControl() shares it out.
    m_attackControl = UnitAttackControl::Make(Parent()->AttackDelay(), [this] { doAttack(); });
    if (m_parentView) {
        m_parentView->WaitingMotion();
    }
    m_target = Battle().Enemy();
}

void UnitStateStoreUpgradeHeroFighting::Update(float delta) {
    UnitStateStoreUpgradeBase::Update(delta);
    // The timer runs before the motion, so a motion started in this frame already receives this
    // frame's delta.
    m_attackControl->Update(delta);
    m_motion.Update(delta);
}

void UnitStateStoreUpgradeHeroFighting::doAttack() {
    Hero* hero = Parent();
    // The critical roll is skipped when a skill attack is already due, so that attack shows no
    // critical flash and carries no critical flag.
    const bool isCritical = NeedSkillAttack() ? false : hero->CriticalRate().Play();
    if (isCritical) {
        ShowCriticalEffect();
    }
    // The upper bounds are exclusive: x falls in -100..99 and y in 130..419. The offset is drawn
    // once and captured, so missiles of the same attack share it.
    const engine::Vector3 offset(static_cast<float>(engine::Random::Range(kHeroOffsetXMin, kHeroOffsetXMax)),
                                 static_cast<float>(engine::Random::Range(kHeroOffsetYMin, kHeroOffsetYMax)),
                                 0.0f);
    const bool started = m_motion.Play(
        m_parentView.get(), BattleStage::StoreUpgradeBattle, hero->AttackSpeed(), &MissileDatas(), isCritical,
        0,
        [this, isCritical, offset](UnitMissileViewPort* missile) { onImpact(missile, isCritical, offset); },
        [this] { onFinish(); });
    // Without a started motion onFinish does not come, so the attack has to be closed here or the
    // timer would be left with it open.
    if (!started) {
        m_attackControl->AttackFinished();
    }
}

void UnitStateStoreUpgradeHeroFighting::onImpact(UnitMissileViewPort* missile, bool isCritical,
                                                 const engine::Vector3& offset) {
    if (!missile) {
        onHit(nullptr, isCritical);
        return;
    }
    const std::shared_ptr<Unit> target = m_target.lock();
    const std::shared_ptr<UnitViewPort> targetView = target ? target->View() : nullptr;
    // The landing runs from the missile's own frame; a unit gone by then gets no hit.
    std::weak_ptr<Unit> self = Parent()->weak_from_this();
    missile->Fire(EffectPanel(), targetView ? targetView->ViewTransform() : nullptr,
                  m_motion.Guard([this, self, missile, isCritical] {
                      const std::shared_ptr<Unit> unit = self.lock();
                      // Holding both the unit and its current state keeps them alive until onHit
                      // returns, even if the hit makes the unit change state.
                      const std::shared_ptr<UnitStateBase> held = unit ? unit->State() : nullptr;
                      if (unit) {
                          onHit(missile, isCritical);
                      }
                  }),
                  offset);
}

void UnitStateStoreUpgradeHeroFighting::onHit(UnitMissileViewPort* missile, bool isCritical) {
    const std::shared_ptr<Unit> target = m_target.lock();
    // A missile can land after the enemy has died; such a hit is dropped before it can use up a
    // skill or roll a pet.
    if (!target || !target->IsAlive) {
        return;
    }
    Hero* hero = Parent();
    int64_t damage = hero->Damage();
    // The skill is decided at the landing, not at the start of the attack. When it applies, the
    // hero's plain damage is sent without the critical power, and no pet follows.
    if (DoSkillAttackIfNeeded(missile)) {
        Battle().AttackMonster(damage, isCritical, missile, PetAttackType::None);
        return;
    }
    if (isCritical) {
        damage = hero->CriticalPower().Get(damage);
    }
    // The pet works from the damage after the critical step, so a critical that turns 100 into 150
    // passes 150 on. Its hit reaches the battle before the hero's own.
    HandlePet(damage, isCritical, missile);
    Battle().AttackMonster(damage, isCritical, missile, PetAttackType::None);
}

void UnitStateStoreUpgradeHeroFighting::onFinish() {
    m_attackControl->AttackFinished();
    // A hero that died during the attack keeps its figure as it is instead of being put back into
    // the waiting motion.
    if (Parent()->IsAlive && m_parentView) {
        m_parentView->WaitingMotion();
    }
}

void UnitStateStoreUpgradeHeroFighting::HandlePet(int64_t originDamage, bool wasCritical,
                                                  UnitMissileViewPort* guide) {
    Hero* hero = Parent();
    if (!hero->IsAlive) {
        return;
    }
    const std::optional<PetFollowUp> pet = RollPetFollowUp(*hero, originDamage);
    if (!pet) {
        return;
    }
    const int64_t petDamage = pet->Damage();
    BattleEffectPort::Current().ShowPetEffect(m_parentView.get(), {0.0f, 50.0f, 0.0f}, EffectPanel(),
                                              pet->kind);
    // The critical flag is only passed along here; the damage is not multiplied again, since
    // originDamage already includes the critical power.
    Battle().AttackMonster(petDamage, wasCritical, guide, pet->kind);
}

// Enemy.

void UnitStateStoreUpgradeEnemy::Initialize() {
    Hero* hero = Parent();
    m_attackControl = UnitAttackControl::Make(hero->AttackDelay(), [this] { doAttack(); });
    if (m_parentView) {
        m_parentView->WaitingMotion();
    }
    // With no view, or a view that is not a hero figure, the cast gives null and the switch is
    // skipped.
    if (auto* figure = dynamic_cast<HeroUnitViewPort*>(m_parentView.get())) {
        figure->UseImpactEffect(false);
    }
    m_attackSpeed = hero->AttackSpeed();
    // With a factor of 3, an attack speed of 1.2 gives a rest of 3.6 s.
    m_attackDelay = CommonHeader::StoreUpgrade().EnemyAttackSpeed * m_attackSpeed;
    m_attackDelayTiming = 0.0f;
    // Starting with the flag set makes the enemy rest before its first attack as well.
    m_bNeedWaitDelay = true;
}

void UnitStateStoreUpgradeEnemy::Update(float delta) {
    // The motion is advanced ahead of the early return below, so it keeps running during a rest.
    // If it finishes here, the rest begins counting with this same delta.
    m_motion.Update(delta);
    if (m_bNeedWaitDelay) {
        m_attackDelayTiming += delta;
        if (m_attackDelayTiming < m_attackDelay) {
            return;
        }
        m_bNeedWaitDelay = false;
        // Time beyond the rest is not carried over. With a rest of 3.6 s, reaching 3.64 s clears
        // the count, and the attack timer receives just this frame's delta.
        m_attackDelayTiming = 0.0f;
    }
    m_attackControl->Update(delta);
}

void UnitStateStoreUpgradeEnemy::doAttack() {
    Hero* enemy = Parent();
    const bool isCritical = enemy->CriticalRate().Play();
    if (isCritical) {
        ShowCriticalEffect();
    }
    const engine::Vector3 offset(
        0.0f, static_cast<float>(engine::Random::Range(kEnemyOffsetYMin, kEnemyOffsetYMax)), 0.0f);
    // The target is fixed when the attack starts, so the turn and the later hit concern the same
    // hero. The call also moves the rotation on, even if the motion then fails to start.
    Hero* chosen = Battle().GetAndChangeTargetedHero();
    std::weak_ptr<Unit> target;
    if (chosen != nullptr) {
        target = chosen->weak_from_this();
        if (m_parentView) {
            // The side is the sign of the hero's x alone: -50 turns the enemy left, 0 and 50 turn
            // it right.
            m_parentView->SetDirection(ViewOrUnitPosition(*chosen).x < 0.0f ? UnitDirection::Left
                                                                            : UnitDirection::Right);
        }
    }
    const bool started = m_motion.Play(
        m_parentView.get(), BattleStage::StoreUpgradeBattle, m_attackSpeed, &MissileDatas(), isCritical, 0,
        [this, isCritical, offset, target](UnitMissileViewPort* missile) {
            onImpact(missile, isCritical, offset, target);
        },
        [this] { onFinish(); });
    if (!started) {
        m_attackControl->AttackFinished();
    }
}

void UnitStateStoreUpgradeEnemy::onImpact(UnitMissileViewPort* missile, bool isCritical,
                                          const engine::Vector3& offset, const std::weak_ptr<Unit>& target) {
    // The motion can reach its impact after the battle has ended; the missile is then handed back
    // unfired and no hero is hit.
    if (!Battle().IsPlaying()) {
        if (missile) {
            missile->Return();
        }
        return;
    }
    if (!missile) {
        onHit(isCritical, target);
        return;
    }
    missile->SetScale(kEnemyMissileScale);
    const std::shared_ptr<Unit> aimed = target.lock();
    const std::shared_ptr<UnitViewPort> targetView = aimed ? aimed->View() : nullptr;
    std::weak_ptr<Unit> self = Parent()->weak_from_this();
    missile->Fire(EffectPanel(), targetView ? targetView->ViewTransform() : nullptr,
                  m_motion.Guard([this, self, isCritical, target] {
                      const std::shared_ptr<Unit> unit = self.lock();
                      const std::shared_ptr<UnitStateBase> held = unit ? unit->State() : nullptr;
                      if (unit) {
                          onHit(isCritical, target);
                      }
                  }),
                  offset);
}

void UnitStateStoreUpgradeEnemy::onHit(bool isCritical, const std::weak_ptr<Unit>& target) {
    const std::shared_ptr<Unit> aimed = target.lock();
    // Only a target known to be dead cancels the hit. If the hero object itself is gone,
    // AttackHero receives null and the blow falls on the first alive hero.
    if (aimed && !aimed->IsAlive) {
        return;
    }
    Hero* enemy = Parent();
    int64_t damage = enemy->Damage();
    if (isCritical) {
        damage = enemy->CriticalPower().Get(damage);
    }
    Battle().AttackHero(damage, isCritical, dynamic_cast<Hero*>(aimed.get()));
}

void UnitStateStoreUpgradeEnemy::onFinish() {
    m_attackControl->AttackFinished();
    if (Parent()->IsAlive && m_parentView) {
        m_parentView->WaitingMotion();
    }
    // The rest is counted from the end of the attack, so the motion's own length is not part of
    // it. An attack whose motion never started does not come through here and adds no rest.
    m_bNeedWaitDelay = true;
}

}  // namespace game
