/*
 * Runs a tower unit through a loop of two states. The find-target state walks to the closest
 * opponent and hands it to a new fighting state, which attacks until that opponent is dead or gone
 * and then makes a new find-target state. Within a fight, the attack timer calls doAttack, whose
 * motion leads to onImpact, then onHit, then HandlePet, while onFinish closes the attack. Damage
 * is dealt through the mode's battle, and the mode's kRules switch the steps that differ between
 * the towers.
 */
#include "game/battle/towers/tower_unit_states.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "game/battle/common/battle_model.h"
#include "game/battle/common/effect_at.h"
#include "game/battle/hero.h"
#include "game/battle/towers/challenge_tower_battle_model.h"
#include "game/battle/towers/hard_tower_battle_model.h"
#include "game/battle/towers/tower_field.h"
#include "game/battle/towers/tower_rules.h"
#include "game/battle/towers/war_tower_unit_states.h"
#include "game/battle/unit_missile_view_port.h"
#include "game/ports/battle_effect_port.h"
#include "game/ports/screen_port.h"
#include "game/units/captain_model.h"

namespace game {

namespace {

constexpr int32_t kCaptainType = 100;
constexpr float kBackAwayFactor = 1.5f;
// Twice the back-away factor, so a unit that has just arrived normally stands clear of the range
// in which it would retreat. With a largest missile offset of 80, walking may stop at 240 while
// backing away starts under 120.
constexpr float kArrivalFactor = 3.0f;
constexpr float kBackAwayThreshold = 0.1f;
// Horizontal distance under which a mode that fixes damage at impact drops the missile and hits at
// once.
constexpr float kCloseRange = 100.0f;
constexpr int32_t kLandingOffsetMin = 30;

}  // namespace

const std::vector<UnitMissileDataRow>& TowerHeroState::MissileDatas() {
    return m_missiles.Rows(*Parent());
}

float TowerHeroState::MaxMissileOffsetX() {
    return m_missiles.MaxOffsetX(*Parent());
}

bool TowerStateCommon::OnTargetedScreen() const {
    return ScreenPort::Current().CurrentScreen() == kRules.screen;
}

// The side flag is passed on to the battle, so the same call serves heroes of both sides.
std::shared_ptr<Unit> TowerStateCommon::FindOpponent(bool isEnemy) {
    return Battle().FindClosestTarget(*Parent(), isEnemy);
}

ITowerBattle& UnitStateChallengeTower::Battle() const {
    return BattleModel::Tower();
}

ITowerBattle& UnitStateHardTower::Battle() const {
    return BattleModel::HardTower();
}

// Find target.

template <typename ModeBase>
void TowerFindTargetState<ModeBase>::Initialize() {
    Hero* hero = this->Parent();
    // A reference into the walk data: the captain's bonus below rewrites the very speed that Step
    // uses.
    int32_t& speed = this->m_walk.speed;
    speed = hero->MoveSpeed();
    // The captain's speed gets an extra bonus: 200 with a ratio of 0.1 becomes 220, cut back to a
    // whole number.
    if (hero->Type() == kCaptainType) {
        speed = static_cast<int32_t>(CaptainModel::GetCaptainMoveSpeedIncrease().GetAndAdd(int64_t{speed}));
    }
    // Reach counts two steps more than the hero's range: a range of 3 gives 110 x (3 + 2) = 550.
    this->m_walk.attackDistance =
        TowerHeroState::DistThres * static_cast<float>(hero->Data().AttackRange.Value() + 2);
    if constexpr (ModeBase::kRules.scaledReach) {
        // Units are drawn smaller when many stand on the field; their reach shrinks with them.
        this->m_walk.attackDistance *= this->m_parentView ? this->m_parentView->LocalScale().x : 1.0f;
    }
    if (this->m_parentView) {
        this->m_parentView->MovingMotion();
    }
    findTarget();
}

// May leave the target empty when no opponent is found. Step then returns nothing and calls this
// again on the next frame, so the unit stands still until an opponent turns up.
template <typename ModeBase>
void TowerFindTargetState<ModeBase>::findTarget() {
    this->m_walk.target = this->FindOpponent(this->IsEnemy);
}

template <typename ModeBase>
void TowerFindTargetState<ModeBase>::Update(float delta) {
    ModeBase::Update(delta);
    // The reach is worked out each frame as the larger of the attack distance and three missile
    // offsets. With 550 and an offset of 200 the unit stops at 600, far enough for its missiles to
    // start in front of the target.
    const std::shared_ptr<Unit> target = this->m_walk.Step(
        *this, delta, [this] { findTarget(); },
        [this] { return std::max(this->m_walk.attackDistance, kArrivalFactor * this->MaxMissileOffsetX()); });
    if (target) {
        if (ModeBase::kRules.scaledReach && this->m_parentView) {
            this->m_parentView->WaitingMotion();
        }
        // Kept as the last step, so nothing here touches this state after the unit has been given
        // its next one.
        this->Parent()->ChangeState(std::make_shared<TowerFightingState<ModeBase>>(target, this->IsEnemy));
    }
}

// Fighting.

template <typename ModeBase>
TowerFightingState<ModeBase>::TowerFightingState(std::shared_ptr<Unit> target, bool isEnemy)
    : ModeBase(isEnemy), m_target(std::move(target)) {}

template <typename ModeBase>
void TowerFightingState<ModeBase>::Initialize() {
    Hero* hero = this->Parent();
    // Floor values are read once, on entering the state, and hold for the whole fight with this
    // target.
    if constexpr (ModeBase::kRules.floorRules) {
        const int32_t floor = this->Battle().CurrentFloor();
        m_attackSpeed = tower_rules::FloorAttackSpeed(floor, hero->AttackSpeed());
        m_damageManip = tower_rules::FloorDamageManip(floor);
    } else {
        // The row's own attack speed: no rune effect and no floor rule.
        m_attackSpeed = hero->Data().AttackSpeed;
    }
    // The timer calls back into this state. It advances only from Update, so no new attack begins
    // while the unit is backing away.
    m_attackControl = UnitAttackControl::Make(hero->AttackDelay(), [this] { doAttack(); });
    if (this->m_parentView) {
        this->m_parentView->WaitingMotion();
    }
    if constexpr (ModeBase::kRules.keepsDistance) {
        m_speed = static_cast<float>(hero->MoveSpeed());
        m_bIsBackMoving = false;
        m_attackDistance = TowerHeroState::DistThres * static_cast<float>(hero->Data().AttackRange.Value());
    }
}

template <typename ModeBase>
void TowerFightingState<ModeBase>::Update(float delta) {
    ModeBase::Update(delta);
    if (const std::shared_ptr<Unit> target = m_target.lock(); target && target->IsAlive) {
        // The distance check runs just in modes that keep distance, since Initialize sets the
        // speed it needs for those alone.
        if (!ModeBase::kRules.keepsDistance || checkTargetDistance(*target, delta)) {
            m_attackControl->Update(delta);
        }
        // Advanced even while the unit backs away, so an attack already under way can still play
        // out.
        m_motion.Update(delta);
        return;
    }
    // Set before the change of state, so that an onFinish arriving late does not put the waiting
    // motion over the walk.
    m_bIsFinished = true;
    this->Parent()->ChangeState(std::make_shared<TowerFindTargetState<ModeBase>>(this->IsEnemy));
}

// Compares the horizontal gap with 1.5 missile offsets. With an offset of 80 the limit is 120: a
// unit at x 500 facing a target at 560 is too close and heads for 380. An offset of 0 gives a
// limit of 0, so the unit may attack at any distance.
template <typename ModeBase>
bool TowerFightingState<ModeBase>::checkTargetDistance(Unit& targetUnit, float delta) {
    const engine::Vector3 self = this->CurrentPosition();
    const engine::Vector3 target = tower_field::PositionOf(targetUnit);
    const float dx = target.x - self.x;
    const float gap = kBackAwayFactor * this->MaxMissileOffsetX();
    if (std::fabs(dx) < gap) {
        if (this->m_parentView) {
            this->m_parentView->MovingMotion();
        }
        // The goal is set anew from the unit's own position each frame, so the retreat lasts until
        // the gap is wide enough. Two units at the same x both take the left branch.
        const engine::Vector3 away(dx < 0.0f ? self.x + gap : self.x - gap, self.y, self.z);
        this->Goto(self, away, m_speed * delta, kBackAwayThreshold);
        m_bIsBackMoving = true;
        return false;
    }
    // Runs once after a retreat: the unit stops and turns back to the target before it attacks
    // again.
    if (m_bIsBackMoving) {
        if (this->m_parentView) {
            this->m_parentView->WaitingMotion();
        }
        this->SetDirection(target);
        m_bIsBackMoving = false;
    }
    return true;
}

template <typename ModeBase>
void TowerFightingState<ModeBase>::doAttack() {
    Hero* hero = this->Parent();
    // Rolled once per attack and captured by value with the landing offset, so the effect, the
    // impact and the damage agree on it.
    const bool isCritical = hero->CriticalRate().Play();
    if (isCritical && !this->Battle().LowPerformance() && this->OnTargetedScreen()) {
        EffectAt(EffectType::CriticalHit, this->m_parentView.get(), {0.0f, 20.0f, 0.0f});
    }
    const engine::Vector3 offset(
        0.0f, static_cast<float>(engine::Random::Range(kLandingOffsetMin, ModeBase::kRules.landingOffsetEnd)),
        0.0f);
    const bool started = m_motion.Play(
        this->m_parentView.get(), ModeBase::kRules.motionStage, m_attackSpeed, &this->MissileDatas(),
        isCritical, 0,
        [this, isCritical, offset](UnitMissileViewPort* missile) { onImpact(missile, isCritical, offset); },
        [this] { onFinish(); });
    // An attack that did not start is closed here, because otherwise only onFinish tells the timer
    // that it is over.
    if (!started) {
        m_attackControl->AttackFinished();
    }
}

template <typename ModeBase>
void TowerFightingState<ModeBase>::onImpact(UnitMissileViewPort* missile, bool isCritical,
                                            const engine::Vector3& offset) {
    const std::shared_ptr<Unit> target = m_target.lock();
    // Tests only whether the unit still exists; one that is dead but still held passes, and onHit
    // turns it away.
    if (!target) {
        if (missile) {
            missile->Return();
        }
        return;
    }
    // A waiting skill attack this battle has no use for leaves the hit an ordinary one.
    if (this->DoSkillAttackIfNeeded(missile)) {
        return;
    }
    std::optional<int64_t> fixedDamage;
    if constexpr (ModeBase::kRules.damageAtImpact) {
        // Fixed before the missile flies, so changes to the hero's stats during the flight do not
        // alter this hit.
        fixedDamage = hitDamage(isCritical);
        const float gap = std::fabs(this->CurrentPosition().x - tower_field::PositionOf(*target).x);
        if (missile && gap < kCloseRange) {
            missile->Return();
            missile = nullptr;
        }
    }
    // Reached without a missile either because the attack has none or because the close-range case
    // gave it back.
    if (!missile) {
        onHit(isCritical, fixedDamage);
        return;
    }
    const std::shared_ptr<UnitViewPort> targetView = target->View();
    // The landing runs from the missile's own frame: the unit and this state are held until it is
    // done, and a unit gone by then gets no hit.
    std::weak_ptr<Unit> self = this->Parent()->weak_from_this();
    missile->Fire(this->EffectPanel(), targetView ? targetView->ViewTransform() : nullptr,
                  m_motion.Guard([this, self, isCritical, fixedDamage] {
                      const std::shared_ptr<Unit> unit = self.lock();
                      const std::shared_ptr<UnitStateBase> held = unit ? unit->State() : nullptr;
                      if (unit) {
                          onHit(isCritical, fixedDamage);
                      }
                  }),
                  offset);
}

// Applies the floor bonus first, then the phase, then the critical power, each on the result of
// the one before. A damage of 1000 with a floor bonus of 0.1 gives 1100, a phase of 1.5 makes it
// 1650, and a critical power of 2 makes it 3300.
template <typename ModeBase>
int64_t TowerFightingState<ModeBase>::hitDamage(bool isCritical) {
    Hero* hero = this->Parent();
    int64_t damage = hero->Damage();
    if constexpr (ModeBase::kRules.floorRules) {
        damage = m_damageManip.GetAndAdd(damage);
        if (const std::optional<framework::SecValueRatio>& phase = this->Battle().CurrentPhaseEffect()) {
            damage = phase->Get(damage);
        }
    }
    if (isCritical) {
        damage = hero->CriticalPower().Get(damage);
    }
    return damage;
}

template <typename ModeBase>
void TowerFightingState<ModeBase>::onHit(bool isCritical, std::optional<int64_t> fixedDamage) {
    const std::shared_ptr<Unit> target = m_target.lock();
    // Checked again because the target may have died while the missile was in flight.
    if (!target || !target->IsAlive) {
        return;
    }
    const int64_t damage = fixedDamage ? *fixedDamage : hitDamage(isCritical);
    this->Battle().AttackTarget(damage, isCritical, target, PetAttackType::None);
    // The pet works from the finished damage, critical power included.
    HandlePet(damage, target);
}

template <typename ModeBase>
void TowerFightingState<ModeBase>::onFinish() {
    m_attackControl->AttackFinished();
    if (!m_bIsFinished && this->Parent()->IsAlive && this->m_parentView) {
        this->m_parentView->WaitingMotion();
    }
}

template <typename ModeBase>
void TowerFightingState<ModeBase>::HandlePet(int64_t originDamage, const std::shared_ptr<Unit>& target) {
    Hero* hero = this->Parent();
    // The hit just dealt may have killed the target, in which case the pet does not roll.
    if (!hero->IsAlive || !target || !target->IsAlive) {
        return;
    }
    const std::optional<tower_rules::PetHit> pet = tower_rules::RollPet(*hero, originDamage);
    if (!pet) {
        return;
    }
    auto& battle = this->Battle();
    if (ModeBase::kRules.petEffectAlways || !battle.LowPerformance()) {
        BattleEffectPort::Current().ShowPetEffect(this->m_parentView.get(), {0.0f, 50.0f, 0.0f},
                                                  this->EffectPanel(), pet->kind);
    }
    // Sent as a separate, non-critical hit under the pet's own kind. It calls the battle directly
    // and not onHit, so a pet hit cannot set off another.
    battle.AttackTarget(pet->damage, false, target, pet->kind);
}

// The member bodies are defined here and not in the header, so a mode needs its pair of
// instantiations in this list or its states fail to link.
template class TowerFindTargetState<UnitStateChallengeTower>;
template class TowerFightingState<UnitStateChallengeTower>;
template class TowerFindTargetState<UnitStateHardTower>;
template class TowerFightingState<UnitStateHardTower>;
template class TowerFindTargetState<UnitStateWarTower>;
template class TowerFightingState<UnitStateWarTower>;

}  // namespace game
