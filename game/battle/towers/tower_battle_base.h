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
#include "game/battle/towers/tower_battle.h"
#include "game/battle/towers/tower_field.h"
#include "game/ports/tower_battle_view_port.h"

namespace game {

class Hero;
class Unit;
class UnitStateBase;

class TowerBattleBase : public ITowerBattle {
public:
    TowerBattleBase(const TowerBattleBase&) = delete;
    TowerBattleBase& operator=(const TowerBattleBase&) = delete;

    bool IsPlaying() const { return m_bIsPlaying; }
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
    // Display scale of the units: 1 up to 10 a side, shrinking to 0.65 from 45 on.
    engine::Vector3 getScale() const;
    void PlaceEnemies(TowerFormation& formation);
    void PlaceHeros(TowerFormation& formation);
    // Marks the stage, shows the HP bars and starts the routine on the director.
    void StartBattle();
    // The routine: the opening passive-skill notices, then Frame every frame until it says no.
    engine::Routine UpdateBattle();
    // One step of a started battle: false once it has ended (the result counted then, unless it
    // was stopped).
    bool Frame(float timeDelta);
    void CheckPhase();
    void AttackTarget(int64_t damage, bool isCritical, const std::shared_ptr<Unit>& target,
                      PetAttackType petAttType) override;
    std::shared_ptr<Unit> FindClosestTarget(Unit& from, bool fromEnemy) override;
    // Power attacks do nothing here; multi attacks send missiles at the nearest enemies.
    bool DoPowerAttack(Hero& from, int64_t damage) override;
    bool DoMultiAttack(Hero& from, UnitMissileView* missile, int32_t numOfTarget, int64_t damage) override;
    // Ends the battle without a result: every living unit waits.
    void StopBattle();
    // Gives every unit and aura back; the lists are empty then.
    void CleanUp();
    engine::Transform* EffectPanel() override { return TowerBattleViewPort::Current().EffectPanel(Mode()); }

    const std::vector<std::shared_ptr<Hero>>& AliveHeros() const { return m_aliveHeros; }
    const std::vector<std::shared_ptr<Hero>>& AliveEnemies() const { return m_aliveEnemies; }
    const std::vector<std::shared_ptr<Hero>>& DeadUnits() const { return m_deadUnits; }
    size_t EnemyAuraCount() const { return m_enemyAuras.size(); }
    float BattleTime() const { return m_battleTime; }

    int64_t HeroHPMax = 0;
    int64_t HeroHP = 0;
    int64_t EnemyHPMax = 0;
    int64_t EnemyHP = 0;
    int32_t CurrentPhase = 0;
    // After a win play the same floor again, or the next one; the views set at most one.
    bool RepeatMode = false;
    bool AutoMode = false;

protected:
    TowerBattleBase() = default;
    ~TowerBattleBase() = default;

    virtual TowerMode Mode() const = 0;
    virtual const char* LowPerformanceKey() const = 0;
    // Reads the floor's row; false when there is none.
    virtual bool LoadFloor(int32_t floor) = 0;
    virtual int32_t FloorEnemies() const = 0;
    // An enemy copy of a hero row's type and tier with the floor row's stats.
    virtual std::shared_ptr<Hero> MakeEnemy(int32_t type, int32_t tier) = 0;
    // The mode's first find-target state.
    virtual std::shared_ptr<UnitStateBase> MakeFindTarget(bool isEnemy) const = 0;
    // Whether a unit's current state is the mode's state of an enemy.
    virtual bool IsEnemyUnit(const Unit& unit) const = 0;
    virtual float EnemyScale() const = 0;
    virtual framework::SecValueInt32& TryCount() = 0;
    virtual void winBattle() = 0;
    virtual void loseBattle() = 0;

private:
    void setupHero(const std::shared_ptr<Hero>& hero);
    bool ShowOpeningNotices();
    void EndBattle();
    tower_field::LowPerformanceSwitch& lowPerformanceSwitch();

    std::vector<std::shared_ptr<Hero>> m_deadUnits;
    std::vector<std::shared_ptr<Hero>> m_aliveHeros;
    std::vector<std::shared_ptr<Hero>> m_aliveEnemies;
    std::map<int64_t, std::shared_ptr<TowerEffectObject>> m_enemyAuras;

protected:
    framework::SecValueInt32 m_currentFloor;

private:
    bool m_bIsPlaying = false;
    float m_battleTime = 0.0f;
    std::optional<framework::SecValueRatio> m_currentPhaseEffect;
    std::optional<tower_field::LowPerformanceSwitch> m_lowPerformance;
    // Counts the battles started, so that the routine of a battle left for a new one ends.
    uint64_t m_battleSerial = 0;
};

}  // namespace game
