/*
 * Runs the captain's scripted opening as two states in turn: the first walks to a target and then
 * replaces itself with the second, which fights. The fight runs two separate clocks: the attack
 * timer calls doAttack, whose motion fires a missile that ends in Land and hits the dungeon's
 * monster, while m_spendTime and m_step change the balloon's lines. Each attack that starts must
 * end in AttackFinished, or the timer starts no other.
 */
#include "game/battle/dungeon/captain_tutorial_states.h"

#include "engine/core/random.h"
#include "game/battle/common/battle_model.h"
#include "game/battle/common/pet_attack_type.h"
#include "game/battle/dungeon/dungeon_battle_model.h"
#include "game/battle/hero.h"
#include "game/battle/monster.h"
#include "game/battle/unit_missile_view_port.h"
#include "game/ports/battle_effect_port.h"
#include "game/ports/dungeon_view_port.h"
#include "game/ports/tutorial_port.h"
#include "game/ports/village_port.h"
#include "game/progression/tutorial/tutorial_links.h"
#include "game/town/land_status.h"
#include "game/units/unit_model.h"

namespace game {
namespace {
// How near the target counts as arrived, in the units of the positions.
constexpr float kArrival = 0.1f;
}  // namespace

void CaptainStateTutorial::StartIntroduction() {
    std::shared_ptr<Hero> captain = Hero::MakeCaptainWithCurrentCostume();
    // The state is set before AddHero, which looks for a dungeon state on the hero to set up its
    // skill and skips that step when there is none.
    captain->ChangeState(std::make_shared<CaptainStateTutorialStart>());
    BattleModel::Dungeon().AddHero(captain);
}

void CaptainStateTutorial::SetupMessage() {
    TutorialPort::Current().ShowBalloon(m_parentView.get(), "TutorialStart1");
}

void CaptainStateTutorialStart::Initialize() {
    Hero* captain = Parent();
    SetupMessage();
    captain->MakeStat(BattleStage::Dungeon);
    DungeonViewPort& dungeon = DungeonViewPort::Current();
    const engine::Vector3 entrance = VillagePort::Current().GetEntrancePosition(LandStatus::Size());
    // The village entrance is turned into a dungeon position first, so that the walk begins where
    // PlaceHero put the figure.
    PlaceAt(dungeon.PlaceHero(m_parentView.get(), entrance));
    if (m_parentView) {
        m_parentView->SetLocalScale(engine::Vector3::One());
        m_parentView->MovingMotion();
        m_parentView->SetActive(true);
    }
    m_targetPosition = dungeon.GetBattlePositionForTutorial(captain->Data().AttackRange.Value());
    m_speed = 2 * GetModifiedMoveSpeed(captain->MoveSpeed());
    captain->ShowHPBar(true);
    TutorialPort::Current().ScrollStoresToEnd();
}

void CaptainStateTutorialStart::Update(float delta) {
    // Repeated every frame of the walk, so the store list is put back at its end if it moves in
    // the meantime.
    TutorialPort::Current().ScrollStoresToEnd();
    // One frame covers speed times delta: at a doubled speed of 240, a step of 1/30 s moves 8
    // units. The state change comes last because it may release this state.
    if (Goto(CurrentPosition(), m_targetPosition, static_cast<float>(m_speed) * delta, kArrival)) {
        Parent()->ChangeState(std::make_shared<CaptainStateTutorialFight>());
    }
}

void CaptainStateTutorialFight::Initialize() {
    if (m_parentView) {
        m_parentView->WaitingMotion();
    }
    // Update uses the timer without a null check, so it has to be made here, before the first
    // frame of the fight.
    m_attackControl = UnitAttackControl::Make(Parent()->AttackDelay(), [this] { doAttack(); });
    m_spendTime = 0.0f;
    m_step = 0;
}

void CaptainStateTutorialFight::Update(float delta) {
    UnitStateDungeon::Update(delta);
    // The timer runs before the motion, so an attack started in this frame also gets this frame's
    // delta.
    m_attackControl->Update(delta);
    m_motion.Update(delta);
    m_spendTime += delta;
    TutorialPort& views = TutorialPort::Current();
    switch (m_step) {
        case 0:
            if (m_spendTime >= SecondLineTime) {
                views.SetBalloonText("TutorialStart2");
                // Each line is timed from the one before: the clock goes back to 0, and the third
                // line comes 7 s after the second, about 11 s into the fight.
                m_spendTime = 0.0f;
                m_step = 1;
            }
            break;
        case 1:
            if (m_spendTime >= ThirdLineTime) {
                views.SetBalloonText("TutorialStart3");
                m_spendTime = 0.0f;
                m_step = 2;
            }
            break;
        case 2:
            if (m_spendTime >= HandOverTime) {
                // The step moves on before the call, so the hand-over happens once even if the
                // call leads back here. After it only the local reference is used, no member of
                // this state.
                m_step = 3;
                TutorialLinks::Instance().captainMessagesFinished();
                views.DestroyBalloon();
            }
            break;
        default:
            break;
    }
}

void CaptainStateTutorialFight::doAttack() {
    const std::shared_ptr<Monster>& monster = BattleModel::Dungeon().CurrentMonster();
    if (!monster || monster->CurrentHP() <= SpareHP) {
        // The timer waits for an end that never comes: no further attack.
        return;
    }
    Hero* captain = Parent();
    // The callbacks hold the captain weakly and do nothing once it is gone; a shared pointer would
    // keep it alive for as long as the motion or the missile lasts.
    std::weak_ptr<Unit> self = captain->weak_from_this();
    const bool started = m_motion.Play(
        m_parentView.get(), BattleStage::Dungeon, captain->AttackSpeed(),
        &UnitModel::Instance().GetMissileData(*captain), false, 0,
        [this, self](UnitMissileViewPort* missile) {
            if (!self.lock()) {
                return;
            }
            // Without a missile there is no flight to wait for, so the hit lands at once.
            if (!missile) {
                Land(nullptr);
                return;
            }
            DungeonViewPort& view = DungeonViewPort::Current();
            missile->Fire(view.EffectPanel(), view.MonsterPosition(), m_motion.Guard([this, self, missile] {
                if (self.lock()) {
                    Land(missile);
                }
            }),
                          view.MonsterHitZoneRandomOffset(Parent()->Data().AttackRange.Value()));
        },
        [this, self] {
            if (!self.lock()) {
                return;
            }
            if (m_parentView) {
                m_parentView->WaitingMotion();
            }
            m_attackControl->AttackFinished();
        });
    // A motion that did not start will not report its end, so the timer is released here.
    if (!started) {
        m_attackControl->AttackFinished();
    }
}

void CaptainStateTutorialFight::Land(UnitMissileViewPort* missile) {
    // The upper bound is raised by one so that 19 itself can be drawn. At 21 HP the captain still
    // attacks, and a hit of 19 leaves 2; at 20 HP it no longer starts one.
    const int64_t damage = engine::Random::Range(MinDamage, MaxDamage + 1);
    BattleModel::Dungeon().AttackMonster(damage);
    BattleEffectPort::Current().ShowDungeonDamage(damage, false, false, missile, PetAttackType::None);
}

}  // namespace game
