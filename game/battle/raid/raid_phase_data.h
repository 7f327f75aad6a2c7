#pragma once
// The world raid's phases, "Data/RaidPhase": one row a phase, phase 0 first. A row is a 32-bit
// integer that is not read (the phase counts by its position), the 64-bit score the phase
// begins at, then the dragon's damage, its victims per attack, the pieces of equipment the
// phase awards and four level chances in tenths of a percent, all 32-bit.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/data/data_file.h"
#include "framework/values/sec_value_int32.h"
#include "framework/values/sec_value_int64.h"

namespace game {

class RaidPhaseDataRow {
public:
    static constexpr size_t kLevels = 4;

    RaidPhaseDataRow(int64_t condition, int32_t monsterDamage, int32_t numMonsterAttack,
                     int32_t numberOfEquipmentReward, const std::array<int32_t, kLevels>& levelTenths);

    // An equipment level 0..3 drawn from the chances.
    int32_t RollEquipmentLevel() const;

    framework::SecValueInt64 Condition;
    framework::SecValueInt32 MonsterDamage;
    framework::SecValueInt32 NumMonsterAttack;
    framework::SecValueInt32 NumberOfEquipmentReward;
    // Percent chances of the levels 0..3.
    std::array<float, kLevels> LevelProbabilities{};
};

class RaidPhaseDataFile : public framework::DataFile {
public:
    static constexpr const char* kName = "Data/RaidPhase";

    RaidPhaseDataFile();
    explicit RaidPhaseDataFile(Loader loader);

    void prepare() override;
    void readRow(framework::RowReader& reader, bool isTrueRead) override;
    // Reads every row.
    void ReadAll();
    // The row at a position; none outside the rows read. Shared, so that a dragon keeps its
    // phase's row when the table is read anew.
    std::shared_ptr<const RaidPhaseDataRow> Get(int32_t idx) const;
    int32_t Count() const { return static_cast<int32_t>(m_rows.size()); }

private:
    std::vector<std::shared_ptr<const RaidPhaseDataRow>> m_rows;
};

}  // namespace game
