/*
 * Turns table rows into per-tier ranges indexed by level, leaving the trailing columns to the
 * shared reward reader.
 */
#include "game/items/equipment_data_file.h"

#include "engine/core/log.h"
#include "engine/platform/resources.h"
#include "framework/data/data_file_error.h"

namespace game {

namespace {
EquipmentDataRow ReadRange(framework::RowReader& reader) {
    const int32_t min = reader.getInt();
    const int32_t max = reader.getInt();
    return EquipmentDataRow{framework::SecValueInt32Range(min, max)};
}
}  // namespace

EquipmentDataFile::EquipmentDataFile() : ItemLevelTable(FileName, "equipment") {}

EquipmentDataFile::EquipmentDataFile(Loader loader)
    : ItemLevelTable(FileName, "equipment", std::move(loader)) {}

void EquipmentDataFile::readRow(framework::RowReader& reader, bool) {
    // Read only to move past the column; the calls below depend on column order. Counting from 0,
    // the five ranges take columns 1 to 10, so the third tier sits in 5 and 6.
    reader.getInt();  // the level, given by the row's position
    EquipmentDataRow t1 = ReadRange(reader);
    EquipmentDataRow t2 = ReadRange(reader);
    EquipmentDataRow t3 = ReadRange(reader);
    EquipmentDataRow t4 = ReadRange(reader);
    EquipmentDataRow t5 = ReadRange(reader);
    // The level is the position in this vector, so each row must add exactly one entry.
    m_datas.push_back({t1, t2, t3, t4, t5});
    m_rewards.ReadColumns(reader);
}

const EquipmentDataRow* EquipmentDataFile::Get(EquipmentTier tier, int32_t level) {
    const int32_t item = Index(tier);
    if (item < 0 || item >= NumberOfElements) {
        engine::Log::Error("No equipment tier {}", item);
        return nullptr;
    }
    // Reach has to run before the indexing because it loads rows up to the level. Loading more can
    // move the vector's storage, so use a returned pointer before asking for a higher level.
    return Reach(level) ? &m_datas[static_cast<size_t>(level)][static_cast<size_t>(item)] : nullptr;
}

}  // namespace game
