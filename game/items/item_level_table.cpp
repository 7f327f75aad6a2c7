/*
 * Reads level rows only when they are asked for and turns read errors into a log line plus a
 * fallback, so callers see 0, false or null and not a DataFileError.
 */
#include "game/items/item_level_table.h"

#include "engine/core/log.h"
#include "engine/platform/resources.h"
#include "framework/data/data_file_error.h"

namespace game {

ItemLevelTable::ItemLevelTable(std::string fname, std::string kind)
    : ItemLevelTable(std::move(fname), std::move(kind),
                     [](const std::string& path) { return engine::Resources::Load(path); }) {}

ItemLevelTable::ItemLevelTable(std::string fname, std::string kind, Loader loader)
    : DataFile(std::move(fname), std::move(loader)), m_kind(std::move(kind)) {}

int32_t ItemLevelTable::Count() {
    try {
        return Length();
    } catch (const framework::DataFileError& error) {
        engine::Log::Error("{}", error.what());
        return 0;
    }
}

bool ItemLevelTable::Reach(int32_t level) {
    // Levels below the count are already in memory and need no reading.
    if (level >= 0 && level >= m_rewards.Count()) {
        try {
            gotoRow(level);
        } catch (const framework::DataFileError& error) {
            engine::Log::Error("{}", error.what());
            return false;
        }
    }
    // Catches negative levels, which skipped the block above, and rows that gotoRow did not
    // deliver.
    if (level < 0 || level >= m_rewards.Count()) {
        engine::Log::Error("The {} table has no level {}", m_kind, level);
        return false;
    }
    return true;
}

// The pointer leads to the amounts of all levels read so far, so the caller must still index by
// level.
const ItemLevelRewards* ItemLevelTable::Rewards(int32_t level) {
    return Reach(level) ? &m_rewards : nullptr;
}

}  // namespace game
