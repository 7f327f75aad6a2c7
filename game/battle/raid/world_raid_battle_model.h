#pragma once
// The world raid's battle: the captain and every opened hero against one dragon with no hit
// points, for BattleTime (60 s) or until every hero is dead. Every hero hit is scaled by the
// dragon kind's weakness or resistance, logged per hero and checked against the phase
// thresholds; the dragon hits a few random heroes every 2 s and may throw survivors back. At
// the end (time up or the last hero dead) the battle counts an achievement try and opens the
// result, which posts the score; a battle the player leaves (StopBattle) ends with neither.
//
// The raid view prepares a battle (PrepareStage, PlaceHeros, PlaceMonster), starts it
// (StartBattle) and reads the time left and the log; the screen changer cleans it up.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/vector3.h"
#include "engine/routines/routine.h"
#include "framework/values/sec_value_float.h"
#include "framework/values/sec_value_int32.h"
#include "framework/values/sec_value_ratio.h"
#include "game/battle/battle_stage.h"
#include "game/battle/common/hero_skill_applier.h"
#include "game/battle/common/pet_attack_type.h"
#include "game/battle/raid/world_raid_battle_logger.h"
#include "game/battle/raid_type.h"

namespace engine {
class Transform;
}

namespace game {

class Hero;
class RaidHeroPositions;
class RaidMonster;
class RaidMonsterPosition;
class UnitStateRaidFighting;

class WorldRaidBattleModel : public IHeroSkillApplier {
public:
    static constexpr const char* LowPerformanceKey = "RaidLowPerformance";

    WorldRaidBattleModel();
    WorldRaidBattleModel(const WorldRaidBattleModel&) = delete;
    WorldRaidBattleModel& operator=(const WorldRaidBattleModel&) = delete;

    // x1/2 and x2, the dragon kinds' resistance and weakness.
    static framework::SecValueRatio DecreaseDamage();
    static framework::SecValueRatio IncreaseDamage();
    // The damage a hero of that attack type (melee 0, range 1) and damage type (physical 0,
    // magical 1) deals to a dragon kind; unchanged outside the kinds.
    static int64_t ModifiedDamage(RaidType raid, int32_t attackType, int32_t damageType, int64_t damage);

    // A new battle against a dragon kind; false (logged, nothing prepared) for a kind outside
    // 0..3 or without a phase table.
    bool PrepareStage(RaidType raidType, int32_t multiplier);
    void PlaceHeros(RaidHeroPositions& positions);
    void PlaceMonster(RaidMonsterPosition& position);
    // Starts the battle's routine on the director.
    void StartBattle();
    // One frame of a started battle: false once it has ended (counted and shown, unless it was
    // stopped).
    bool Frame(float timeDelta);
    // The player leaves: every unit waits; the routine ends without a result.
    void StopBattle();
    // Gives every hero and the dragon back.
    void CleanUp();

    // A hero's hit on the dragon (before the kind's modifier).
    void AttackMonster(int64_t damage, bool isCritical, Hero& hero, PetAttackType petAttType);
    // The dragon's attack on a few random heroes.
    void AttackHero(int64_t damage);
    // Every hero of the battle with its fighting state (none while it is in another state).
    void IterateHeros(const std::function<void(Hero&, UnitStateRaidFighting*)>& cb);

    int32_t BattleTime() const;
    // The time left, 0..BattleTime.
    float RemainTime() const;
    const std::shared_ptr<WorldRaidBattleLogger>& Logger() const { return m_currentLogger; }
    RaidType CurrentRaid() const { return m_currentRaid; }
    BattleStage Stage() const;
    int32_t Multiplier() const { return m_multiplier.Value(); }
    const std::shared_ptr<RaidMonster>& Monster() const { return m_monster; }
    // Where the dragon stands in the heroes' space.
    const engine::Vector3& MonsterSpot() const { return m_monsterSpot; }
    engine::Transform* MonsterPositionTransform() const { return m_monsterTransform; }
    const std::vector<std::shared_ptr<Hero>>& Heros() const { return m_heros; }
    const std::vector<std::shared_ptr<Hero>>& DeadUnits() const { return m_deadUnits; }

    // The preference "RaidLowPerformance", read once; written and saved at once.
    bool LowPerformance();
    void SetLowPerformance(bool on);

    // Power attacks hit the dragon; multi attacks have no use here.
    bool DoPowerAttack(Hero& from, int64_t damage) override;
    bool DoMultiAttack(Hero& from, UnitMissileViewPort* missile, int32_t numOfTarget,
                       int64_t damage) override;
    bool IsLowPerformanceMode() override { return LowPerformance(); }

    bool IsFighting = false;
    // Whether the player wants the raid entered again after this one (the raid view's box).
    bool RepeatMode = false;

private:
    engine::Routine UpdateBattle(uint64_t serial);
    bool ShowOpeningNotices();
    void EndBattle();
    void setupHero(const std::shared_ptr<Hero>& hero);

    std::vector<std::shared_ptr<Hero>> m_heros;
    std::vector<std::shared_ptr<Hero>> m_deadUnits;
    std::shared_ptr<RaidMonster> m_monster;
    framework::SecValueInt32 m_multiplier{1};
    framework::SecValueFloat m_remainBattleTime{0.0f};
    engine::Transform* m_monsterTransform = nullptr;
    engine::Vector3 m_monsterSpot;
    std::shared_ptr<WorldRaidBattleLogger> m_currentLogger;
    RaidType m_currentRaid = RaidType::RedDragon;
    std::optional<bool> m_lowPerformance;
    bool m_bEnded = false;
    // Counts the battles started, so that the routine of a battle left for a new one ends.
    uint64_t m_battleSerial = 0;
};

}  // namespace game
