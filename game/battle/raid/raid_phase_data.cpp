/*
 * Turns the phase table into shared, read-only rows kept in file order. ReadAll empties the list
 * through prepare and then moves to the last row, while readRow appends one row per call, so a
 * row's index in the list is its phase.
 */
#include "game/battle/raid/raid_phase_data.h"

#include "framework/values/sec_value_dice.h"

namespace game {

RaidPhaseDataRow::RaidPhaseDataRow(int64_t condition, int32_t monsterDamage, int32_t numMonsterAttack,
                                   int32_t numberOfEquipmentReward,
                                   const std::array<int32_t, kLevels>& levelTenths)
    : Condition(condition),
      MonsterDamage(monsterDamage),
      NumMonsterAttack(numMonsterAttack),
      NumberOfEquipmentReward(numberOfEquipmentReward) {
    for (size_t i = 0; i < kLevels; ++i) {
        // Tenths of a percent become percent: 125 gives 12.5.
        LevelProbabilities[i] = static_cast<float>(levelTenths[i]) / 10.0f;
    }
}

int32_t RaidPhaseDataRow::RollEquipmentLevel() const {
    // The draw rescales the chances it is given; the row keeps its own.
    std::array<float, kLevels> rates = LevelProbabilities;
    return framework::SecValueDice::Test(std::span<float>(rates));
}

RaidPhaseDataFile::RaidPhaseDataFile() : DataFile(kName) {}

RaidPhaseDataFile::RaidPhaseDataFile(Loader loader) : DataFile(kName, std::move(loader)) {}

void RaidPhaseDataFile::prepare() {
    // Without this, reading the table again would append its rows behind the old ones, and Get
    // would still answer with those.
    m_rows.clear();
    DataFile::prepare();
}

void RaidPhaseDataFile::readRow(framework::RowReader& reader, bool) {
    // The reads follow the column order, so this value has to be consumed although it is not kept.
    reader.getInt();  // the phase itself
    const int64_t condition = reader.getLong();
    const int32_t damage = reader.getInt();
    const int32_t victims = reader.getInt();
    const int32_t equipments = reader.getInt();
    std::array<int32_t, RaidPhaseDataRow::kLevels> levels{};
    for (int32_t& level : levels) {
        level = reader.getInt();
    }
    m_rows.push_back(
        std::make_shared<const RaidPhaseDataRow>(condition, damage, victims, equipments, levels));
}

void RaidPhaseDataFile::ReadAll() {
    prepare();
    // An empty table has no last row to go to; Get then gives null.
    if (Length() > 0) {
        gotoRow(Length() - 1);
    }
}

std::shared_ptr<const RaidPhaseDataRow> RaidPhaseDataFile::Get(int32_t idx) const {
    if (idx < 0 || idx >= Count()) {
        return nullptr;
    }
    return m_rows[static_cast<size_t>(idx)];
}

}  // namespace game
