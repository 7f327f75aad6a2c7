#pragma once
// The dungeon: the endless fight of the main screen, one monster at a time against the heroes
// that have walked in from their stores and the captain. Its routine runs on the director from
// the game's start to its end: each frame the village's walkers step, then, while the dungeon is
// shown, every hero in the dungeon, then the monster (only while heroes are there and it is not
// stunned), and the monster's policy counts its clear time. The monster hits every hero at once;
// when it dies every hero still in the dungeon leaves, the policy records the kill and the
// floor's next monster comes once the dead one has faded out. The dungeon decorations stun, heal
// and hit through this model, and it carries out the heroes' power attacks.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/routines/routine.h"
#include "framework/values/sec_value_ratio.h"
#include "game/battle/common/hero_skill_applier.h"
#include "game/battle/dungeon/dungeon_battle_policy.h"
#include "game/battle/dungeon/village_walkers.h"
#include "game/town/dungeon_battle_actions.h"

namespace game {

class DungeonDataRow;
class Hero;
class Monster;

class DungeonBattleModel : public DungeonBattleActions, public IHeroSkillApplier {
public:
    DungeonBattleModel();
    DungeonBattleModel(const DungeonBattleModel&) = delete;
    DungeonBattleModel& operator=(const DungeonBattleModel&) = delete;

    // The routine: once the save page has loaded, Frame with the scaled frame delta, every
    // frame, for ever.
    engine::Routine Run();
    // One frame. A failure inside it is logged with what the dungeon was doing, and the next
    // frame runs normally.
    void Frame(float timeDelta);

    // Everything back to how the game starts: no monster, no heroes, no walkers, waiting for the
    // first hero, shown.
    void Reset();

    // The dungeon view is ready: the monster's HP bar is bound, and the current floor's monster
    // is set up unless one already fights.
    void InitializeDungeon();

    // A hero or the captain has walked in; its state is a dungeon state.
    void AddHero(const std::shared_ptr<Hero>& hero);
    // A hit on the monster. At 0 HP it dies: the policy records the kill, the heroes leave and
    // the next monster comes.
    void AttackMonster(int64_t damage) override;
    // The monster's hit on every hero in the dungeon that does not evade it, halved for heroes
    // still walking in.
    void AttackHero(int64_t damage);

    // The dungeon decorations: the stun is the longer of the one running and the new one.
    void SetMonsterStun(double seconds) override;
    void HealOneHero() override;
    void RescueAllHeros(const framework::SecValueRatio& ratio) override;
    void MonsterHPRateAttack(const framework::SecValueRatio& ratio) override;

    // Heroes get the captain's bonuses while it fights in the dungeon.
    void SetCaptainInDungeon(bool inDungeon);
    // Hides (another screen is shown) or shows the dungeon; hidden, nothing in it moves.
    void SetActive(bool active);
    bool IsActive() const { return m_bActive; }

    // The boss opens at floor 100 and can be booked again 900 s of play after its last fight.
    bool CanEnterBoss() const;
    int64_t BossRemainTIme() const;
    // Leaves repeat mode: the heroes leave and the floor's monster comes.
    void ExitRepeatMode();
    bool CanExitRepeatmode() const;
    // Ends the tutorial's scripted fight: the heroes go, and the floor's monster comes.
    void ExitTutorialMode();
    void UpdateAllHerosPet();

    // Power attacks hit the monster; multi attacks have no use in the dungeon.
    bool DoPowerAttack(Hero& from, int64_t damage) override;
    bool DoMultiAttack(Hero& from, UnitMissileViewPort* missile, int32_t numOfTarget,
                       int64_t damage) override;
    bool IsLowPerformanceMode() override { return false; }

    bool IsPlaying() const { return m_bIsPlaying; }
    bool IsBossBattle() const { return m_bIsBossBattle; }
    // None while a dead monster fades out.
    const std::shared_ptr<Monster>& CurrentMonster() const { return m_currentMonster; }
    const std::vector<std::shared_ptr<Hero>>& InDungeon() const { return m_inDungeon; }
    float MonsterStunTime() const { return m_monsterStunTime; }
    IDungeonBattlePolicy* Policy() const { return m_policy.get(); }
    // The units walking in the village toward the dungeon (and the captain waiting to revive).
    VillageWalkers& Village() { return m_village; }

    bool CaptainInDungeon = false;
    // The player has booked the boss for the next monster.
    bool BossBooked = false;
    bool IsRepeatMode = false;

private:
    std::shared_ptr<Monster> prepareMonster(const std::shared_ptr<const DungeonDataRow>& row) const;
    void setupMonster(const std::shared_ptr<Monster>& next);
    std::unique_ptr<IDungeonBattlePolicy> MakePolicy(const std::shared_ptr<Monster>& monster) const;
    void hideAndShowMonster(bool isBoss);
    void enterDungeonBoss();
    // Every hero still alive leaves (a captain is replaced by a new one walking from its house);
    // the list is then empty.
    void DismissHeroes();
    void CheckCaptainIsDead(Hero& hero);
    void TestSoulDrop(Hero& hero);
    void monsterHitEffect(Hero& hero);
    void Step(float timeDelta);
    std::string Context() const;

    std::vector<std::shared_ptr<Hero>> m_inDungeon;
    VillageWalkers m_village;
    bool m_bIsWaitingForHero = true;
    std::unique_ptr<IDungeonBattlePolicy> m_policy;
    bool m_bIsPlaying = false;
    bool m_bIsBossBattle = false;
    float m_monsterStunTime = 0.0f;
    std::shared_ptr<Monster> m_currentMonster;
    bool m_bActive = true;
    bool m_bMonsterSetUp = false;
    // Counts the changes of monster, so that only the latest fade sets its monster up.
    uint64_t m_monsterChange = 0;
};

}  // namespace game
