/*
 * Carries an attack from the timer to the damage. The timer calls doAttack, PlayAttack starts the
 * motion, and the motion's impact can go through Shoot to Land, which deals the hit and then lets
 * the pet follow up. OnMotionFinished, or a refused motion, frees the timer for the next attack.
 * The monster can change or vanish between these steps, so it is looked up anew when needed.
 */
#include "game/battle/dungeon/dungeon_fight.h"

#include "game/battle/common/battle_model.h"
#include "game/battle/common/effect_at.h"
#include "game/battle/common/pet_attack_type.h"
#include "game/battle/common/pet_follow_up.h"
#include "game/battle/dungeon/dungeon_battle_model.h"
#include "game/battle/monster.h"
#include "game/battle/unit_missile_view_port.h"
#include "game/ports/dungeon_view_port.h"
#include "game/units/unit_model.h"

namespace game {

void DungeonFight::Initialize() {
    // The timer calls back into this state through a plain this, so it must not outlive the state.
    m_attackControl = UnitAttackControl::Make(Parent()->AttackDelay(), [this] { doAttack(); });
    if (m_parentView) {
        m_parentView->WaitingMotion();
    }
}

void DungeonFight::Update(float delta) {
    UnitStateDungeon::Update(delta);
    // The timer first: a motion that ends in this frame lets the next attack start in the next.
    m_attackControl->Update(delta);
    m_motion.Update(delta);
}

void DungeonFight::OnMotionFinished() {
    if (m_parentView && Parent()->IsAlive) {
        m_parentView->WaitingMotion();
    }
    // The timer is released even when the hero is dead or has no view; only the waiting pose
    // depends on them.
    m_attackControl->AttackFinished();
}

// True tells the caller to give up the impact; the missile has then already been returned.
bool DungeonFight::DropWithoutMonster(UnitMissileViewPort* missile) const {
    if (BattleModel::Dungeon().CurrentMonster()) {
        return false;
    }
    if (missile) {
        missile->Return();
    }
    return true;
}

// The roll counts wherever the player is looking; only the effect depends on the screen.
bool DungeonFight::RollCritical() {
    const bool critical = Parent()->CriticalRate().Play();
    if (critical && OnTargetedScreen()) {
        EffectAt(EffectType::CriticalHit, m_parentView.get(), {0.0f, 20.0f, 0.0f});
    }
    return critical;
}

bool DungeonFight::PlayAttack(bool critical, std::function<void(UnitMissileViewPort*)> impact) {
    Hero* hero = Parent();
    const bool started = m_motion.Play(m_parentView.get(), BattleStage::Dungeon, hero->AttackSpeed(),
                                       &UnitModel::Instance().GetMissileData(*hero), critical, 0,
                                       HoldingHero(std::move(impact)), [this] { OnMotionFinished(); });
    if (!started) {
        // A view that cannot attack now is asked again next frame rather than waited for.
        m_attackControl->AttackFinished();
    }
    return started;
}

void DungeonFight::Shoot(UnitMissileViewPort* missile, bool critical, const engine::Vector3& offset) {
    // Without a missile there is no flight, so the hit lands within this call.
    if (!missile) {
        Land(nullptr, critical);
        return;
    }
    DungeonViewPort& view = DungeonViewPort::Current();
    // The hit is dealt on arrival, not at firing; if the hero is gone by then, HoldingHero skips
    // it.
    missile->Fire(view.EffectPanel(), view.MonsterPosition(),
                  m_motion.Guard(HoldingHero(
                      std::function<void()>([this, missile, critical] { Land(missile, critical); }))),
                  offset);
}

void DungeonFight::Land(UnitMissileViewPort* missile, bool critical) {
    // A skill attack takes the place of the normal hit, so neither the damage below nor the pet's
    // strike follows.
    if (DoSkillAttackIfNeeded(missile)) {
        return;
    }
    Hero* hero = Parent();
    int64_t damage = hero->Damage();
    if (critical) {
        damage = hero->CriticalPower().Get(damage);
    }
    DungeonBattleModel& dungeon = BattleModel::Dungeon();
    dungeon.AttackMonster(damage);
    BattleEffectPort::Current().ShowDungeonDamage(damage, critical, false, missile, PetAttackType::None);
    // The monster is read after the hit, so a hit that leaves none gets no pet strike. The pet is
    // given the damage with critical power already applied.
    HandlePet(damage, dungeon.CurrentMonster(), missile);
}

void DungeonFight::HandlePet(int64_t originDamage, const std::shared_ptr<Monster>& target,
                             UnitMissileViewPort* guide) {
    Hero* hero = Parent();
    DungeonBattleModel& dungeon = BattleModel::Dungeon();
    if (!target || !hero->IsAlive || !dungeon.CurrentMonster() ||
        target->UUID() != dungeon.CurrentMonster()->UUID()) {
        return;
    }
    const std::optional<PetFollowUp> pet = RollPetFollowUp(*hero, originDamage);
    if (!pet) {
        return;
    }
    const PetAttackType kind = pet->kind;
    // Read once, so the amount dealt and the number shown are the same.
    const int64_t petDamage = pet->Damage();
    BattleEffectPort& effects = BattleEffectPort::Current();
    if (OnTargetedScreen()) {
        effects.ShowPetEffect(m_parentView.get(), {0.0f, 50.0f, 0.0f}, EffectPanel(), kind);
    }
    // Goes straight to the monster rather than through Land, so a pet's strike cannot set off
    // another one.
    dungeon.AttackMonster(petDamage);
    effects.ShowDungeonDamage(petDamage, false, false, guide, kind);
}

}  // namespace game
