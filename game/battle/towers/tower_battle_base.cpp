/*
 * Runs a tower battle from preparing the floor to counting its outcome, for both towers.
 * PrepareStage loads the row and fills the lists of living units; Frame then advances the phase
 * and both sides until NextStep yields no step, and EndBattle hands over to the winBattle or
 * loseBattle handler. The living lists, the HP totals and the aura map are shared state:
 * AttackTarget keeps them in step with each hit, and CleanUp releases the units and auras.
 * Differences between the towers come from m_rules and the overridden methods.
 */
#include "game/battle/towers/tower_battle_base.h"

#include <algorithm>

#include "engine/core/log.h"
#include "game/balance/common_header.h"
#include "game/battle/common/battle_model.h"
#include "game/battle/common/effect_at.h"
#include "game/battle/hero.h"
#include "game/battle/towers/tower_field.h"
#include "game/battle/towers/tower_table_rows.h"
#include "game/battle/towers/tower_win_notes.h"
#include "game/core/common_status.h"
#include "game/units/unit_model.h"

namespace game {

// Phases count from 1 while the effects count from 0, and phases past the end reuse the last
// effect: with three effects, phase 1 reads the first and phase 5 the third. Phase 0 is neutral.
int32_t TowerBattleBase::CurrentPhaseEffectMult() const {
    if (CurrentPhase == 0) {
        return 1;
    }
    const balance::Ints& effects = CommonHeader::Tower().PhaseEffects;
    const size_t at = std::min(static_cast<size_t>(CurrentPhase - 1), effects.size() - 1);
    return effects[at].Value();
}

bool TowerBattleBase::LowPerformance() {
    return lowPerformanceSwitch().Get();
}

void TowerBattleBase::SetLowPerformance(bool on) {
    lowPerformanceSwitch().Set(on);
}

// Created on first use from the tower's own key and then reused until ForgetRun drops it.
tower_field::LowPerformanceSwitch& TowerBattleBase::lowPerformanceSwitch() {
    if (!m_lowPerformance) {
        m_lowPerformance.emplace(m_rules.lowPerformanceKey);
    }
    return *m_lowPerformance;
}

// Adds to HeroHPMax, so PrepareStage has to zero the total before the first hero enters. A null
// hero is skipped and adds nothing.
void TowerBattleBase::setupHero(const std::shared_ptr<Hero>& hero) {
    if (!hero) {
        return;
    }
    tower_field::EnterHero(*hero, MakeFindTarget(false), BattleStage::ChallengeTower);
    m_aliveHeros.push_back(hero);
    HeroHPMax += hero->MaxHP();
}

// The row is loaded before other state is touched, so a missing floor returns false without
// starting a new battle. Totals are zeroed before units are added, and the HP views are refreshed
// last, when both totals are complete.
bool TowerBattleBase::PrepareStage(int32_t floor) {
    m_floorRow = LoadFloor(floor);
    if (!m_floorRow) {
        engine::Log::Error("The tower has no floor {} to prepare", floor);
        return false;
    }
    ++m_battleSerial;
    HeroHPMax = 0;
    m_currentFloor.SetValue(floor);
    m_bIsPlaying = true;
    CurrentPhase = 0;
    m_battleTime = 0.0f;
    m_currentPhaseEffect.reset();

    setupHero(Hero::MakeCaptainWithCurrentCostume());
    Hero::IterateOpenedHeros(std::function<bool(Hero&)>{},
                             [this](const std::shared_ptr<Hero>& hero) { setupHero(hero); });
    HeroHP = HeroHPMax;
    EnemyHPMax = 0;

    // The count doubles as the range of unit indices passed to GetData, so it is held to the
    // number of heroes; a negative column gives no enemies. An index without a row or a hero is
    // skipped, so fewer enemies may appear than the floor asks for.
    const int32_t enemies = std::clamp(m_floorRow->NumberOfEnemies.Value(), 0, UnitModel::NumberOfHeros);
    for (int32_t i = 0; i < enemies; ++i) {
        const HeroDataRow* row = UnitModel::Instance().GetData(i);
        std::shared_ptr<Hero> enemy = row ? MakeEnemy(row->Type, row->Tier) : nullptr;
        if (!enemy) {
            continue;
        }
        enemy->ChangeState(MakeFindTarget(true));
        if (!LowPerformance()) {
            // Keyed by UUID so that AttackTarget can find and remove the aura of the enemy that
            // dies.
            m_enemyAuras[enemy->UUID()] = TowerBattleViewPort::Current().MakeEnemyAura(enemy->View().get());
        }
        m_aliveEnemies.push_back(enemy);
        EnemyHPMax += enemy->MaxHP();
    }
    EnemyHP = EnemyHPMax;
    m_deadUnits.clear();

    TowerBattleViewPort& view = TowerBattleViewPort::Current();
    view.RefreshPhase(Mode());
    view.RefreshHeroHP(Mode());
    view.RefreshEnemyHP(Mode());
    return true;
}

// Reads m_floorRow without a check, so it may run only after PrepareStage has loaded a floor. The
// levels go into creating the hero and the bonuses into its stats afterwards.
std::shared_ptr<Hero> TowerBattleBase::MakeEnemy(int32_t type, int32_t tier) const {
    std::shared_ptr<Hero> enemy = Hero::MakeTowerEnemy(type, tier, m_floorRow->ATTLevel, m_floorRow->HPLevel);
    if (enemy) {
        enemy->MakeStatForTowerEnemy(m_rules.enemyStage, m_floorRow->ATTManip, m_floorRow->HPManip);
    }
    return enemy;
}

void TowerBattleBase::PlaceEnemies(TowerFormation& formation) {
    tower_field::PlaceInRangeRows(m_aliveEnemies, formation, getScale() * m_rules.enemyScale,
                                  UnitDirection::Left,
                                  [](UnitViewPort& view) { view.SetTint(0.6f, 0.6f, 0.6f, 1.0f); });
}

void TowerBattleBase::PlaceHeros(TowerFormation& formation) {
    tower_field::PlaceInRangeRows(m_aliveHeros, formation, getScale(), UnitDirection::Right);
}

void TowerBattleBase::StartBattle() {
    // Set for the hard tower as well, so code that reads CurrentStage sees the same stage in both
    // towers.
    BattleModel::CurrentStage = BattleStage::ChallengeTower;
    ShowHPBars();
    StartOnDirector("tower battle");
}

bool TowerBattleBase::Frame(float timeDelta) {
    if (const std::optional<float> dt = NextStep(timeDelta)) {
        // The phase is checked before the sides step, so a phase that begins in this frame already
        // has its factor in place for the hits of this step.
        CheckPhase();
        StepSides(*dt);
        return true;
    }
    EndBattle();
    return false;
}

// The repeat and auto controls are hidden even when no battle is being played, but the try is
// counted and the outcome settled only for a running one. Counting comes before Conclude, so a try
// is recorded whichever handler runs.
void TowerBattleBase::EndBattle() {
    if (m_bIsPlaying) {
        BattleModel::CurrentStage = BattleStage::None;
    }
    TowerBattleViewPort::Current().HideRepeatAndAuto(Mode());
    if (!m_bIsPlaying) {
        return;
    }
    (CommonStatus::Instance().*m_rules.tryCount).Add(1);
    Conclude([this] { loseBattle(); }, [this] { winBattle(); });
}

// Has to follow the ladder's Clear, because a first clear reads the progress already advanced:
// winning floor 12 for the first time records and reports 13. A repeat win records the floor just
// played.
void TowerBattleBase::NoteClear(bool isFirstClear) {
    CommonStatus& status = CommonStatus::Instance();
    framework::SecValueInt32& lastClear = status.*m_rules.lastClearFloor;
    if (isFirstClear) {
        const int32_t floor = (status.*m_rules.floor).Value();
        lastClear.SetValue(floor);
        tower_wins::ReportClearedFloor(floor);
    } else {
        lastClear.SetValue(CurrentFloor());
    }
}

// Runs after NoteClear, whose first-clear value can pass the last row: in a tower of 100 floors,
// clearing floor 99 records 100, which is brought back to 99 here.
void TowerBattleBase::CountWin(int32_t maxFloor) {
    CommonStatus& status = CommonStatus::Instance();
    framework::SecValueInt32& lastClear = status.*m_rules.lastClearFloor;
    if (lastClear.Value() >= maxFloor) {
        lastClear.SetValue(maxFloor - 1);
    }
    (status.*m_rules.win).Add(1);
}

void TowerBattleBase::loseBattle() {
    RepeatMode = false;
    AutoMode = false;
    CommonStatus& status = CommonStatus::Instance();
    (status.*m_rules.lose).Add(1);
    // The flag tells the panel whether the lost floor was the next one to clear or a replay.
    TowerBattleViewPort::Current().Lose(Mode(), (status.*m_rules.floor).Value() == CurrentFloor());
}

// Advances at most one phase per call. times[CurrentPhase] is the battle time at which the next
// phase starts, so the size test also ends the phases after the last entry.
void TowerBattleBase::CheckPhase() {
    const balance::Ints& times = CommonHeader::Tower().PhaseTimes;
    if (CurrentPhase >= static_cast<int32_t>(times.size()) ||
        m_battleTime < static_cast<float>(times[static_cast<size_t>(CurrentPhase)].Value())) {
        return;
    }
    CurrentPhase += 1;
    // Computed after CurrentPhase has grown, as the multiplier depends on it; a multiplier of 3
    // becomes 300 over 100.
    m_currentPhaseEffect = framework::SecValueRatio(CurrentPhaseEffectMult() * 100, 100);
    TowerBattleViewPort::Current().RefreshPhase(Mode());
    // Low performance drops just the visual effects; the new phase and its damage factor are
    // already in force.
    if (LowPerformance()) {
        return;
    }
    for (const std::shared_ptr<Hero>& hero : m_aliveHeros) {
        EffectAt(EffectType::TowerPhaseHero, hero->View().get(), {0.0f, 20.0f, 0.0f});
    }
    for (const std::shared_ptr<Hero>& enemy : m_aliveEnemies) {
        EffectAt(EffectType::TowerPhaseEnemy, enemy->View().get(), {0.0f, 20.0f, 0.0f});
    }
}

void TowerBattleBase::AttackTarget(int64_t damage, bool isCritical, const std::shared_ptr<Unit>& target,
                                   PetAttackType petAttType) {
    // Evasion is tested last, so a missing or dead target never uses up a roll.
    if (!target || !target->IsAlive || target->Evade().Play()) {
        return;
    }
    const bool isEnemy = IsEnemyUnit(*target);
    // Read before the hit, because the damage shown and taken from the side's total is the HP
    // actually lost: from 100 to 70 is 30, whatever damage was asked for.
    const int64_t before = target->CurrentHP();
    const int64_t after = target->UnderAttack(damage);
    if (after <= 0) {
        // A dead unit leaves the living list at once, so FindClosestTarget stops offering it.
        tower_field::MoveToDead(isEnemy ? m_aliveEnemies : m_aliveHeros, m_deadUnits, target->UUID());
        if (isEnemy) {
            auto aura = m_enemyAuras.find(target->UUID());
            if (aura != m_enemyAuras.end()) {
                // The map can hold an empty aura, since PrepareStage stores the view's answer
                // unchecked.
                if (aura->second) {
                    aura->second->Destroy();
                }
                m_enemyAuras.erase(aura);
            }
        }
    }
    const int64_t shown = before - after;
    TowerBattleViewPort& view = TowerBattleViewPort::Current();
    if (!LowPerformance()) {
        view.ShowDamage(shown, isCritical, !isEnemy, target->View().get(), EffectPanel(), petAttType);
    }
    if (isEnemy) {
        EnemyHP -= shown;
        view.RefreshEnemyHP(Mode());
    } else {
        HeroHP -= shown;
        view.RefreshHeroHP(Mode());
    }
}

std::shared_ptr<Unit> TowerBattleBase::FindClosestTarget(Unit& from, bool fromEnemy) {
    // The flag names the side of the searching unit, so the opposite list is searched.
    return tower_field::Closest(fromEnemy ? m_aliveHeros : m_aliveEnemies, tower_field::PositionOf(from));
}

// Auras of slain enemies were already erased in AttackTarget; this destroys the remaining ones and
// empties the map for the next floor.
void TowerBattleBase::CleanUp() {
    ReturnUnits();
    for (auto& [uuid, aura] : m_enemyAuras) {
        if (aura) {
            aura->Destroy();
        }
    }
    m_enemyAuras.clear();
}

// The battle is stopped before its units are returned, so cleaning up does not happen under a
// running battle. Dropping the switch makes its next use create it again from the key.
void TowerBattleBase::ForgetRun() {
    StopBattle();
    CleanUp();
    RepeatMode = false;
    AutoMode = false;
    m_lowPerformance.reset();
}

}  // namespace game
