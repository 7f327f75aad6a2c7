#pragma once
// What the two world maps' battles share: the three unit lists, the HP gauges, the targeting and
// hit rules, the multi-target missiles and the per-frame routine. Every opened hero and the
// captain walk to the closest monster and fight it; the monsters stand and hit one of the
// front-most quarter of the heroes. The battle ends when one side is gone; every end counts a
// try, a win is paid by the world's own model.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/routines/routine.h"
#include "framework/values/sec_value_int32.h"
#include "game/battle/battle_stage.h"
#include "game/battle/common/hero_skill_applier.h"
#include "game/battle/common/pet_attack_type.h"
#include "game/battle/worlds/world_battle_data.h"
#include "game/ports/world_battle_view_port.h"

namespace game {

class Hero;
class Monster;
class Unit;
class UnitStateBase;
class UnitStateHeroSkillBase;
class HeroStateWorldBattleBase;
class MonsterStateWorldBattle;

class WorldBattleCore : public IHeroSkillApplier {
public:
    using Units = std::vector<std::shared_ptr<Unit>>;

    WorldBattleCore(WorldMap map, BattleStage stage, std::string lowPerformanceKey);
    ~WorldBattleCore() override;
    WorldBattleCore(const WorldBattleCore&) = delete;
    WorldBattleCore& operator=(const WorldBattleCore&) = delete;

    WorldMap Map() const { return m_map; }
    BattleStage Stage() const { return m_stage; }

    // The preference, read once and cached; writing stores it (1 or 0) and saves the preferences.
    bool LowPerformance();
    void SetLowPerformance(bool low);
    bool IsLowPerformanceMode() override { return LowPerformance(); }

    // Puts the heroes in rows by attack range and the monsters in their places.
    void PlaceHeros();
    virtual void PlaceEnemies();
    // Starts the per-frame routine on the director.
    void StartBattle();
    // The routine ends at its next step with no result.
    void GiveUp() { IsPlaying = false; }
    // Every unit back to its pool; the lists are then empty.
    virtual void CleanUp();
    // The battle ends with the game that runs it: given up and cleaned up, nothing of it kept.
    // Its units point into the game's tables, which the next game reads anew.
    virtual void Reset();

    // The closest living monster to a hero by the sum of the x and y distances; none without.
    std::shared_ptr<Monster> FindClosestTarget(HeroStateWorldBattleBase& from);
    // A random hero among the ceil(0.25 x OpenedHeros) living heroes farthest to the right.
    std::shared_ptr<Hero> FindClosestTarget(MonsterStateWorldBattle& from);
    // One hit: evaded or on a dead target nothing happens; a monster takes at most a fifth of its
    // maximum HP. A unit at 0 HP moves to the dead.
    void AttackTarget(int64_t damage, bool isCritical, Unit& target, PetAttackType petAttackType);

    bool DoPowerAttack(Hero& from, int64_t damage) override;
    bool DoMultiAttack(Hero& from, UnitMissileViewPort* missile, int32_t numOfTarget,
                       int64_t damage) override;

    void UpdateHerosHPGuage();
    void UpdateEnemiesHPGuage();

    const Units& AliveHeros() const { return aliveHeros; }
    const Units& AliveEnemies() const { return aliveEnemies; }
    const Units& DeadUnits() const { return deadUnits; }
    int32_t CurrentStage() const { return currentStage.Value(); }

    bool IsPlaying = false;
    int64_t HeroHPMax = 0;
    int64_t EnemyHPMax = 0;
    int64_t HeroCurrentHP = 0;
    int64_t EnemyCurrentHP = 0;
    int32_t OpenedHeros = 0;

protected:
    // Both sides of a stage; false (logged) for a stage without monsters.
    bool prepareSides(int32_t stage, const WorldMonsterEntries& entries);
    virtual std::shared_ptr<HeroStateWorldBattleBase> MakeHeroState() = 0;
    virtual std::shared_ptr<UnitStateBase> MakeMonsterState() = 0;
    // After every monster is made: the first world shuffles them, the second picks its boss.
    virtual void arrangeEnemies();
    // A monster has just been made and scaled.
    virtual void monsterMade(Monster& /*monster*/) {}
    virtual void winBattle() = 0;
    // A unit has fallen and moved to the dead.
    virtual void unitDied(Unit& /*unit*/, bool /*isHero*/) {}
    // A living hero at the battle's end.
    virtual void heroAtEnd(Hero& /*hero*/) {}
    // The result panel has just been shown.
    virtual void resultShown(bool /*win*/) {}
    void moveTo(Units& list, int64_t uuid);
    // The list's shuffle: 5 x size swaps of two positions drawn apart.
    static void Shuffle(Units& units);
    static engine::Vector3 PositionOf(Unit& unit);
    // The unit at position in what the map's units stand in, its figure on the battle's layer.
    void PlaceUnit(Unit& unit, const engine::Vector3& position);

    Units deadUnits;
    Units aliveHeros;
    Units aliveEnemies;
    framework::SecValueInt32 currentStage{0};

private:
    engine::Routine UpdateBattle(uint64_t serial);
    void addHero(const std::shared_ptr<Hero>& hero);

    const WorldMap m_map;
    const BattleStage m_stage;
    const std::string m_lowPerformanceKey;
    std::optional<bool> m_lowPerformance;
    // Counts the battles started, so that a routine left over from a given-up battle ends.
    uint64_t m_battleSerial = 0;
};

}  // namespace game
