#pragma once
// The second world map's battle: its villages ("Data/Hell"), each fought again and again. A win
// pays the village's pet pieces and makes it wait its own time; the boss (the first monster of
// the first entry with monsters) stands in front at three times the size and throws heroes back
// with its skill. Without a server clock no village can be entered.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>

#include "framework/data/data_file.h"
#include "framework/singleton/model_base.h"
#include "game/battle/common/battle_model.h"
#include "game/battle/worlds/world_battle_core.h"

namespace game {

class SecondWorldBattleModel : public framework::ModelBase<SecondWorldBattleModel>, public WorldBattleCore {
public:
    static constexpr const char* LowPerformanceKey = "World2LowPerformance";

    SecondWorldBattleModel();

    // The model loader's steps: the table; parsing does nothing.
    engine::Routine loadDataFile() override;
    engine::Routine parseData() override;
    void LoadTables();
    void LoadTables(framework::DataFile::Loader loader);

    int32_t LastStage();
    std::shared_ptr<const SecondWorldBattleStageData> GetStageData(int32_t stage);

    // Whether the village may be fought now: no battle runs and its wait (if any) is over.
    bool CanEnter(int32_t stage);
    // Both sides, the boss picked; none (logged) for a village without a row or without monsters.
    std::shared_ptr<const SecondWorldBattleStageData> PrepareBattle(int32_t stage);
    void PlaceEnemies() override;
    void CleanUp() override;
    // Also forgets the boss and the repeat switch.
    void Reset() override;
    // The boss skill: each hero, with a chance of 25 %, takes a tenth of its HP and flies back.
    void MonsterBossSkill();

    // What a village does when tapped and confirmed: false when it cannot be entered now.
    bool EnterStage(int32_t stage);
    // The first village after the current one that can be entered (repeat mode's next battle).
    std::optional<int32_t> NextEnterableStage();
    // The result panel's OK: repeat mode goes off and a waiting next battle does not come.
    void CloseResult();

    // How long the result panel waits before repeat mode's next battle.
    static constexpr float RepeatDelay = 5.0f;

    const std::shared_ptr<Unit>& Boss() const { return m_boss; }
    size_t AuraCount() const { return m_enemyAuras.size(); }
    bool RepeatMode = false;

protected:
    std::shared_ptr<HeroStateWorldBattleBase> MakeHeroState() override;
    std::shared_ptr<UnitStateBase> MakeMonsterState() override;
    void arrangeEnemies() override;
    void monsterMade(Monster& monster) override;
    void winBattle() override;
    void unitDied(Unit& unit, bool isHero) override;
    void heroAtEnd(Hero& hero) override;
    // With repeat mode on, a win offers the next village that can be entered and fights it
    // RepeatDelay seconds later; a loss, or a win without such a village, turns repeat mode off.
    void resultShown(bool win) override;

private:
    engine::Routine repeatLater(int32_t stage, uint64_t ticket);

    std::map<int64_t, std::shared_ptr<void>> m_enemyAuras;
    std::shared_ptr<Unit> m_boss;
    std::unique_ptr<SecondWorldBattleDataFile> m_data;
    // Counts the offers of a next battle, so that a closed or replaced offer does not come.
    uint64_t m_repeatTicket = 0;
};

}  // namespace game
