/*
 * Runs one war tower battle from setup to payout. PrepareStage picks the floor row, builds both
 * sides and sums their HP; the two Place methods put them on the field; StartBattle marks the
 * stage, and Frame steps both sides until no step is left and EndBattle settles a win or a loss.
 * Hits come in through AttackTarget, which keeps the living lists, the HP totals and the bars in
 * line. PrepareStage must succeed first, since the result methods read the tier, floor and row it
 * stores.
 */
#include "game/battle/towers/war_tower_battle_model.h"

#include <algorithm>
#include <optional>

#include "engine/core/log.h"
#include "framework/time/session_clock.h"
#include "game/battle/common/battle_model.h"
#include "game/battle/hero.h"
#include "game/battle/monster.h"
#include "game/battle/towers/tower_field.h"
#include "game/battle/towers/tower_win_notes.h"
#include "game/battle/towers/war_tower_model.h"
#include "game/battle/towers/war_tower_monster_states.h"
#include "game/battle/towers/war_tower_unit_states.h"
#include "game/battle/war_tower_status.h"
#include "game/core/common_status.h"
#include "game/ports/tower_battle_view_port.h"
#include "game/ports/war_tower_battle_view_port.h"

namespace game {

namespace {
// Start value for the search for the foremost hero; it has to lie left of any position on the
// field.
constexpr float kLeftmost = -100000.0f;

// May be null; the callers here then record 0 for the date or the second.
const framework::SessionClock* Clock() {
    return framework::SessionClock::Current();
}
}  // namespace

// Built on the first call and kept until the program ends, so one object serves battle after
// battle.
WarTowerBattleModel& BattleModel::WarTower() {
    static WarTowerBattleModel warTower;
    return warTower;
}

bool WarTowerBattleModel::LowPerformance() {
    return WarTowerModel::Instance().LowPerformance();
}

// Tells the side by the unit's current state, so a monster's states must derive from
// UnitStateWarTowerMonster. A unit without a state counts as a hero.
bool WarTowerBattleModel::IsMonster(const Unit& unit) {
    return dynamic_cast<const UnitStateWarTowerMonster*>(unit.State().get()) != nullptr;
}

engine::Transform* WarTowerBattleModel::EffectPanel() {
    return WarTowerBattleViewPort::Current().EffectPanel();
}

void WarTowerBattleModel::setupHero(const std::shared_ptr<Hero>& hero) {
    if (!hero) {
        return;
    }
    tower_field::EnterHero(*hero, std::make_shared<UnitStateWarTowerFindTarget>(), BattleStage::WarTower);
    m_aliveHeros.push_back(hero);
    HeroHPMax += hero->MaxHP();
}

bool WarTowerBattleModel::PrepareStage(int32_t tier, int32_t floor) {
    WarTowerDataRow* row = WarTowerModel::Instance().GetData(tier, floor);
    // Checked before anything is changed, so a refused floor leaves the model as it was.
    if (!row) {
        engine::Log::Error("The war tower has no floor {} for tier {} ({} floors)", floor, tier,
                           WarTowerModel::GetMaxFloor(tier));
        return false;
    }
    ++m_battleSerial;
    m_currentFloor.SetValue(floor);
    HeroHPMax = 0;
    m_bIsPlaying = true;
    m_currentTier = tier;
    m_battleTime = 0.0f;

    setupHero(Hero::MakeCaptainWithCurrentCostume());
    // Heroes join only when their tier matches the tower's; the captain above joins whatever the
    // tier.
    Hero::IterateOpenedHeros([tier](Hero& hero) { return hero.Tier() == tier; },
                             [this](const std::shared_ptr<Hero>& hero) { setupHero(hero); });
    HeroHP = HeroHPMax;
    EnemyHPMax = 0;

    // Shares ownership of the row, which the monsters and the result methods use later. The row
    // must already be owned by a shared_ptr for this to work.
    m_floorData = row->shared_from_this();
    const bool isRetry = WarTowerModel::IsRetryFloor(tier, floor);
    for (int32_t slot = 0; slot < WarTowerModel::NumMonsterTypes; ++slot) {
        const int32_t count = m_floorData->MonsterCount[static_cast<size_t>(slot)].Value();
        // An empty slot with a count of 0 is normal and passes silently. A count without monster
        // data is logged and skipped, and the other slots still fill.
        if (count > 0 && !m_floorData->GetMonsterData(slot)) {
            engine::Log::Error("The war tower's floor {} of tier {} names no monster in slot {}", floor, tier,
                               slot);
            continue;
        }
        for (int32_t i = 0; i < count; ++i) {
            auto monster = std::make_shared<Monster>(m_floorData, slot, isRetry);
            // Stats are made for this stage before MaxHP goes into the total. Three monsters of
            // 500 HP and two of 1000 give the side 3500.
            monster->MakeStat(BattleStage::WarTower);
            monster->ChangeState(std::make_shared<UnitStateWarTowerMonsterFindTarget>());
            m_aliveEnemies.push_back(monster);
            EnemyHPMax += monster->MaxHP();
        }
    }
    EnemyHP = EnemyHPMax;
    m_deadUnits.clear();

    WarTowerBattleViewPort& view = WarTowerBattleViewPort::Current();
    view.RefreshHeroHP();
    view.RefreshEnemyHP();
    return true;
}

void WarTowerBattleModel::PlaceEnemies(ZombieFormation& formation) {
    // Moves the first monster to the end, so A, B, C take their places as B, C, A. The test
    // matters: stepping past the beginning of an empty list is undefined. A second call would
    // rotate the list again.
    if (!m_aliveEnemies.empty()) {
        std::rotate(m_aliveEnemies.begin(), m_aliveEnemies.begin() + 1, m_aliveEnemies.end());
    }
    const int32_t count = static_cast<int32_t>(m_aliveEnemies.size());
    for (int32_t i = 0; i < count; ++i) {
        Monster& monster = *m_aliveEnemies[static_cast<size_t>(i)];
        const engine::Vector3 position = formation.GetZombiePosition(count, i);
        // Set on the monster as well as on the view, so one without a view still has its place in
        // the battle.
        monster.SetPosition(position);
        const std::shared_ptr<UnitViewPort> view = monster.View();
        if (!view) {
            continue;
        }
        view->SetParent(formation.Parent());
        view->SetPosition(position);
        const float scale =
            m_floorData ? m_floorData->Scale[static_cast<size_t>(monster.WarTowerMonsterOrder())] : 1.0f;
        view->SetLocalScale({scale, scale, scale});
        if (UnitSkeletonView* skeleton = view->SkeletonView()) {
            skeleton->SetSortingLayer(tower_field::kSkeletonLayer);
        }
        view->SetDirection(UnitDirection::Left);
        view->WaitingMotion();
    }
}

void WarTowerBattleModel::PlaceHeros(TowerFormation& formation) {
    tower_field::PlaceInRangeRows(m_aliveHeros, formation, getScale(), UnitDirection::Right);
    WarTowerBattleViewPort::Current().ResetCamera();
    followFirstHero();
}

// Picks the living hero with the greatest x, the one nearest the monsters, since heroes face
// right. On a tie the earlier in the list stays: with x at 120, 300 and 300 it is the second.
std::shared_ptr<Hero> WarTowerBattleModel::findFirstHero() const {
    float best = kLeftmost;
    std::shared_ptr<Hero> found;
    for (const std::shared_ptr<Hero>& hero : m_aliveHeros) {
        if (!hero || !hero->IsAlive) {
            continue;
        }
        const float x = tower_field::PositionOf(*hero).x;
        if (x > best) {
            best = x;
            found = hero;
        }
    }
    return found;
}

void WarTowerBattleModel::followFirstHero() const {
    const std::shared_ptr<Hero> first = findFirstHero();
    // Without a living hero, or when that hero has no view, the camera stays where it is.
    if (const std::shared_ptr<UnitViewPort> view = first ? first->View() : nullptr) {
        WarTowerBattleViewPort::Current().SetNewPos(*view);
    }
}

void WarTowerBattleModel::StartBattle() {
    m_battleTime = 0.0f;
    BattleModel::CurrentStage = BattleStage::WarTower;
    ShowHPBars();
    const framework::SessionClock* clock = Clock();
    // The day is taken at the start, so a battle that runs past midnight is booked on the day it
    // began.
    m_playStartDate = clock != nullptr ? clock->TodayNumber().value_or(0) : 0;
    StartOnDirector("war tower's battle");
}

bool WarTowerBattleModel::Frame(float timeDelta) {
    // An empty step means the battle is over: it is settled in this same call, and false tells the
    // caller to stop.
    if (const std::optional<float> dt = NextStep(timeDelta)) {
        StepSides(*dt);
        followFirstHero();
        return true;
    }
    EndBattle();
    return false;
}

void WarTowerBattleModel::EndBattle() {
    // A call while nothing is being played is ignored, so it records no result and pays nothing.
    if (!m_bIsPlaying) {
        return;
    }
    BattleModel::CurrentStage = BattleStage::None;
    Conclude([this] { loseBattle(); }, [this] { winBattle(); });
}

void WarTowerBattleModel::winBattle() {
    const int32_t tier = m_currentTier;
    const int32_t floor = CurrentFloor();
    framework::SecValueInt32& current = WarTowerModel::GetCurrentFloor(tier);
    // Must be read before the current floor moves on below, or a first clear would look like a
    // repeat.
    const bool isFirstClear = current.Value() == floor;
    int32_t reward = 0;
    if (isFirstClear) {
        reward = m_floorData->ClearReward.Value();
        // Floors count from 0 while the report counts from 1: a first clear of index 49 is
        // reported as floor 50, and the current floor moves to 50 if the tier's maximum allows it.
        if (current.Value() < WarTowerModel::GetMaxFloor(tier)) {
            current.SetValue(current.Value() + 1);
        }
        tower_wins::ReportClearedFloor(floor + 1, "WarTower {0}F Clear!");
    } else {
        reward = m_floorData->TryReward.Value();
    }
    CommonStatus::Instance().WarTowerWin.at(static_cast<size_t>(tier)).Add(1);

    WarTowerStatus& status = WarTowerStatus::Instance();
    const size_t at = static_cast<size_t>(tier);
    // Play count, last play and powder are booked for a win only; loseBattle leaves them alone.
    status.PlayCount[at].Add(1);
    const framework::SessionClock* clock = Clock();
    status.LastPlayTimes[at].SetValue(clock != nullptr ? clock->CurrentSecond().value_or(0) : 0);
    status.LastPlayDate[at].SetValue(m_playStartDate);
    status.RedStonePowder.Add(reward);
    WarTowerBattleViewPort::Current().Win(*m_floorData, isFirstClear, reward);
}

void WarTowerBattleModel::loseBattle() {
    CommonStatus::Instance().WarTowerLose.at(static_cast<size_t>(m_currentTier)).Add(1);
    WarTowerBattleViewPort::Current().Lose(
        *m_floorData, WarTowerModel::GetCurrentFloor(m_currentTier).Value() == CurrentFloor());
}

void WarTowerBattleModel::AttackTarget(int64_t damage, bool isCritical, const std::shared_ptr<Unit>& target,
                                       PetAttackType petAttType) {
    // The evade roll comes last, so it is made only for a living target in a running battle. An
    // evaded hit changes no HP and shows no number.
    if (!m_bIsPlaying || !target || !target->IsAlive || target->Evade().Play()) {
        return;
    }
    // Read before the hit, because the side is told from the unit's state and must not depend on
    // what the hit does to it.
    const bool isMonster = IsMonster(*target);
    const int64_t before = target->CurrentHP();
    const int64_t after = target->UnderAttack(damage);
    if (after <= 0) {
        if (isMonster) {
            // Leaving the living list takes the unit out of later target searches, while the dead
            // list takes it over.
            tower_field::MoveToDead(m_aliveEnemies, m_deadUnits, target->UUID());
        } else {
            tower_field::MoveToDead(m_aliveHeros, m_deadUnits, target->UUID());
        }
    }
    // Taken from the HP before and after and not from the damage asked for, so the number shown
    // and the side's total move by the same amount: 1000 falling to 700 gives 300.
    const int64_t shown = before - after;
    WarTowerBattleViewPort& view = WarTowerBattleViewPort::Current();
    // Low performance drops just the damage number; totals and bars are still updated.
    if (!LowPerformance()) {
        view.ShowDamage(shown, isCritical, !isMonster, target->View().get(), EffectPanel(), petAttType);
    }
    if (isMonster) {
        EnemyHP -= shown;
        view.RefreshEnemyHP();
    } else {
        HeroHP -= shown;
        view.RefreshHeroHP();
    }
}

std::shared_ptr<Unit> WarTowerBattleModel::FindClosestTarget(Unit& from) {
    const engine::Vector3 at = tower_field::PositionOf(from);
    // Monsters search the heroes, and any other unit searches the monsters.
    if (IsMonster(from)) {
        return tower_field::Closest(m_aliveHeros, at);
    }
    return tower_field::Closest(m_aliveEnemies, at);
}

}  // namespace game
