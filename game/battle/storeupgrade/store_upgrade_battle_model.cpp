/*
 * Runs a battle in which one store's opened heroes fight an enemy made from a hero of the same
 * store. PrepareStage builds the units and totals, the two Place methods put them on the scene,
 * and StartBattle starts a routine that calls Step each frame until the battle ends. The attack
 * methods take HP from the units and keep gauges, saved damage and soul stones in step. Finish
 * counts the try and shows the result, and CleanUp then returns the units. A battle serial ties
 * each routine to its own battle.
 */
#include "game/battle/storeupgrade/store_upgrade_battle_model.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/routines/waits.h"
#include "engine/scene/transform.h"
#include "framework/singleton/director_base.h"
#include "game/battle/common/battle_model.h"
#include "game/battle/hero.h"
#include "game/battle/store_upgrade_status.h"
#include "game/battle/storeupgrade/store_upgrade_model.h"
#include "game/battle/storeupgrade/store_upgrade_unit_states.h"
#include "game/battle/unit_missile_view_port.h"
#include "game/core/common_status.h"
#include "game/core/zr_resource.h"
#include "game/ports/store_upgrade_battle_port.h"
#include "game/skills/hero_skill_model.h"

namespace game {

// The one model is made on the first call and reused by later battles, so PrepareStage has to
// reset what the previous battle left.
StoreUpgradeBattleModel& BattleModel::StoreUpgrade() {
    static StoreUpgradeBattleModel model;
    return model;
}

namespace {
// Longest time one step may pass to the units: a frame of 0.1 s advances the battle by just 1/30
// s, so slow frames slow the fight instead of making it jump.
constexpr float kStepLimit = 1.0f / 30.0f;
constexpr float kNoticeWait = 0.5f;
constexpr int32_t kTiers = 5;
constexpr float kEnemyScale = 3.5f;
constexpr const char* kSkeletonLayer = "OverVillageSkeleton";

void PlayWaiting(Unit& unit) {
    if (const std::shared_ptr<UnitViewPort> view = unit.View()) {
        view->WaitingMotion();
    }
}

// The unit's own position is set even when it has no view; the rest needs one.
void Stand(Unit& unit, engine::Transform* parent, const engine::Vector3& position,
           const engine::Vector3& scale) {
    unit.SetPosition(position);
    const std::shared_ptr<UnitViewPort> view = unit.View();
    if (!view) {
        return;
    }
    view->SetParent(parent);
    view->SetPosition(position);
    view->SetLocalScale(scale);
    if (UnitSkeletonView* skeleton = view->SkeletonView()) {
        skeleton->SetSortingLayer(kSkeletonLayer);
    }
}
}  // namespace

// A store level without a row returns false before any field changes. Otherwise the progress is
// kept by pointer, so it must outlive the battle until CleanUp or Reset.
bool StoreUpgradeBattleModel::PrepareStage(StoreUpgradeProgress& progress) {
    const std::shared_ptr<const StoreUpgradeDataRow> row = store_upgrade::Data(progress);
    if (!row) {
        engine::Log::Error("No store-upgrade battle for store {} at level {}: it has no row", progress.Type,
                           progress.Level.Value());
        return false;
    }
    // The new serial makes a routine left from an earlier battle stop at its next check.
    ++m_battleSerial;
    m_isPlaying = true;
    m_progress = &progress;
    m_soulstoneTaken = framework::SecValueInt32(0);
    m_heroHPMax = 0;
    m_aliveHeros.clear();
    // Runs parallel to m_aliveHeros: the same index means the same hero, so both lists must grow
    // and shrink together.
    m_attackCount.clear();
    for (int32_t tier = 0; tier < kTiers; ++tier) {
        std::shared_ptr<Hero> hero = Hero::Make(progress.Type, tier);
        if (!hero || !hero->Status().IsOpened()) {
            continue;
        }
        auto state = std::make_shared<UnitStateStoreUpgradeHeroFindTarget>();
        state->SetupSkill(UnitStateHeroSkillBase::EquippedSkill(*hero, HeroSkillContents::Dungeon));
        hero->ChangeState(std::move(state));
        m_aliveHeros.push_back(hero);
        m_attackCount.push_back(0);
        hero->MakeStat(BattleStage::StoreUpgradeBattle);
        // Has to follow MakeStat, which sets up the hero's stats for this battle. The gauge shows
        // the team as one sum: heroes of 100, 200 and 300 HP give 600.
        m_heroHPMax += hero->MaxHP();
    }
    m_heroHP = m_heroHPMax;
    // The enemy's tier cycles with the level: level 4 gives tier 4, level 5 starts again at tier 0
    // and level 7 gives tier 2.
    m_enemy = Hero::Make(progress.Type, progress.Level.Value() % kTiers);
    if (m_enemy) {
        m_enemy->MakeStatForStoreUpgradeEnemy(row->EnemyATT.Value(), row->EnemyHP.Value(),
                                              progress.accumulatedDamage.Value());
        m_enemy->ChangeState(std::make_shared<UnitStateStoreUpgradeEnemy>());
    }
    m_enemyHPMax = m_enemy ? m_enemy->MaxHP() : 0;
    // Read apart from the maximum, because the damage saved from earlier tries also went into the
    // enemy's stats.
    m_enemyHP = m_enemy ? m_enemy->CurrentHP() : 0;
    m_deadUnits.clear();
    RefreshGauges();
    return true;
}

void StoreUpgradeBattleModel::PlaceEnemy(engine::Transform* monsterGuide) {
    // Kept beyond this call, as AttackMonster shows earned soul stones at it; the transform must
    // stay valid while the battle runs.
    m_monsterPositionTransform = monsterGuide;
    if (!m_enemy) {
        return;
    }
    const engine::Vector3 at =
        monsterGuide != nullptr ? monsterGuide->LocalPosition() : engine::Vector3::Zero();
    Stand(*m_enemy, monsterGuide != nullptr ? monsterGuide->Parent() : nullptr, at,
          {kEnemyScale, kEnemyScale, kEnemyScale});
    if (const std::shared_ptr<UnitViewPort> view = m_enemy->View()) {
        view->SetDirection(UnitDirection::Left);
        if (auto* figure = dynamic_cast<HeroUnitViewPort*>(view.get())) {
            figure->PetVisible(false);
        }
    }
}

// Places depend on the number of living heroes, so PrepareStage must have filled the list first.
void StoreUpgradeBattleModel::PlaceHeros(StoreUpgradeHeroPlaces& positionHelper) {
    const int32_t count = AliveHeroCount();
    for (int32_t i = 0; i < count; ++i) {
        Hero& hero = *m_aliveHeros[static_cast<size_t>(i)];
        const engine::Vector3 at = positionHelper.GetPosition(hero, i, count);
        Stand(hero, positionHelper.BattleArea(), at, engine::Vector3::One());
        if (const std::shared_ptr<UnitViewPort> view = hero.View()) {
            // Heroes left of x = 0 look right and the others look left, so both sides face the
            // middle; x = 0 itself looks left.
            view->SetDirection(at.x < 0.0f ? UnitDirection::Right : UnitDirection::Left);
            view->WaitingMotion();
        }
    }
}

void StoreUpgradeBattleModel::StartBattle() {
    BattleModel::CurrentStage = BattleStage::StoreUpgradeBattle;
    for (const std::shared_ptr<Hero>& hero : m_aliveHeros) {
        hero->ShowHPBar(true);
    }
    if (!framework::DirectorBase::HasInstance() || framework::DirectorBase::Instance() == nullptr) {
        engine::Log::Error("The store-upgrade battle has no director to run on");
        return;
    }
    framework::DirectorBase::Instance()->StartRoutine(UpdateBattle(m_battleSerial));
}

bool StoreUpgradeBattleModel::ShowPassiveSkillNotices() {
    bool shown = false;
    for (const std::shared_ptr<Hero>& hero : m_aliveHeros) {
        // A hero with no state, or one of another kind, gives null here and is passed over.
        auto* state = dynamic_cast<UnitStateHeroSkillBase*>(hero->State().get());
        if (state && state->Skill() && HeroSkillModel::IsPassiveType(state->Skill()->SkillType())) {
            state->ShowSKillNotifier();
            shown = true;
        }
    }
    return shown;
}

engine::Routine StoreUpgradeBattleModel::UpdateBattle(uint64_t serial) {
    // The safety clock starts before the notice wait, so that half second counts toward the limit.
    m_safetyTime = engine::Time::RealtimeSinceStartup();
    if (m_isPlaying && ShowPassiveSkillNotices()) {
        co_await engine::WaitForSeconds{kNoticeWait};
    }
    // The serial is compared before Step runs, so an old routine cannot advance a newer battle.
    while (serial == m_battleSerial && Step(engine::Time::DeltaTime())) {
        co_await engine::NextFrame{};
    }
}

// Returns true while the battle goes on. The step on which a side dies still returns true; the
// next one finds it dead and finishes.
bool StoreUpgradeBattleModel::Step(float frameDelta) {
    if (!m_isPlaying) {
        return false;
    }
    // Ends a battle that has stalled: the clock is renewed by attacks on the enemy and on resuming
    // from a pause, not by the enemy's own hits.
    if (engine::Time::RealtimeSinceStartup() - m_safetyTime > SafetySeconds) {
        Finish();
        return false;
    }
    if (m_enemy && m_enemy->IsAlive && !m_aliveHeros.empty()) {
        const float dt = std::min(frameDelta, kStepLimit);
        // The list may shrink while a hero updates (a hit lands on the enemy's counterattack).
        const std::vector<std::shared_ptr<Hero>> heroes = m_aliveHeros;
        for (const std::shared_ptr<Hero>& hero : heroes) {
            // The copied list shares ownership, so a hero removed during this loop stays valid;
            // this check skips one that died earlier in the same step.
            if (hero->IsAlive) {
                hero->Update(dt);
            }
        }
        // The enemy may have died in the heroes' updates above, and then it gets no last blow.
        if (m_enemy->IsAlive) {
            m_enemy->Update(dt);
        }
        return true;
    }
    BattleModel::CurrentStage = BattleStage::RaidEnd;
    Finish();
    return false;
}

// Acts while the battle is playing, so one already finished or stopped is not counted again. The
// level rises just when the enemy died; running out of time still costs a try but leaves the level
// as it is.
void StoreUpgradeBattleModel::Finish() {
    if (!m_isPlaying) {
        return;
    }
    CommonStatus::Instance().TowerTryCount.Add(1);
    if (m_enemy && !m_enemy->IsAlive && m_progress != nullptr && !store_upgrade::IsMaxLevel(*m_progress)) {
        store_upgrade::LevelUp(*m_progress);
    }
    StoreUpgradeBattlePort::Current().ShowResult(m_soulstoneTaken.Value());
    for (const std::shared_ptr<Hero>& hero : m_aliveHeros) {
        PlayWaiting(*hero);
    }
    m_isPlaying = false;
}

// Breaks the battle off without counting a try, raising the level or showing a result. The routine
// ends at its next Step, and the units stay until CleanUp.
void StoreUpgradeBattleModel::StopBattle() {
    m_isPlaying = false;
    for (const std::shared_ptr<Hero>& hero : m_aliveHeros) {
        PlayWaiting(*hero);
    }
    if (m_enemy && m_enemy->IsAlive) {
        PlayWaiting(*m_enemy);
    }
}

void StoreUpgradeBattleModel::CleanUp() {
    // The enemy's figure goes back with its pet and impact effect on, as the next hero of its look
    // shows them.
    if (m_enemy) {
        if (auto* figure = dynamic_cast<HeroUnitViewPort*>(m_enemy->View().get())) {
            figure->PetVisible(true);
            figure->UseImpactEffect(true);
        }
    }
    for (const std::shared_ptr<Hero>& hero : m_aliveHeros) {
        hero->Return();
    }
    if (m_enemy && m_enemy->IsAlive) {
        m_enemy->Return();
    }
    // Fallen heroes were moved here from the living list, so each hero is returned from one list,
    // once.
    for (const std::shared_ptr<Unit>& unit : m_deadUnits) {
        unit->Return();
    }
    m_aliveHeros.clear();
    m_attackCount.clear();
    m_deadUnits.clear();
    m_enemy.reset();
    m_progress = nullptr;
}

void StoreUpgradeBattleModel::Reset() {
    // The units are let go, not returned: their views' pools may be gone with the game.
    m_isPlaying = false;
    m_aliveHeros.clear();
    m_attackCount.clear();
    m_deadUnits.clear();
    m_enemy.reset();
    m_progress = nullptr;
    // Ends a routine still waiting for its next frame, even if a new battle is prepared before it
    // wakes.
    ++m_battleSerial;
    m_monsterPositionTransform = nullptr;
    m_soulstoneTaken = framework::SecValueInt32(0);
    m_heroHPMax = m_heroHP = m_enemyHPMax = m_enemyHP = 0;
    // Put back only if it still names this battle, so a stage set by something else is not
    // overwritten.
    if (BattleModel::CurrentStage == BattleStage::StoreUpgradeBattle) {
        BattleModel::CurrentStage = BattleStage::Dungeon;
    }
}

void StoreUpgradeBattleModel::AttackMonster(int64_t damage, bool isCritical, UnitMissileViewPort* missile,
                                            PetAttackType petAttType) {
    if (!m_isPlaying || !m_enemy || m_progress == nullptr) {
        return;
    }
    // Renewed before the evade check, so a dodged attack also shows that the battle is alive.
    m_safetyTime = engine::Time::RealtimeSinceStartup();
    if (m_enemy->Evade().Play()) {
        return;
    }
    const int64_t before = m_enemy->CurrentHP();
    StoreUpgradeBattlePort& view = StoreUpgradeBattlePort::Current();
    view.ShowDamage(damage, isCritical, false, missile, m_enemy->View().get(), petAttType);
    m_enemy->UnderAttack(damage);
    // Measured from the HP before and after, so the gauge, saved progress and soul stones follow
    // what the enemy really lost: 1000 down to 700 credits 300, whatever damage was passed in and
    // shown.
    const int64_t lost = before - m_enemy->CurrentHP();
    m_enemyHP -= lost;
    RefreshGauges();
    const int32_t souls = store_upgrade::AccumulateDamage(*m_progress, lost);
    m_soulstoneTaken.Add(souls);
    if (souls > 0) {
        // Paid at once, hit by hit, so soul stones already earned stay with the player if the
        // battle is stopped; m_soulstoneTaken just sums them for the result.
        ZrResource::Earn(ZrResourceTypes::SoulStone, souls);
        view.ShowSoulEarn(m_monsterPositionTransform, souls);
    }
}

// Without a target the hit goes to the first living hero, and no evade is tried for it.
void StoreUpgradeBattleModel::AttackHero(int64_t damage, bool isCritical, Hero* target) {
    if (target != nullptr && target->Evade().Play()) {
        return;
    }
    if (!m_isPlaying || m_aliveHeros.empty()) {
        return;
    }
    if (target == nullptr) {
        target = m_aliveHeros.front().get();
    }
    const auto it =
        std::find_if(m_aliveHeros.begin(), m_aliveHeros.end(),
                     [target](const std::shared_ptr<Hero>& hero) { return hero.get() == target; });
    const int64_t before = target->CurrentHP();
    const int64_t remaining = target->UnderAttack(damage);
    if (remaining <= 0 && it != m_aliveHeros.end()) {
        const auto index = it - m_aliveHeros.begin();
        // Stored before the erase below: this shared pointer keeps the hero alive, and target is
        // still used afterwards.
        m_deadUnits.push_back(*it);
        // The same index leaves both lists, or the remaining counts would belong to the wrong
        // heroes.
        m_attackCount.erase(m_attackCount.begin() + index);
        m_aliveHeros.erase(it);
    }
    const int64_t lost = before - target->CurrentHP();
    StoreUpgradeBattlePort::Current().ShowDamage(lost, isCritical, true, nullptr, target->View().get(),
                                                 PetAttackType::None);
    m_heroHP -= lost;
    RefreshGauges();
}

// Spreads the enemy's attacks evenly by taking the first hero with fewer than the highest count,
// or the first hero when all are equal. Three heroes go 0,0,0 to 1,0,0 to 1,1,0 to 1,1,1, and then
// the first is chosen again. If the first dies at 1,1,0, the counts become 1,0 and the last hero
// is next.
Hero* StoreUpgradeBattleModel::GetAndChangeTargetedHero() {
    if (m_aliveHeros.empty()) {
        return nullptr;
    }
    const int32_t most = *std::max_element(m_attackCount.begin(), m_attackCount.end());
    size_t chosen = 0;
    for (size_t i = 0; i < m_attackCount.size(); ++i) {
        if (m_attackCount[i] < most) {
            chosen = i;
            break;
        }
    }
    ++m_attackCount[chosen];
    return m_aliveHeros[chosen].get();
}

// Restarts the safety clock on resuming, so a long pause is not taken for a stalled battle.
void StoreUpgradeBattleModel::OnPause(bool pauseStatus) {
    if (!pauseStatus && m_isPlaying) {
        m_safetyTime = engine::Time::RealtimeSinceStartup();
    }
}

void StoreUpgradeBattleModel::RefreshGauges() const {
    StoreUpgradeBattlePort& view = StoreUpgradeBattlePort::Current();
    view.RefreshHeroGauge(m_heroHP, m_heroHPMax);
    view.RefreshEnemyGauge(m_enemyHP, m_enemyHPMax);
}

}  // namespace game
