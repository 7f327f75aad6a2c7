#pragma once
// The store-upgrade battle: every opened hero of one store against an enemy copy of their type,
// whose attack and HP come from the store's upgrade level. Hits add to the store's saved damage
// and pay soul stones for each further 10 % of the enemy's HP; a kill raises the store's level.
// The battle ends when the enemy dies, when every hero is dead, or 5 s of real time after the
// last hero hit (also while the time scale is 0).

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/routines/routine.h"
#include "framework/values/sec_value_int32.h"
#include "game/battle/common/hero_skill_applier.h"
#include "game/battle/common/pet_attack_type.h"

namespace engine {
class Transform;
}  // namespace engine

namespace game {

class Hero;
class StoreUpgradeHeroPlaces;
class StoreUpgradeProgress;
class Unit;
class UnitMissileViewPort;

class StoreUpgradeBattleModel : public IHeroSkillApplier {
public:
    static constexpr double SafetySeconds = 5.0;

    // Sets up the store's opened heroes and the level's enemy. A progress at the maximum level (no
    // row) is refused: an error is logged and no battle is entered; false then.
    bool PrepareStage(StoreUpgradeProgress& progress);
    // The enemy stands at the guide (none headless), where the soul stones it pays rise.
    void PlaceEnemy(engine::Transform* monsterGuide);
    void PlaceHeros(StoreUpgradeHeroPlaces& positionHelper);
    // Shows the heroes' HP bars and starts the battle's routine on the director.
    void StartBattle();
    // The player gives up: nothing is counted, paid soul stones and damage stay.
    void StopBattle();
    // Returns every unit to its pool and clears the lists.
    void CleanUp();
    // Back to idle as at start-up when the game that built the battle ends: stopped, its routine
    // ended, its units let go (they point into that game's tables) without touching their views.
    void Reset();

    // A hero's or pet's hit on the enemy, shown at the missile (none: at the enemy).
    void AttackMonster(int64_t damage, bool isCritical, UnitMissileViewPort* missile,
                       PetAttackType petAttType);
    // The enemy's hit on a hero (none: the first alive one).
    void AttackHero(int64_t damage, bool isCritical, Hero* target);
    // The hero the enemy attacks next, round robin; none when no hero lives.
    Hero* GetAndChangeTargetedHero();
    // The application went to the background (true) or came back.
    void OnPause(bool pauseStatus);

    bool DoPowerAttack(Hero&, int64_t) override { return false; }
    bool DoMultiAttack(Hero&, UnitMissileViewPort*, int32_t, int64_t) override { return false; }
    bool IsLowPerformanceMode() override { return false; }

    // One step of the battle's routine with the frame's delta; false once the routine is over.
    bool Step(float frameDelta);

    const std::shared_ptr<Hero>& Enemy() const { return m_enemy; }
    const std::vector<std::shared_ptr<Hero>>& AliveHeros() const { return m_aliveHeros; }
    const std::vector<int32_t>& AttackCounts() const { return m_attackCount; }
    int32_t AliveHeroCount() const { return static_cast<int32_t>(m_aliveHeros.size()); }
    bool IsPlaying() const { return m_isPlaying; }
    int64_t HeroHPMax() const { return m_heroHPMax; }
    int64_t HeroHP() const { return m_heroHP; }
    int64_t EnemyHPMax() const { return m_enemyHPMax; }
    int64_t EnemyHP() const { return m_enemyHP; }
    int32_t SoulstoneTaken() const { return m_soulstoneTaken.Value(); }
    StoreUpgradeProgress* Progress() const { return m_progress; }
    engine::Transform* MonsterPositionTransform() const { return m_monsterPositionTransform; }

private:
    engine::Routine UpdateBattle(uint64_t serial);
    // Shows the notice of every passive skill at the start; true when one showed.
    bool ShowPassiveSkillNotices();
    void Finish();
    void RefreshGauges() const;

    std::vector<int32_t> m_attackCount;
    std::vector<std::shared_ptr<Unit>> m_deadUnits;
    std::vector<std::shared_ptr<Hero>> m_aliveHeros;
    std::shared_ptr<Hero> m_enemy;
    bool m_isPlaying = false;
    int64_t m_heroHPMax = 0;
    int64_t m_heroHP = 0;
    int64_t m_enemyHPMax = 0;
    int64_t m_enemyHP = 0;
    StoreUpgradeProgress* m_progress = nullptr;
    engine::Transform* m_monsterPositionTransform = nullptr;
    framework::SecValueInt32 m_soulstoneTaken;
    double m_safetyTime = 0.0;
    // Counts the prepared battles: a routine of an earlier battle ends instead of stepping this one.
    uint64_t m_battleSerial = 0;
};

}  // namespace game
