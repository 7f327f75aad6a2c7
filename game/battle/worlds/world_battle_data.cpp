/*
 * Reads the rows of the two stage tables and scales a monster row's ATT and HP into the stat a
 * spawned monster fights with. Both readRow overrides take their ints strictly in column order and
 * share ReadEntries for the monster part, so the order of the reads is the table's format. An
 * entry keeps only the monster's id and percents; the row itself is fetched from UnitModel when
 * GetMonsterData is called.
 */
#include "game/battle/worlds/world_battle_data.h"

#include "framework/data/row_reader.h"
#include "game/units/unit_model.h"

namespace game {
namespace {

// Transposes five groups of five ints into five entries: entry 2 takes the third int of each
// group, which are the 3rd, 8th, 13th, 18th and 23rd read here. Swapping two reads would still run
// but would mix up the columns.
WorldMonsterEntries ReadEntries(framework::RowReader& reader, BattleStage stage) {
    const std::vector<int32_t> idx = reader.getIntArray(5);
    const std::vector<int32_t> att = reader.getIntArray(5);
    const std::vector<int32_t> hp = reader.getIntArray(5);
    const std::vector<int32_t> size = reader.getIntArray(5);
    const std::vector<int32_t> count = reader.getIntArray(5);
    WorldMonsterEntries entries;
    for (size_t e = 0; e < entries.size(); ++e) {
        entries[e] =
            std::make_shared<const WorldBattleMonsterData>(idx[e], att[e], hp[e], size[e], count[e], stage);
    }
    return entries;
}

}  // namespace

WorldBattleMonsterData::WorldBattleMonsterData(int32_t monsterIdx, int32_t attPercent, int32_t hpPercent,
                                               int32_t sizePercent, int32_t count, BattleStage stage)
    : MonsterIdx(monsterIdx),
      ATTManipulator(attPercent, 100),
      HPManipulator(hpPercent, 100),
      Size(static_cast<float>(sizePercent) / 100.0f),
      Count(count),
      Stage(stage) {}

// The order plays no part, since one id serves the entry's whole Count.
const MonsterDataRow* WorldBattleMonsterData::GetMonsterData(int32_t /*order*/) const {
    return UnitModel::Instance().GetMonsterData(MonsterIdx.Value());
}

std::unique_ptr<UnitStat> WorldBattleMonsterData::MakeMonsterStat(const MonsterDataRow& /*monster*/,
                                                                  int32_t /*order*/, bool /*isRepeatMode*/,
                                                                  bool /*isBossBattle*/) const {
    return std::make_unique<WorldBattleMonsterStat>(*this);
}

WorldBattleMonsterStat::WorldBattleMonsterStat(const WorldBattleMonsterData& entry) : UnitStat(entry.Stage) {
    // The row is looked up again: for a random entry the stat's row is drawn apart from the look.
    if (const MonsterDataRow* row = entry.GetMonsterData(0)) {
        // An ATT of 200 at 150 percent gives 300 damage. Without a row both values stay as
        // default-constructed.
        m_damage = framework::SecValueInt64(entry.ATTManipulator.Get(static_cast<int64_t>(row->ATT.Value())));
        m_hp = framework::SecValueInt64(entry.HPManipulator.Get(static_cast<int64_t>(row->HP.Value())));
    }
}

std::array<int32_t, 4> WorldBattleStageData::RewardIncrements() const {
    return {Rewards[0].Value(), Rewards[1].Value(), Rewards[2].Value(), Rewards[3].Value()};
}

// Null entries and counts of 0 or less are skipped, so a negative count can't lower the sum: 3, 0,
// -1, 2, 0 gives 5.
int32_t MonsterCount(const WorldMonsterEntries& entries) {
    int32_t count = 0;
    for (const std::shared_ptr<const WorldBattleMonsterData>& entry : entries) {
        if (entry && entry->Count.Value() > 0) {
            count += entry->Count.Value();
        }
    }
    return count;
}

WorldBattleDataFile::WorldBattleDataFile(Loader loader) : WorldStageFile("World", std::move(loader)) {}

void WorldBattleDataFile::readRow(framework::RowReader& reader, bool /*isTrueRead*/) {
    auto row = std::make_shared<WorldBattleStageData>();
    row->Stage = reader.getInt();
    row->Monsters = ReadEntries(reader, BattleStage::WorldBattle);
    for (framework::SecValueInt32& reward : row->Rewards) {
        reward = framework::SecValueInt32(reader.getInt());
    }
    // A row's position here is the index Get looks it up by, not its Stage column, so each call
    // must append exactly one row.
    m_rows.push_back(std::move(row));
}

SecondWorldBattleDataFile::SecondWorldBattleDataFile(Loader loader)
    : WorldStageFile("Hell", std::move(loader)) {}

// Takes 1 + 25 + 4 ints, as many as the first world's row; only the last four differ in meaning.
void SecondWorldBattleDataFile::readRow(framework::RowReader& reader, bool /*isTrueRead*/) {
    auto row = std::make_shared<SecondWorldBattleStageData>();
    row->Stage = reader.getInt();
    row->Monsters = ReadEntries(reader, BattleStage::SecondWorldBattle);
    row->RewardType = framework::SecValueInt32(reader.getInt());
    row->RewardAmount = framework::SecValueInt32(reader.getInt());
    row->WaitingTime = framework::SecValueInt32(reader.getInt());
    row->VillageImage = reader.getInt();
    m_rows.push_back(std::move(row));
}

}  // namespace game
