#pragma once
// What the challenge and the hard tower's battles share: the player's captain and opened heroes on
// the left against a floor's team of enemy hero copies on the right, both sides fighting on their
// own until one is wiped out, deadlier in timed phases of battle time (x2 from 20 s, x4 from 30 s,
// x6 from 40 s, x10 from 50 s). The screen changer prepares a battle (CleanUp, PrepareStage,
// PlaceEnemies, PlaceHeros) and starts it (StartBattle); the routine then steps every living unit
// once a frame with the frame delta clamped to 1/30 s and, when a side is empty, counts the try and
// the win (no enemy left, also when both sides fell together) or the loss. A stopped battle ends
// without counting anything. Each mode says what its floors are and what a win pays.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/vector3.h"
#include "engine/routines/routine.h"
#include "framework/values/sec_value_int32.h"
#include "framework/values/sec_value_ratio.h"
#include "game/battle/battle_stage.h"
#include "game/battle/towers/tower_battle.h"
#include "game/battle/towers/tower_field.h"
#include "game/battle/towers/tower_sides.h"
#include "game/ports/tower_battle_view_port.h"

namespace game {

class CommonStatus;
class Hero;
class TowerFloorRow;
class Unit;
class UnitStateBase;

// What tells the two towers' battles apart in what they share: the mode, the battle kind the
// enemies' stats are made for, their shown size, the low-performance preference and the mode's
// counters in CommonStatus.
struct TowerBattleRules {
    using Counter = framework::SecValueInt32 CommonStatus::*;

    TowerMode mode;
    BattleStage enemyStage;
    float enemyScale;
    const char* lowPerformanceKey;
    Counter floor;
    Counter lastClearFloor;
    Counter tryCount;
    Counter win;
    Counter lose;
};

class TowerBattleBase : public TowerSides<ITowerBattle, Hero, Hero> {
public:
    TowerBattleBase(const TowerBattleBase&) = delete;
    TowerBattleBase& operator=(const TowerBattleBase&) = delete;

    int32_t CurrentFloor() const override { return m_currentFloor.Value(); }
    const std::optional<framework::SecValueRatio>& CurrentPhaseEffect() const override {
        return m_currentPhaseEffect;
    }
    void SetCurrentPhaseEffect(std::optional<framework::SecValueRatio> effect) {
        m_currentPhaseEffect = std::move(effect);
    }
    // 1 in phase 0, else the phase's factor (the last one from the last phase on).
    int32_t CurrentPhaseEffectMult() const;
    // The low-performance switch: its preference read once, written and saved at once.
    bool LowPerformance() override;
    void SetLowPerformance(bool on);
    bool IsLowPerformanceMode() override { return LowPerformance(); }

    // Builds both sides for a floor: false (logged, nothing prepared) for a floor the table
    // cannot give.
    bool PrepareStage(int32_t floor);
    void PlaceEnemies(TowerFormation& formation);
    void PlaceHeros(TowerFormation& formation);
    // Marks the stage, shows the HP bars and starts the routine on the director.
    void StartBattle();
    bool Frame(float timeDelta) override;
    void CheckPhase();
    void AttackTarget(int64_t damage, bool isCritical, const std::shared_ptr<Unit>& target,
                      PetAttackType petAttType) override;
    std::shared_ptr<Unit> FindClosestTarget(Unit& from, bool fromEnemy) override;
    // Gives every unit and aura back; the lists are empty then.
    void CleanUp();
    // What the battle kept of a run, forgotten as the run ends: a battle still playing stops and
    // gives its units back, both modes go off and the low-performance switch is read anew.
    void ForgetRun();
    engine::Transform* EffectPanel() override { return TowerBattleViewPort::Current().EffectPanel(Mode()); }

    size_t EnemyAuraCount() const { return m_enemyAuras.size(); }

    int32_t CurrentPhase = 0;
    // After a win play the same floor again, or the next one; the views set at most one.
    bool RepeatMode = false;
    bool AutoMode = false;

protected:
    explicit TowerBattleBase(const TowerBattleRules& rules) : m_rules(rules) {}
    ~TowerBattleBase() = default;

    TowerMode Mode() const { return m_rules.mode; }
    // Reads the floor's row and keeps it; none when there is none.
    virtual TowerFloorRow* LoadFloor(int32_t floor) = 0;
    // The mode's first find-target state.
    virtual std::shared_ptr<UnitStateBase> MakeFindTarget(bool isEnemy) const = 0;
    // Whether a unit's current state is the mode's state of an enemy.
    virtual bool IsEnemyUnit(const Unit& unit) const = 0;
    // The mode's payout of a win; then NoteClear and CountWin.
    virtual void winBattle() = 0;
    // The mode's last cleared floor: its floor on a first clear (reported too), else the floor
    // played.
    void NoteClear(bool isFirstClear);
    // The last cleared floor held below maxFloor, and the win counted.
    void CountWin(int32_t maxFloor);

private:
    void setupHero(const std::shared_ptr<Hero>& hero);
    // An enemy copy of a hero row's type and tier with the floor row's stats.
    std::shared_ptr<Hero> MakeEnemy(int32_t type, int32_t tier) const;
    void loseBattle();
    void EndBattle();
    tower_field::LowPerformanceSwitch& lowPerformanceSwitch();

    std::map<int64_t, std::shared_ptr<TowerEffectObject>> m_enemyAuras;
    const TowerBattleRules m_rules;
    TowerFloorRow* m_floorRow = nullptr;

protected:
    framework::SecValueInt32 m_currentFloor;

private:
    std::optional<framework::SecValueRatio> m_currentPhaseEffect;
    std::optional<tower_field::LowPerformanceSwitch> m_lowPerformance;
};

}  // namespace game
