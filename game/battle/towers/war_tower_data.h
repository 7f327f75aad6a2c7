#pragma once
// The war tower's floors: one table a hero tier, "Data/WarTowerC", "WarTowerB", "WarTowerA",
// "WarTowerS" and "WarTowerSS", floor 0 first, 28 32-bit integers a row (112 bytes): the floor
// itself (not read), then per monster slot 0..4 the monster, its ATT, HP and size in percent and
// how many of it stand on the field, then the red-stone powder of a first clear and of a replay.
// A row is also the floor's entry for its monsters: their look and the strength they fight with.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/data/data_file.h"
#include "framework/values/sec_value_int32.h"
#include "framework/values/sec_value_int64.h"
#include "framework/values/sec_value_ratio.h"
#include "game/battle/monster_battle_data.h"
#include "game/battle/unit_stat.h"

namespace game {

class WarTowerDataRow : public MonsterBattleData, public std::enable_shared_from_this<WarTowerDataRow> {
public:
    static constexpr int32_t NumMonsterTypes = 5;
    using Slots = std::array<int32_t, NumMonsterTypes>;

    // Percents for attack, HP and size.
    WarTowerDataRow(const Slots& monsterIdx, const Slots& att, const Slots& hp, const Slots& scale,
                    const Slots& count, int32_t clearReward, int32_t tryReward);

    // The monster of a slot (UnitModel's row of the slot's MonsterIdx); none outside 0..4.
    const MonsterDataRow* GetMonsterData(int32_t order) const override;
    // The war-tower stat of that slot's monster; isRepeatMode is a retry of the floor.
    std::unique_ptr<UnitStat> MakeMonsterStat(const MonsterDataRow& monster, int32_t order, bool isRepeatMode,
                                              bool isBossBattle) const override;

    std::array<framework::SecValueInt32, NumMonsterTypes> MonsterIdx;
    std::array<framework::SecValueRatio, NumMonsterTypes> ATTManipulator;
    std::array<framework::SecValueRatio, NumMonsterTypes> HPManipulator;
    std::array<float, NumMonsterTypes> Scale;
    std::array<framework::SecValueInt32, NumMonsterTypes> MonsterCount;
    framework::SecValueInt32 ClearReward;
    framework::SecValueInt32 TryReward;
};

// A war-tower monster's damage and HP: its monster row's ATT and HP times the slot's percents,
// truncated; on a retry floor 80 % of that HP. Nothing else changes them.
class WarTowerMonsterStat : public UnitStat {
public:
    WarTowerMonsterStat(const WarTowerDataRow& row, const MonsterDataRow& monster, int32_t slot,
                        bool isRetry);

    int64_t Damage() override { return m_damage.Value(); }
    int64_t HP() override { return m_hp.Value(); }

private:
    framework::SecValueInt64 m_damage;
    framework::SecValueInt64 m_hp;
};

// One tier's table ("WarToweData", so spelled where the game names it).
class WarToweData : public framework::DataFile {
public:
    WarToweData(std::string fname, Loader loader);

    // Opening again reads the rows anew.
    void prepare() override;
    void readRow(framework::RowReader& reader, bool isTrueRead) override;
    // A floor's row, reading the rows up to it first; none outside the table. Raises
    // framework::DataFileError when the table is missing or cut short.
    WarTowerDataRow* GetData(int32_t idx);
    // GetData under the name the shared tower ladders read rows by.
    WarTowerDataRow* Get(int32_t idx) { return GetData(idx); }

private:
    std::vector<std::shared_ptr<WarTowerDataRow>> m_datas;
};

}  // namespace game
