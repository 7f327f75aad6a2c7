#pragma once
// The thirteen achievements: each measures one lifetime value of the player (hero stores built,
// play time, the counters of AchievementStatus, floors reached) against the levels of its table.
// The player receives one level at a time: its reward is earned, its game-services achievement
// reported and the guide mission that counts achievement rewards moves. The levels and counters
// are AchievementStatus's; the model keeps the tables.

#include <array>
#include <cstdint>
#include <memory>

#include "engine/routines/routine.h"
#include "framework/data/data_file.h"
#include "framework/singleton/model_base.h"
#include "game/progression/achievement_data.h"

namespace game {

enum class AchievementType : int32_t {
    HeroStoreBuild = 0,
    PlayTime = 1,
    PieceUpgrade = 2,
    GoldUpgrade = 3,
    EquipmentCombine = 4,
    RuneCombine = 5,
    TouchGoldCount = 6,
    DungeonMonsterKill = 7,
    BossMonsterKill = 8,
    DungeonFloor = 9,
    TowerFloor = 10,
    RaidTry = 11,
    DecoPoint = 12,
    NumberOfTypes = 13,
};

class AchievementModel : public framework::ModelBase<AchievementModel> {
public:
    static constexpr int32_t NumberOfTypes = static_cast<int32_t>(AchievementType::NumberOfTypes);

    // The model loader's steps: the thirteen tables are opened in the first.
    engine::Routine loadDataFile() override;
    engine::Routine parseData() override { co_return; }

    // Opens the tables (tests give their own bytes).
    void LoadTables();
    void LoadTables(framework::DataFile::Loader loader);

    // The value an achievement measures; std::out_of_range for a type outside 0..12.
    static int64_t GetValue(AchievementType type);
    static int32_t Level(AchievementType type);

    // The row of the current level (nullptr at the maximum level or before the tables load).
    const AchievementDataRow* Get(AchievementType type);
    const AchievementDataRow* Get(AchievementType type, int32_t idx);
    int32_t NumberOfLevels(AchievementType type);
    bool IsMaxLevel(AchievementType type);
    bool CanReceive(AchievementType type);
    // Whether any achievement can be received.
    bool CanReceive();
    // Receives the current level: false (and nothing changes) unless CanReceive(type).
    bool Receive(AchievementType type);

private:
    AchievementData* Table(AchievementType type);

    std::array<std::unique_ptr<AchievementData>, NumberOfTypes> m_tables;
};

}  // namespace game
