/*
 * Reads the pet table row by row as levels are asked for, keeping the tier ranges and the level
 * rewards side by side. Get and Rewards both go through Reach, which reads further when needed and
 * turns a table error into a log line and a failed result. The row's position serves as the level
 * in both stores, so they have to grow together.
 */
#include "game/units/pet_data_file.h"

#include "engine/core/log.h"
#include "engine/platform/resources.h"
#include "framework/data/data_file_error.h"

namespace game {

namespace {
framework::SecValueInt32Range ReadRange(framework::RowReader& reader) {
    // Read into named values because the order in which function arguments are evaluated is not
    // fixed, and min comes first in the table.
    const int32_t min = reader.getInt();
    const int32_t max = reader.getInt();
    return framework::SecValueInt32Range(min, max);
}
}  // namespace

PetDataFile::PetDataFile()
    : DataFile(FileName, [](const std::string& path) { return engine::Resources::Load(path); }) {}

PetDataFile::PetDataFile(Loader loader) : DataFile(FileName, std::move(loader)) {}

void PetDataFile::readRow(framework::RowReader& reader, bool) {
    reader.getInt();  // the level, given by the row's position
    std::vector<PetDataRow> tiers;
    for (int32_t tier = 0; tier < NumberOfTiers; ++tier) {
        framework::SecValueInt32Range damage = ReadRange(reader);
        framework::SecValueInt32Range doubleAttack = ReadRange(reader);
        framework::SecValueInt32Range tripleAttack = ReadRange(reader);
        tiers.push_back(PetDataRow{damage, doubleAttack, tripleAttack});
    }
    m_datas.push_back(std::move(tiers));
    // The reward columns follow the tier columns, so they can be read only after the loop has used
    // up all the tiers.
    m_rewards.ReadColumns(reader);
}

int32_t PetDataFile::Count() {
    try {
        return Length();
    } catch (const framework::DataFileError& error) {
        engine::Log::Error("{}", error.what());
        // A table that can't be read counts as having no levels.
        return 0;
    }
}

bool PetDataFile::Reach(int32_t level) {
    // Levels already read skip the file. With levels 0 to 2 loaded, asking for 5 goes to row 5,
    // while asking for 1 reads nothing.
    if (level >= 0 && level >= m_rewards.Count()) {
        try {
            gotoRow(level);
        } catch (const framework::DataFileError& error) {
            engine::Log::Error("{}", error.what());
            return false;
        }
    }
    // Checked again after reading, which also catches negative levels, as they skip the block
    // above.
    if (level < 0 || level >= m_rewards.Count()) {
        engine::Log::Error("The pet table has no level {}", level);
        return false;
    }
    return true;
}

const PetDataRow* PetDataFile::Get(PetTier tier, int32_t level) {
    const int32_t item = Index(tier);
    if (item < 0 || item >= NumberOfTiers) {
        engine::Log::Error("No pet tier {}", item);
        return nullptr;
    }
    // The tier was checked first, so a bad tier never causes rows to be read.
    return Reach(level) ? &m_datas[static_cast<size_t>(level)][static_cast<size_t>(item)] : nullptr;
}

const ItemLevelRewards* PetDataFile::Rewards(int32_t level) {
    // Returns the table for all levels read so far, not one row; the caller still passes the level
    // to its getters.
    return Reach(level) ? &m_rewards : nullptr;
}

}  // namespace game
