/*
 * Reads the dungeon decoration levels row by row into m_levels, where a row's position is its
 * level. GetData reads further rows only when asked for a level not yet held, while ReadAll
 * fetches the whole table at once.
 */
#include "game/town/dungeon_deco_data.h"

#include "engine/platform/resources.h"

namespace game {

DungeonDecoDataFile::DungeonDecoDataFile()
    : DungeonDecoDataFile([](const std::string& path) { return engine::Resources::Load(path); }) {}

DungeonDecoDataFile::DungeonDecoDataFile(Loader loader) : DataFile(FileName, std::move(loader)) {}

void DungeonDecoDataFile::prepare() {
    // readRow only appends, so rows left from an earlier opening would keep answering for the low
    // levels.
    m_levels.clear();
    DataFile::prepare();
}

void DungeonDecoDataFile::readRow(framework::RowReader& reader, bool) {
    reader.getInt();  // level
    Level& level = m_levels.emplace_back();
    for (DungeonDecoDataRow& entry : level) {
        entry.Value = framework::SecValueInt32(reader.getInt());
        entry.Price = ZrResource(ZrResourceTypes::Gem, reader.getInt());
    }
}

void DungeonDecoDataFile::ReadAll() {
    gotoRow(Length() - 1);
}

const DungeonDecoDataRow* DungeonDecoDataFile::GetData(int32_t level, int32_t type) {
    if (level < 0 || type < 0 || type >= LevelledTypes || level >= Length()) {
        return nullptr;
    }
    if (static_cast<size_t>(level) >= m_levels.size()) {
        gotoRow(level);
    }
    if (static_cast<size_t>(level) >= m_levels.size()) {
        return nullptr;
    }
    // The pointer holds only until another row is appended, since the vector may then move its
    // rows.
    return &m_levels[static_cast<size_t>(level)][static_cast<size_t>(type)];
}

}  // namespace game
