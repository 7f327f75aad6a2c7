/*
 * Drives a hero through the two world battles: walk to the closest monster, fight it until it
 * dies, search again, with a knockback flight as a detour. The states replace each other through
 * ChangeState, and a running stun travels along in the context. In a fight the attack control
 * calls doAttack, the motion reports its hits to impact, and hit deals the damage at once or when
 * a missile lands. An attack that cannot start must report AttackFinished itself, because its
 * finish callback will not come.
 */
#include "game/battle/worlds/hero_state_world_battle.h"

#include <limits>

#include "engine/core/random.h"
#include "game/battle/common/effect_at.h"
#include "game/battle/common/pet_follow_up.h"
#include "game/battle/monster.h"
#include "game/battle/unit_missile_view_port.h"
#include "game/battle/worlds/second_world_battle_model.h"
#include "game/battle/worlds/world_battle_model.h"
#include "game/ports/screen_port.h"
#include "game/units/captain_model.h"
#include "game/units/unit_model.h"

namespace game {
namespace {

constexpr const char* kStun = "Stun";
constexpr const char* kStunDuration = "StunDur";
constexpr float kLandingStun = 3.0f;

}  // namespace

WorldBattleCore& HeroStateWorldBattleBase::Battle() const {
    if (Map() == WorldMap::First) {
        return BattleModel::World();
    }
    return BattleModel::SecondWorld();
}

engine::Transform* HeroStateWorldBattleBase::EffectPanel() {
    return WorldBattleViewPort::Current().EffectPanel(Map());
}

IHeroSkillApplier& HeroStateWorldBattleBase::SkillApplier() {
    return Battle();
}

bool HeroStateWorldBattleBase::OnTargetedScreen() const {
    return ScreenPort::Current().CurrentScreen() == ScreenStage::WorldBattle;
}

void HeroStateWorldBattleBase::Initialize() {
    // An AttackRange of 3 gives a reach of 5 * DistThres * ScaleManipulator. The walk passes it to
    // Goto as the arrival threshold.
    AttackDistance =
        DistThres * ScaleManipulator * static_cast<float>(Parent()->Data().AttackRange.Value() + 2);
    m_view = dynamic_cast<HeroUnitViewPort*>(m_parentView.get());
}

void HeroStateWorldBattleBase::Update(float delta) {
    UnitStateHeroSkillBase::Update(delta);
    if (StunTime > 0.0f) {
        StunTime -= delta;
        if (StunTime <= 0.0f) {
            StunTime = 0.0f;
            StunEffect.reset();
        }
    }
}

void HeroStateWorldBattleBase::SetStun(float duration) {
    StunTime = duration;
    // The old effect is let go before the new one is made, so a repeated stun does not hold two.
    // The new duration replaces the rest of the old one, even when it is shorter.
    StunEffect.reset();
    StunEffect = WorldBattleViewPort::Current().MakeStunEffect(m_parentView.get());
}

void HeroStateWorldBattleBase::CleanUp() {
    StunEffect.reset();
}

std::optional<UnitStateContext> HeroStateWorldBattleBase::MakeContext() {
    std::optional<UnitStateContext> context = UnitStateHeroSkillBase::MakeContext();
    if (StunEffect) {
        if (!context) {
            context.emplace();
        }
        (*context)[kStun] = StunEffect;
        (*context)[kStunDuration] = StunTime;
    }
    return context;
}

void HeroStateWorldBattleBase::ApplyContext(const std::optional<UnitStateContext>& context) {
    if (!context) {
        return;
    }
    UnitStateHeroSkillBase::ApplyContext(context);
    if (const auto it = context->find(kStun); it != context->end()) {
        // The type must match what MakeContext stored; on a mismatch the pointer form of any_cast
        // gives null instead of throwing. Both states share the effect, so the old one can drop
        // its hold without ending it.
        const auto* effect = std::any_cast<std::shared_ptr<void>>(&it->second);
        StunEffect = effect ? *effect : nullptr;
    }
    if (const auto it = context->find(kStunDuration); it != context->end()) {
        if (const auto* time = std::any_cast<float>(&it->second)) {
            StunTime = *time;
        }
    }
}

void HeroStateWorldFindTarget::Initialize() {
    HeroStateWorldBattleBase::Initialize();
    Hero* hero = Parent();
    int32_t speed = hero->MoveSpeed();
    if (hero->Data().Type == CaptainTypeValue) {
        // The increase is worked out from the base speed and added to it: a speed of 100 with an
        // increase of 20 walks at 120 before scaling.
        speed += static_cast<int32_t>(
            CaptainModel::GetCaptainMoveSpeedIncrease().Get(static_cast<int64_t>(speed)));
    }
    m_speed = static_cast<float>(speed) * ScaleManipulator;
    if (m_parentView) {
        m_parentView->MovingMotion();
    }
    m_target = Battle().FindClosestTarget(*this);
}

void HeroStateWorldFindTarget::Update(float delta) {
    // The first world's walk stands its skill and stun timers still.
    if (m_map == WorldMap::Second) {
        HeroStateWorldBattleBase::Update(delta);
        if (StunTime > 0.0f) {
            // Remembers the stun so that the walk animation restarts once when it ends, not on
            // each frame.
            m_bWasStunned = true;
            return;
        }
        if (m_bWasStunned) {
            m_bWasStunned = false;
            if (m_parentView) {
                m_parentView->MovingMotion();
            }
        }
    }
    if (!m_target || !m_target->IsAlive) {
        // Covers a target that died on the way as well as an Initialize that found none. Without a
        // monster the hero stands still and searches again next frame.
        m_target = Battle().FindClosestTarget(*this);
        if (!m_target) {
            return;
        }
    }
    const std::shared_ptr<UnitViewPort> targetView = m_target->View();
    const engine::Vector3 to = targetView ? targetView->Position() : m_target->Position();
    // The current position serves as the start, so the overshoot test judges this one step.
    if (Goto(CurrentPosition(), to, m_speed * delta, AttackDistance)) {
        Parent()->ChangeState(std::make_shared<HeroStateWorldFighting>(m_map, m_target));
    }
}

HeroStateWorldFighting::HeroStateWorldFighting(WorldMap map, std::shared_ptr<Monster> target) : m_map(map) {
    m_target = std::move(target);
}

void HeroStateWorldFighting::Initialize() {
    HeroStateWorldBattleBase::Initialize();
    Hero* hero = Parent();
    m_attackSpeed = hero->Data().AttackSpeed;
    // Kept as a pointer into the model's data, so the rows must stay in place while this state
    // fights.
    m_missileDatas = &UnitModel::Instance().GetMissileData(*hero);
    m_attackControl = UnitAttackControl::Make(hero->AttackDelay(), [this] { doAttack(); });
    if (m_parentView) {
        m_parentView->WaitingMotion();
    }
}

void HeroStateWorldFighting::Return() {
    // Cut comes first, while unit and view are still bound: the attack's callbacks use both, and
    // Parent() gives null after the base Return.
    m_motion.Cut();
    HeroStateWorldBattleBase::Return();
}

void HeroStateWorldFighting::SetStun(float duration) {
    HeroStateWorldBattleBase::SetStun(duration);
    // In the second world a stun breaks off the attack, so the timer is freed here without waiting
    // for finish. The control is null until Initialize, and a stun may come before the first
    // frame.
    if (m_map == WorldMap::Second && m_attackControl) {
        m_motion.Cut();
        m_attackControl->AttackFinished();
    }
}

void HeroStateWorldFighting::Update(float delta) {
    HeroStateWorldBattleBase::Update(delta);
    if (m_map == WorldMap::Second) {
        if (StunTime > 0.0f) {
            m_bWasStunned = true;
            return;
        }
        if (m_bWasStunned) {
            m_bWasStunned = false;
            // Also covers a stun that arrived through ApplyContext and so never passed through
            // SetStun.
            m_attackControl->AttackFinished();
        }
    }
    if (m_target && m_target->IsAlive) {
        // The control runs first, so a motion that doAttack starts now gets its first update in
        // the same frame.
        m_attackControl->Update(delta);
        m_motion.Update(delta);
        return;
    }
    // Set before the change of state, so that a late finish does not put the waiting pose over the
    // next state's walk.
    m_bIsFinished = true;
    Parent()->ChangeState(std::make_shared<HeroStateWorldFindTarget>(m_map));
}

void HeroStateWorldFighting::doAttack() {
    if (stunned()) {
        return;
    }
    Hero* hero = Parent();
    // Rolled once per attack and captured by the callback, so the hits of one motion are critical
    // together or not at all.
    const bool critical = hero->CriticalRate().Play();
    if (!Battle().LowPerformance() && critical) {
        EffectAt(EffectType::CriticalHit, m_parentView.get(), {0.0f, 20.0f, 0.0f});
    }
    // The upper bound is exclusive, so the height is 30 to 59, shared by the missiles of this
    // attack.
    const engine::Vector3 offset(0.0f, static_cast<float>(engine::Random::Range(30, 60)), 0.0f);
    const bool started = m_motion.Play(
        m_parentView.get(), BattleStage::WorldBattle, hero->AttackSpeed(), m_missileDatas, critical, 0,
        [this, critical, offset](UnitMissileViewPort* missile) { impact(missile, critical, offset); },
        [this] { finish(); });
    if (!started) {
        m_attackControl->AttackFinished();
    }
}

void HeroStateWorldFighting::impact(UnitMissileViewPort* missile, bool critical,
                                    const engine::Vector3& offset) {
    if (!m_target || stunned()) {
        // The missile has already been made, so a hit that is dropped must give it back to its
        // pool.
        if (missile) {
            missile->Return();
        }
        return;
    }
    // A waiting skill attack this battle has no use for leaves the hit an ordinary one.
    if (DoSkillAttackIfNeeded(missile)) {
        // The missile went with the skill attack, so it is neither fired nor returned here.
        return;
    }
    const std::shared_ptr<UnitViewPort> targetView = m_target->View();
    if (!missile || !targetView) {
        if (missile) {
            missile->Return();
        }
        hit(critical);
        return;
    }
    // The landing comes later, perhaps after the fight has moved on, which is why the callback
    // goes through the motion's Guard and hit checks the target again.
    missile->Fire(EffectPanel(), WorldBattleViewPort::Current().AimOf(*targetView),
                  m_motion.Guard([this, critical] { hit(critical); }), offset);
}

void HeroStateWorldFighting::hit(bool critical) {
    // A hold of its own keeps the monster valid for HandlePet, even if the attack kills it.
    const std::shared_ptr<Monster> target = m_target;
    if (!target || !target->IsAlive) {
        return;
    }
    Hero* hero = Parent();
    int64_t damage = hero->Damage();
    if (critical) {
        // Get returns the whole critical damage here, which replaces the plain one. The pet's
        // follow-up is then based on it too.
        damage = hero->CriticalPower().Get(damage);
    }
    Battle().AttackTarget(damage, critical, *target, PetAttackType::None);
    HandlePet(damage, target);
}

void HeroStateWorldFighting::HandlePet(int64_t originDamage, const std::shared_ptr<Monster>& target) {
    Hero* hero = Parent();
    if (!hero || !hero->IsAlive || !target || !target->IsAlive) {
        return;
    }
    const std::optional<PetFollowUp> pet = RollPetFollowUp(*hero, originDamage);
    if (!pet) {
        return;
    }
    const int64_t petDamage = pet->Damage();
    // The screen decides about the effect alone; the pet's damage is dealt either way.
    if (OnTargetedScreen()) {
        BattleEffectPort::Current().ShowPetEffect(m_parentView.get(), {0.0f, 50.0f, 0.0f}, EffectPanel(),
                                                  pet->kind);
    }
    Battle().AttackTarget(petDamage, false, *target, pet->kind);
}

void HeroStateWorldFighting::finish() {
    m_attackControl->AttackFinished();
    if (!m_bIsFinished && Parent()->IsAlive && m_parentView) {
        m_parentView->WaitingMotion();
    }
}

void HeroStateSecondWorldBattleFlyingKnockBack::Initialize() {
    m_view = dynamic_cast<HeroUnitViewPort*>(m_parentView.get());
    if (m_view) {
        m_view->DeadMotion();
    }
    const engine::Vector3 p = CurrentPosition();
    m_flight.Start(p.x, p.y);
}

void HeroStateSecondWorldBattleFlyingKnockBack::Update(float delta) {
    HeroStateWorldBattleBase::Update(delta);
    if (!m_bFinished) {
        PlaceAt(m_flight.Step(delta, CurrentPosition().z));
        if (m_flight.Finished()) {
            m_bFinished = true;
            // The base Update has already run this frame, so the full 3 seconds start counting on
            // the next one: at a delta of 0.5 the hero gets up on the sixth frame after landing.
            SetStun(kLandingStun);
        }
        return;
    }
    Hero* hero = Parent();
    if (StunTime > 0.0f || !hero->IsAlive) {
        return;
    }
    auto walk = std::make_shared<HeroStateSecondWorldBattleFindTarget>();
    if (m_parentView) {
        m_parentView->SetDirection(UnitDirection::Right);
        // Ends the knocked-down pose until the walk state initialises and starts its own
        // animation.
        m_parentView->WaitingMotion();
    }
    hero->ChangeState(walk);
}

}  // namespace game
