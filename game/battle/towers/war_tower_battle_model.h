#pragma once
// One battle of the war tower: the captain and every opened hero of one tier on the left against
// the zombies of a floor's row on the right, both sides fighting on their own until one is wiped
// out. The screen changer prepares a battle (CleanUp, PrepareStage, PlaceEnemies, PlaceHeros) and
// starts it (StartBattle); the routine then steps every living unit once a frame with the delta
// clamped to 1/30 s, the camera on the foremost hero. A win (no monster left, also when both
// sides fell together) pays red-stone powder, the floor's clear reward on a first clear (which
// advances the tier, up to its floor count) and its try reward on a replay, and counts the day's
// try and the cool-down; a loss only counts in CommonStatus::WarTowerLose. A stopped battle ends
// without counting anything. No try count of the other towers, no damage phases.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/vector3.h"
#include "engine/routines/routine.h"
#include "framework/values/sec_value_int32.h"
#include "game/battle/monster.h"
#include "game/battle/towers/tower_sides.h"
#include "game/battle/towers/war_tower_battle.h"
#include "game/battle/towers/war_tower_data.h"

namespace game {

class TowerFormation;
class ZombieFormation;

class WarTowerBattleModel : public TowerSides<WarTowerBattle, Monster, Unit> {
public:
    WarTowerBattleModel() = default;
    WarTowerBattleModel(const WarTowerBattleModel&) = delete;
    WarTowerBattleModel& operator=(const WarTowerBattleModel&) = delete;

    int32_t CurrentFloor() const { return m_currentFloor.Value(); }
    int32_t CurrentTier() const { return m_currentTier; }
    // The floor's row of the battle prepared last; none before.
    const WarTowerDataRow* FloorData() const { return m_floorData.get(); }
    bool LowPerformance() override;

    // Builds both sides for a floor of a tier: false (logged, nothing prepared) for a floor
    // without a row, such as the floor count of a tier whose every floor is cleared.
    bool PrepareStage(int32_t tier, int32_t floor);
    // The monsters at the formation's slots (the first one made goes last), each at its slot's
    // size, facing left.
    void PlaceEnemies(ZombieFormation& formation);
    // The player's units in rows by attack range, facing right; the camera onto the foremost.
    void PlaceHeros(TowerFormation& formation);
    // The living player unit furthest right (the first of equals); none without one.
    std::shared_ptr<Hero> findFirstHero() const;
    // Marks the stage, shows the heroes' HP bars, notes the day and starts the routine.
    void StartBattle();
    bool Frame(float timeDelta) override;

    void AttackTarget(int64_t damage, bool isCritical, const std::shared_ptr<Unit>& target,
                      PetAttackType petAttType) override;
    std::shared_ptr<Unit> FindClosestTarget(Unit& from) override;
    engine::Transform* EffectPanel() override;
    // Gives every unit back; the lists are empty then.
    void CleanUp() { ReturnUnits(); }

    // Whether a unit is one of the monsters: its state is a war-tower monster state.
    static bool IsMonster(const Unit& unit);

private:
    void setupHero(const std::shared_ptr<Hero>& hero);
    void followFirstHero() const;
    void EndBattle();
    void winBattle();
    void loseBattle();

    framework::SecValueInt32 m_currentFloor;
    std::shared_ptr<WarTowerDataRow> m_floorData;
    int32_t m_currentTier = 0;
    // The local day (yyyymmdd) of the server clock when the battle started; 0 without a clock.
    int32_t m_playStartDate = 0;
};

}  // namespace game
