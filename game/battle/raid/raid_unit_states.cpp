/*
 * Runs the behaviour of the heroes and the dragon in the raid. A hero goes from walking to
 * fighting on arrival, and from being thrown back to walking again through a routine. In the
 * fighting states the attack control decides when doAttack runs, the motion calls back at the hit
 * and at its end, and AttackFinished tells the control that the attack is over. Ordinary and pet
 * hits go to the battle model's AttackMonster, the dragon's to its AttackHero.
 */
#include "game/battle/raid/raid_unit_states.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/routines/waits.h"
#include "framework/singleton/director_base.h"
#include "game/battle/common/battle_model.h"
#include "game/battle/common/effect_at.h"
#include "game/battle/common/pet_follow_up.h"
#include "game/battle/hero.h"
#include "game/battle/raid/raid_monster.h"
#include "game/battle/raid/world_raid_battle_model.h"
#include "game/battle/unit_missile_view_port.h"
#include "game/core/sound_manager.h"
#include "game/ports/battle_effect_port.h"
#include "game/ports/raid_battle_view_port.h"
#include "game/ports/screen_port.h"
#include "game/units/captain_model.h"
#include "game/units/unit_model.h"

namespace game {

namespace {

constexpr int32_t kCaptainType = 100;
constexpr float kSpreadHeight = 500.0f;
constexpr float kArrivalBase = 300.0f;
constexpr float kRangeDivisor = 1.5f;

bool OnRaidScreen() {
    return ScreenPort::Current().CurrentScreen() == ScreenStage::WorldRaid;
}

}  // namespace

bool UnitStateRaid::OnTargetedScreen() const {
    return OnRaidScreen();
}

engine::Transform* UnitStateRaid::EffectPanel() {
    return RaidBattleViewPort::Current().EffectPanel();
}

IHeroSkillApplier& UnitStateRaid::SkillApplier() {
    return BattleModel::Raid();
}

// Walking in.

void UnitStateRaidFindTarget::Initialize() {
    Hero* hero = Parent();
    // The speed is taken once per walk, so a bonus gained on the way counts from the next walk on.
    m_speed = hero->MoveSpeed();
    if (hero->Type() == kCaptainType) {
        m_speed =
            static_cast<int32_t>(CaptainModel::GetCaptainMoveSpeedIncrease().GetAndAdd(int64_t{m_speed}));
    }
    if (m_parentView) {
        m_parentView->MovingMotion();
    }
    findTarget();
}

void UnitStateRaidFindTarget::findTarget() {
    WorldRaidBattleModel& raid = BattleModel::Raid();
    m_target = raid.Monster();
    if (m_target.expired()) {
        return;
    }
    const float r = engine::Random::Range(0.0f, kSpreadHeight);
    m_targetPos = raid.MonsterSpot();
    // Shifts the height by -250 to 250 around the dragon's spot, which spreads the heroes out: r =
    // 100 gives -150.
    m_targetPos.y += r - kSpreadHeight / 2.0f;
}

float UnitStateRaidFindTarget::ArrivalDistance() const {
    const Hero* hero = Parent();
    const float range = hero ? static_cast<float>(hero->Data().AttackRange.Value()) : 0.0f;
    // A range of 3 stops the hero at 3 / 1.5 x 200 + 300 = 700; without a hero the range is 0 and
    // the distance 300.
    return range / kRangeDivisor * DistThres + kArrivalBase;
}

void UnitStateRaidFindTarget::Update(float delta) {
    UnitStateRaid::Update(delta);
    // While there is no dragon the hero stands still and looks again on the next update.
    if (m_target.expired()) {
        findTarget();
        if (m_target.expired()) {
            return;
        }
    }
    if (Goto(CurrentPosition(), m_targetPos, static_cast<float>(m_speed) * delta, ArrivalDistance())) {
        // This replaces the running state, so nothing here may touch members after it.
        Parent()->ChangeState(std::make_shared<UnitStateRaidFighting>());
    }
}

// Fighting.

void UnitStateRaidFighting::Initialize() {
    m_attackControl = UnitAttackControl::Make(Parent()->AttackDelay(), [this] { doAttack(); });
    if (m_parentView) {
        m_parentView->WaitingMotion();
    }
}

void UnitStateRaidFighting::Update(float delta) {
    UnitStateRaid::Update(delta);
    m_attackControl->Update(delta);
    m_motion.Update(delta);
}

void UnitStateRaidFighting::FinishBattle() {
    if (m_parentView) {
        m_parentView->SetTint(1.0f, 1.0f, 1.0f, 1.0f);
    }
}

void UnitStateRaidFighting::doAttack() {
    Hero* hero = Parent();
    WorldRaidBattleModel& raid = BattleModel::Raid();
    // The critical roll is made once, at the start of the attack, so the effect, the motion and
    // the hit agree on it.
    const bool critical = hero->CriticalRate().Play();
    if (critical && !raid.LowPerformance()) {
        EffectAt(EffectType::CriticalHit, m_parentView.get(), {0.0f, 20.0f, 0.0f});
    }
    const std::vector<UnitMissileDataRow>& missiles = UnitModel::Instance().GetMissileData(*hero);
    const engine::Vector3 offset =
        RaidBattleViewPort::Current().MonsterHitZoneRandomOffset(hero->Data().AttackRange.Value());
    const bool started = m_motion.Play(
        m_parentView.get(), raid.Stage(), hero->AttackSpeed(), &missiles, critical,
        static_cast<int32_t>(GetAttackSpeedIncreaseEffect()),
        [this, critical, offset](UnitMissileViewPort* missile) { impact(missile, critical, offset); },
        [this] { finish(); });
    // finish() is the motion's end callback; when no motion started, the control has to be told
    // here that the attack is over.
    if (!started) {
        m_attackControl->AttackFinished();
    }
}

void UnitStateRaidFighting::impact(UnitMissileViewPort* missile, bool critical,
                                   const engine::Vector3& offset) {
    // An attack without a missile hits at once, at the motion's hit moment.
    if (!missile) {
        hit(critical);
        return;
    }
    // The hit runs from the missile's own frame: the unit and this state are held until it is
    // done, and a unit gone by then gets no hit.
    std::weak_ptr<Unit> self = Parent()->weak_from_this();
    missile->Fire(EffectPanel(), RaidBattleViewPort::Current().MonsterPosition(),
                  m_motion.Guard([this, self, critical] {
                      const std::shared_ptr<Unit> unit = self.lock();
                      // hit() may change the unit's state; this reference keeps the current one
                      // alive until the callback returns.
                      const std::shared_ptr<UnitStateBase> held = unit ? unit->State() : nullptr;
                      if (unit) {
                          hit(critical);
                      }
                  }),
                  offset);
}

// Lands one hit. A waiting skill takes the place of the ordinary hit and its pet follow-up;
// otherwise the damage is read now, at impact, so a change while the missile flew counts.
void UnitStateRaidFighting::hit(bool critical) {
    // The waiting skill's missile has flown already: power attacks need none, and the raid has no
    // use for multi attacks (their hit stays an ordinary one).
    if (DoSkillAttackIfNeeded(nullptr)) {
        return;
    }
    Hero* hero = Parent();
    int64_t damage = hero->Damage();
    if (critical) {
        damage = hero->CriticalPower().Get(damage);
    }
    BattleModel::Raid().AttackMonster(damage, critical, *hero, PetAttackType::None);
    // The pet works from the damage after the critical bonus.
    HandlePet(damage);
}

void UnitStateRaidFighting::HandlePet(int64_t originDamage) {
    Hero* hero = Parent();
    if (!hero->IsAlive) {
        return;
    }
    const std::optional<PetFollowUp> pet = RollPetFollowUp(*hero, originDamage);
    if (!pet) {
        return;
    }
    WorldRaidBattleModel& raid = BattleModel::Raid();
    if (!raid.LowPerformance()) {
        BattleEffectPort::Current().ShowPetEffect(m_parentView.get(), {0.0f, 50.0f, 0.0f}, EffectPanel(),
                                                  pet->kind);
    }
    // The pet's strikes go in as one non-critical hit: a share of 120 and 3 times make 360. The
    // product wraps on overflow.
    raid.AttackMonster(framework::wrapping::Mul(pet->share, int64_t{pet->times}), false, *hero, pet->kind);
}

void UnitStateRaidFighting::finish() {
    if (Parent()->IsAlive && m_parentView) {
        m_parentView->WaitingMotion();
    }
    m_attackControl->AttackFinished();
}

// Thrown back.

void UnitStateRaidKnockBack::Initialize() {
    // The cast gives null headless and for a view that is not a hero's; the flight goes on without
    // the motion.
    if (auto* view = dynamic_cast<HeroUnitViewPort*>(m_parentView.get())) {
        view->DeadMotion();
    }
    const engine::Vector3 from = CurrentPosition();
    m_flight.Start(from.x, from.y);
}

void UnitStateRaidKnockBack::Update(float delta) {
    // After landing the routine takes over; going on would start a second one.
    if (m_bFinished) {
        return;
    }
    UnitStateRaid::Update(delta);
    PlaceAt(m_flight.Step(delta, CurrentPosition().z));
    if (!m_flight.Finished()) {
        return;
    }
    m_bFinished = true;
    if (framework::DirectorBase::HasInstance() && framework::DirectorBase::Instance() != nullptr) {
        framework::DirectorBase::Instance()->StartRoutine(
            LieThenWalk(Parent()->weak_from_this(), std::weak_ptr<UnitViewPort>(m_parentView)));
    }
}

// Static and given weak pointers, since the hero, its view and this state may be gone before the
// wait is over.
engine::Routine UnitStateRaidKnockBack::LieThenWalk(std::weak_ptr<Unit> unit,
                                                    std::weak_ptr<UnitViewPort> view) {
    // Remembers whether there was a view: headless, the wait runs in full, while a view that
    // vanished ends the routine.
    const bool hadView = !view.expired();
    // A routine on the view would stop with it: this one stops when the view is put away.
    for (float lain = 0.0f; lain < LyingSeconds;) {
        co_await engine::NextFrame{};
        const std::shared_ptr<UnitViewPort> shown = view.lock();
        if (hadView && (!shown || !shown->ActiveSelf())) {
            co_return;
        }
        // Adds the frame just waited for: frames of 0.4 s give 0.4, 0.8 and 1.2, so the hero gets
        // up on the third.
        lain += engine::Time::DeltaTime();
    }
    const std::shared_ptr<Unit> hero = unit.lock();
    if (!hero || !hero->IsAlive) {
        co_return;
    }
    if (const std::shared_ptr<UnitViewPort> shown = view.lock()) {
        shown->SetDirection(UnitDirection::Right);
        shown->WaitingMotion();
    }
    hero->ChangeState(std::make_shared<UnitStateRaidFindTarget>());
}

// The dragon.

bool UnitStateRaidMonster::OnTargetedScreen() const {
    return OnRaidScreen();
}

void UnitStateRaidMonster::Initialize() {
    m_attackControl = UnitAttackControl::Make(Parent()->AttackDelay(), [this] { doAttack(); });
    if (m_parentView) {
        m_parentView->WaitingMotion();
    }
}

void UnitStateRaidMonster::Update(float delta) {
    m_attackControl->Update(delta);
    m_motion.Update(delta);
}

void UnitStateRaidMonster::doAttack() {
    SoundManager::Instance().PlaySound(SoundType::DragonGrowl);
    // Fetched per attack, played at the hit and stopped in finish(); it may be none.
    m_effect = RaidBattleViewPort::Current().DragonAttackEffect(Parent()->Type());
    const bool started = m_motion.Play(
        m_parentView.get(), BattleModel::Raid().Stage(), 1.0f, nullptr, false, 0,
        [this](UnitMissileViewPort*) {
            if (m_effect) {
                m_effect->Play();
            }
            // The damage is read at the hit, so a phase row taken during the motion already
            // counts; without a row it is 0.
            BattleModel::Raid().AttackHero(Parent()->Damage());
        },
        [this] { finish(); });
    if (!started) {
        m_attackControl->AttackFinished();
    }
}

void UnitStateRaidMonster::finish() {
    if (m_effect) {
        m_effect->Stop();
        m_effect.reset();
    }
    if (m_parentView) {
        m_parentView->WaitingMotion();
    }
    m_attackControl->AttackFinished();
}

}  // namespace game
