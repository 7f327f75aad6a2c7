/*
 * Turns one tier's table into floor rows and each row into the strength its monsters fight with. A
 * row is read in fixed column order and kept at the index that equals its floor; its percents stay
 * ratios until a monster's stat is made, when they are applied to that monster's own attack and
 * hit points. The slot number ties the parallel arrays together, so one index must mean the same
 * monster in each of them.
 */
#include "game/battle/towers/war_tower_data.h"

#include "game/battle/towers/tower_table_rows.h"
#include "game/units/monster_data_row.h"
#include "game/units/unit_model.h"

namespace game {

namespace {
constexpr int32_t kPercent = 100;
constexpr int32_t kRetryHPPercent = 80;

template <typename Value>
std::array<Value, WarTowerDataRow::NumMonsterTypes> EachSlot(const WarTowerDataRow::Slots& values) {
    return {Value(values[0]), Value(values[1]), Value(values[2]), Value(values[3]), Value(values[4])};
}

std::array<framework::SecValueRatio, WarTowerDataRow::NumMonsterTypes> Percents(
    const WarTowerDataRow::Slots& values) {
    return {framework::SecValueRatio(values[0], kPercent), framework::SecValueRatio(values[1], kPercent),
            framework::SecValueRatio(values[2], kPercent), framework::SecValueRatio(values[3], kPercent),
            framework::SecValueRatio(values[4], kPercent)};
}

// Takes exactly five integers off the reader, slot 0 first, and leaves it at the next group of
// columns.
WarTowerDataRow::Slots ReadSlots(framework::RowReader& reader) {
    WarTowerDataRow::Slots values{};
    for (int32_t& value : values) {
        value = reader.getInt();
    }
    return values;
}
}  // namespace

WarTowerDataRow::WarTowerDataRow(const Slots& monsterIdx, const Slots& att, const Slots& hp,
                                 const Slots& scale, const Slots& count, int32_t clearReward,
                                 int32_t tryReward)
    : MonsterIdx(EachSlot<framework::SecValueInt32>(monsterIdx)),
      ATTManipulator(Percents(att)),
      HPManipulator(Percents(hp)),
      MonsterCount(EachSlot<framework::SecValueInt32>(count)),
      ClearReward(clearReward),
      TryReward(tryReward) {
    // Scale holds plain floats and is filled here, after the other members: a column value of 150
    // becomes 1.5.
    for (size_t s = 0; s < Scale.size(); ++s) {
        Scale[s] = static_cast<float>(scale[s]) / static_cast<float>(kPercent);
    }
}

const MonsterDataRow* WarTowerDataRow::GetMonsterData(int32_t order) const {
    if (order < 0 || order >= NumMonsterTypes) {
        return nullptr;
    }
    return UnitModel::Instance().GetMonsterData(MonsterIdx[static_cast<size_t>(order)].Value());
}

// The unnamed last flag is ignored, so a boss battle changes nothing in the stat. A slot outside
// 0..4 gives no stat, which callers must check for.
std::unique_ptr<UnitStat> WarTowerDataRow::MakeMonsterStat(const MonsterDataRow& monster, int32_t order,
                                                           bool isRepeatMode, bool) const {
    if (order < 0 || order >= NumMonsterTypes) {
        return nullptr;
    }
    return std::make_unique<WarTowerMonsterStat>(*this, monster, order, isRepeatMode);
}

WarTowerMonsterStat::WarTowerMonsterStat(const WarTowerDataRow& row, const MonsterDataRow& monster,
                                         int32_t slot, bool isRetry)
    : UnitStat(BattleStage::WarTower) {
    // The slot is not checked here; MakeMonsterStat has already refused one outside the arrays.
    const size_t s = static_cast<size_t>(slot);
    const int64_t damage = row.ATTManipulator[s].Get(static_cast<int64_t>(monster.ATT.Value()));
    int64_t hp = row.HPManipulator[s].Get(static_cast<int64_t>(monster.HP.Value()));
    if (isRetry) {
        // The retry cut works on the already truncated figure. With 1001 hit points and a slot at
        // 150 percent, hp is 1501, and a retry makes it 1200; one combined factor would give 1201.
        // Damage is not cut.
        hp = framework::SecValueRatio(kRetryHPPercent, kPercent).Get(hp);
    }
    m_damage.SetValue(damage);
    m_hp.SetValue(hp);
}

WarToweData::WarToweData(std::string fname, Loader loader) : DataFile(std::move(fname), std::move(loader)) {}

void WarToweData::prepare() {
    // Rows are appended as they are read, so the old ones must go first, or a reopened table would
    // no longer have floor and index in step.
    m_datas.clear();
    DataFile::prepare();
}

void WarToweData::readRow(framework::RowReader& reader, bool) {
    reader.getInt();  // the floor itself
    // Each group is read in its own statement because C++ leaves the order of function arguments
    // open, and the columns must be taken in sequence.
    const WarTowerDataRow::Slots monsters = ReadSlots(reader);
    const WarTowerDataRow::Slots att = ReadSlots(reader);
    const WarTowerDataRow::Slots hp = ReadSlots(reader);
    const WarTowerDataRow::Slots scale = ReadSlots(reader);
    const WarTowerDataRow::Slots count = ReadSlots(reader);
    const int32_t clearReward = reader.getInt();
    const int32_t tryReward = reader.getInt();
    m_datas.push_back(
        std::make_shared<WarTowerDataRow>(monsters, att, hp, scale, count, clearReward, tryReward));
}

WarTowerDataRow* WarToweData::GetData(int32_t idx) {
    return tower_tables::RowAt(*this, m_datas, idx);
}

}  // namespace game
