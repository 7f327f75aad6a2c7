#pragma once
// The stage tables of the two world maps, "Data/World" and "Data/Hell": 30 ints a row, rows looked
// up by position. Both start with the stage's number and five monster entries given column by
// column (monster ids, ATT percents, HP percents, size percents, counts).

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/data/data_file.h"
#include "framework/values/sec_value_int32.h"
#include "framework/values/sec_value_int64.h"
#include "framework/values/sec_value_ratio.h"
#include "game/battle/monster_battle_data.h"

namespace game {

// One monster entry of a stage: which monster (-1: a random one below 99), how strong, how big
// and how many.
class WorldBattleMonsterData : public MonsterBattleData {
public:
    WorldBattleMonsterData(int32_t monsterIdx, int32_t attPercent, int32_t hpPercent, int32_t sizePercent,
                           int32_t count, BattleStage stage);

    const MonsterDataRow* GetMonsterData(int32_t order) const override;
    std::unique_ptr<UnitStat> MakeMonsterStat(const MonsterDataRow& monster, int32_t order, bool isRepeatMode,
                                              bool isBossBattle) const override;

    framework::SecValueInt32 MonsterIdx;
    framework::SecValueRatio ATTManipulator;
    framework::SecValueRatio HPManipulator;
    float Size = -1.0f;
    framework::SecValueInt32 Count;
    // The world the entry belongs to (WorldBattle or SecondWorldBattle).
    const BattleStage Stage;
};

// The second world's entries are the first world's.
using SecondWorldBattleMonsterData = WorldBattleMonsterData;

// A world monster's damage and HP: the entry's percents of its monster row's ATT and HP (the
// row looked up again). No revisions, no buffs.
class WorldBattleMonsterStat : public UnitStat {
public:
    explicit WorldBattleMonsterStat(const WorldBattleMonsterData& entry);

    int64_t Damage() override { return m_damage.Value(); }
    int64_t HP() override { return m_hp.Value(); }
    void ApplyRevisions() override {}
    void ApplyBuff() override {}

private:
    framework::SecValueInt64 m_damage;
    framework::SecValueInt64 m_hp;
};

using WorldMonsterEntries = std::array<std::shared_ptr<const WorldBattleMonsterData>, 5>;

class WorldBattleStageData {
public:
    int32_t Stage = 0;
    WorldMonsterEntries Monsters;
    std::array<framework::SecValueInt32, 4> Rewards;

    std::array<int32_t, 4> RewardIncrements() const;
};

class SecondWorldBattleStageData {
public:
    int32_t Stage = 0;
    WorldMonsterEntries Monsters;
    framework::SecValueInt32 RewardType;
    framework::SecValueInt32 RewardAmount;
    framework::SecValueInt32 WaitingTime;
    int32_t VillageImage = 0;
};

// How many monsters a stage's entries spawn.
int32_t MonsterCount(const WorldMonsterEntries& entries);

// A stage table: rows read in order on first access.
template <typename Row>
class WorldStageFile : public framework::DataFile {
public:
    WorldStageFile(const std::string& name, Loader loader) : DataFile("Data/" + name, std::move(loader)) {}

    void prepare() override {
        m_rows.clear();
        DataFile::prepare();
    }
    // None for a negative index or one not below the row count.
    std::shared_ptr<const Row> Get(int32_t idx) {
        if (idx < 0 || idx >= Length()) {
            return nullptr;
        }
        if (static_cast<size_t>(idx) >= m_rows.size()) {
            gotoRow(idx);
        }
        return static_cast<size_t>(idx) < m_rows.size() ? m_rows[static_cast<size_t>(idx)] : nullptr;
    }

protected:
    std::vector<std::shared_ptr<const Row>> m_rows;
};

class WorldBattleDataFile : public WorldStageFile<WorldBattleStageData> {
public:
    explicit WorldBattleDataFile(Loader loader);
    void readRow(framework::RowReader& reader, bool isTrueRead) override;
};

class SecondWorldBattleDataFile : public WorldStageFile<SecondWorldBattleStageData> {
public:
    explicit SecondWorldBattleDataFile(Loader loader);
    void readRow(framework::RowReader& reader, bool isTrueRead) override;
};

}  // namespace game
