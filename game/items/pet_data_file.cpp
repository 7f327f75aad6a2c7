/*
 * Reads pet rows into a list of levels, each holding one entry per tier, and gives out pointers
 * into it. Get first has the table reach the wanted level; readRow appends one entry per row,
 * which keeps the position in the list equal to the level.
 */
#include "game/items/pet_data_file.h"

#include "engine/core/log.h"
#include "engine/platform/resources.h"
#include "framework/data/data_file_error.h"

namespace game {

namespace {
framework::SecValueInt32Range ReadRange(framework::RowReader& reader) {
    // Two statements fix the order of the reads; as arguments of one call they could run in either
    // order and swap the bounds.
    const int32_t min = reader.getInt();
    const int32_t max = reader.getInt();
    return framework::SecValueInt32Range(min, max);
}
}  // namespace

PetDataFile::PetDataFile() : ItemLevelTable(FileName, "pet") {}

PetDataFile::PetDataFile(Loader loader) : ItemLevelTable(FileName, "pet", std::move(loader)) {}

void PetDataFile::readRow(framework::RowReader& reader, bool) {
    // The column must still be consumed, or each later value would be read one column off.
    reader.getInt();  // the level, given by the row's position
    std::vector<PetDataRow> tiers;
    for (int32_t tier = 0; tier < NumberOfTiers; ++tier) {
        framework::SecValueInt32Range damage = ReadRange(reader);
        framework::SecValueInt32Range doubleAttack = ReadRange(reader);
        framework::SecValueInt32Range tripleAttack = ReadRange(reader);
        tiers.push_back(PetDataRow{damage, doubleAttack, tripleAttack});
    }
    m_datas.push_back(std::move(tiers));
    // The reward columns follow the level column and 30 range columns (5 tiers × 3 ranges × 2
    // bounds), so they can only be read after the loop.
    m_rewards.ReadColumns(reader);
}

const PetDataRow* PetDataFile::Get(PetTier tier, int32_t level) {
    const int32_t item = Index(tier);
    if (item < 0 || item >= NumberOfTiers) {
        engine::Log::Error("No pet tier {}", item);
        return nullptr;
    }
    return Reach(level) ? &m_datas[static_cast<size_t>(level)][static_cast<size_t>(item)] : nullptr;
}

}  // namespace game
