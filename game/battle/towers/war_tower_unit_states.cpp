#include "game/battle/towers/war_tower_unit_states.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "game/battle/common/effect_at.h"
#include "game/battle/hero.h"
#include "game/battle/monster.h"
#include "game/battle/towers/tower_field.h"
#include "game/battle/unit_missile_view.h"
#include "game/ports/battle_effect_port.h"
#include "game/ports/screen_port.h"
#include "game/units/captain_model.h"

namespace game {

namespace {

constexpr int32_t kCaptainType = 100;
constexpr float kArrivalFactor = 3.0f;
constexpr float kCloseRange = 100.0f;
constexpr int32_t kLandingOffsetMin = 30;
constexpr int32_t kLandingOffsetMax = 60;  // exclusive

}  // namespace

bool UnitStateWarTower::OnTargetedScreen() const {
    return ScreenPort::Current().CurrentScreen() == ScreenStage::WarTower;
}

const std::vector<UnitMissileDataRow>& UnitStateWarTower::MissileDatas() {
    return m_missiles.Rows(*Parent());
}

float UnitStateWarTower::MaxMissileOffsetX() {
    return m_missiles.MaxOffsetX(*Parent());
}

void UnitStateWarTowerFindTarget::Initialize() {
    Hero* hero = Parent();
    m_speed = hero->MoveSpeed();
    if (hero->Type() == kCaptainType) {
        m_speed =
            static_cast<int32_t>(CaptainModel::GetCaptainMoveSpeedIncrease().GetAndAdd(int64_t{m_speed}));
    }
    // Units are drawn smaller when many stand on the field; their reach shrinks with them.
    const float scale = m_parentView ? m_parentView->LocalScale().x : 1.0f;
    m_attackDistance = DistThres * static_cast<float>(hero->Data().AttackRange.Value() + 2) * scale;
    if (m_parentView) {
        m_parentView->MovingMotion();
    }
    findTarget();
}

void UnitStateWarTowerFindTarget::findTarget() {
    std::shared_ptr<Unit> found = WarTowerBattle::Current().FindClosestTarget(*Parent());
    m_target = std::dynamic_pointer_cast<Monster>(found) ? found : nullptr;
}

void UnitStateWarTowerFindTarget::Update(float delta) {
    UnitStateWarTower::Update(delta);
    std::shared_ptr<Unit> target = m_target.lock();
    if (!target || !target->IsAlive) {
        findTarget();
        target = m_target.lock();
        if (!target) {
            return;
        }
    }
    const float threshold = std::max(m_attackDistance, kArrivalFactor * MaxMissileOffsetX());
    if (Goto(CurrentPosition(), tower_field::PositionOf(*target), static_cast<float>(m_speed) * delta,
             threshold)) {
        if (m_parentView) {
            m_parentView->WaitingMotion();
        }
        Parent()->ChangeState(std::make_shared<UnitStateWarTowerFighting>(target));
    }
}

void UnitStateWarTowerFighting::Initialize() {
    Hero* hero = Parent();
    // The row's own attack speed: no rune effect and no floor rule in the war tower.
    m_attackSpeed = hero->Data().AttackSpeed;
    m_attackControl = UnitAttackControl::Make(hero->AttackDelay(), [this] { doAttack(); });
    if (m_parentView) {
        m_parentView->WaitingMotion();
    }
}

void UnitStateWarTowerFighting::Update(float delta) {
    UnitStateWarTower::Update(delta);
    if (const std::shared_ptr<Unit> target = m_target.lock(); target && target->IsAlive) {
        m_attackControl->Update(delta);
        m_motion.Update(delta);
        return;
    }
    m_bIsFinished = true;
    Parent()->ChangeState(std::make_shared<UnitStateWarTowerFindTarget>());
}

void UnitStateWarTowerFighting::doAttack() {
    Hero* hero = Parent();
    const bool isCritical = hero->CriticalRate().Play();
    if (isCritical && !WarTowerBattle::Current().LowPerformance() && OnTargetedScreen()) {
        EffectAt(EffectType::CriticalHit, m_parentView.get(), {0.0f, 20.0f, 0.0f});
    }
    const engine::Vector3 offset(
        0.0f, static_cast<float>(engine::Random::Range(kLandingOffsetMin, kLandingOffsetMax)), 0.0f);
    const bool started = m_motion.Play(
        m_parentView.get(), BattleStage::WarTower, m_attackSpeed, &MissileDatas(), isCritical, 0,
        [this, isCritical, offset](UnitMissileView* missile) { onImpact(missile, isCritical, offset); },
        [this] { onFinish(); });
    if (!started) {
        m_attackControl->AttackFinished();
    }
}

void UnitStateWarTowerFighting::onImpact(UnitMissileView* missile, bool isCritical,
                                         const engine::Vector3& offset) {
    const std::shared_ptr<Unit> target = m_target.lock();
    if (!target) {
        if (missile) {
            missile->Return();
        }
        return;
    }
    // A waiting skill attack this battle has no use for leaves the hit an ordinary one.
    if (DoSkillAttackIfNeeded(missile)) {
        return;
    }
    Hero* hero = Parent();
    int64_t damage = hero->Damage();
    if (isCritical) {
        damage = hero->CriticalPower().Get(damage);
    }
    const float gap = std::fabs(CurrentPosition().x - tower_field::PositionOf(*target).x);
    if (!missile || gap < kCloseRange) {
        if (missile) {
            missile->Return();
        }
        hit(damage, isCritical);
        return;
    }
    const std::shared_ptr<UnitView> targetView = target->View();
    std::weak_ptr<Unit> self = Parent()->weak_from_this();
    missile->Fire(EffectPanel(), targetView ? targetView->ViewTransform() : nullptr,
                  m_motion.Guard([this, self, damage, isCritical] {
                      const std::shared_ptr<Unit> unit = self.lock();
                      const std::shared_ptr<UnitStateBase> held = unit ? unit->State() : nullptr;
                      if (unit) {
                          hit(damage, isCritical);
                      }
                  }),
                  offset);
}

void UnitStateWarTowerFighting::hit(int64_t damage, bool isCritical) {
    const std::shared_ptr<Unit> target = m_target.lock();
    if (!target || !target->IsAlive) {
        return;
    }
    WarTowerBattle::Current().AttackTarget(damage, isCritical, target, PetAttackType::None);
    HandlePet(damage, target);
}

void UnitStateWarTowerFighting::onFinish() {
    m_attackControl->AttackFinished();
    if (!m_bIsFinished && Parent()->IsAlive && m_parentView) {
        m_parentView->WaitingMotion();
    }
}

void UnitStateWarTowerFighting::HandlePet(int64_t originDamage, const std::shared_ptr<Unit>& target) {
    Hero* hero = Parent();
    if (!hero->IsAlive || !target || !target->IsAlive) {
        return;
    }
    const std::optional<tower_rules::PetHit> pet = tower_rules::RollPet(*hero, originDamage);
    if (!pet) {
        return;
    }
    BattleEffectPort::Current().ShowPetEffect(m_parentView.get(), {0.0f, 50.0f, 0.0f}, EffectPanel(),
                                              pet->kind);
    WarTowerBattle::Current().AttackTarget(pet->damage, false, target, pet->kind);
}

}  // namespace game
