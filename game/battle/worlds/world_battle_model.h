#pragma once
// The first world map's battle: its stage table ("Data/World"), the battle of every hero against
// a stage's monsters, and the map's operations. Each stage is won once; its first win raises the
// four idle rewards and starts a wait of ChallengeTimeLimit seconds before the next challenge. A
// lost battle may be fought again at once. Without a server clock no challenge starts.

#include <cstdint>
#include <memory>
#include <optional>

#include "framework/data/data_file.h"
#include "framework/singleton/model_base.h"
#include "game/battle/common/battle_model.h"
#include "game/battle/worlds/world_battle_core.h"
#include "game/core/zr_resource.h"

namespace game {

class WorldBattleModel : public framework::ModelBase<WorldBattleModel>, public WorldBattleCore {
public:
    static constexpr const char* LowPerformanceKey = "WorldLowePerformance";

    WorldBattleModel();

    // The model loader's steps: the table, then the daily amounts from the cleared stages.
    engine::Routine loadDataFile() override;
    engine::Routine parseData() override;
    void LoadTables();
    void LoadTables(framework::DataFile::Loader loader);
    void ParseTables();

    // The number of stages.
    int32_t LastStage();
    // None for -1 and for LastStage.
    std::shared_ptr<const WorldBattleStageData> GetStageData(int32_t stage);

    // Seconds until the next challenge may start (0 or less: now); none without a server clock.
    std::optional<int64_t> GetRemainTimeForChallenge() const;
    bool CanChallengeBattle() const;

    // Both sides of a stage; none (logged) for a stage without a row or without monsters.
    std::shared_ptr<const WorldBattleStageData> PrepareBattle(int32_t stage);

    // What the map's stage flag does when tapped and confirmed.
    enum class Challenge { Started, Playing, AlreadyCleared, TryABitLater, Refused };
    Challenge ChallengeStage(int32_t stage);

    // Takes a reward stock from the map: the whole units in stock are earned and leave it; none
    // when there is nothing to take.
    std::optional<ZrResource> TakeReward(int32_t kind);

protected:
    std::shared_ptr<HeroStateWorldBattleBase> MakeHeroState() override;
    std::shared_ptr<UnitStateBase> MakeMonsterState() override;
    void winBattle() override;

private:
    std::unique_ptr<WorldBattleDataFile> m_data;
};

}  // namespace game
