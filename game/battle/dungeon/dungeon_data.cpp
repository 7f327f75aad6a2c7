#include "game/battle/dungeon/dungeon_data.h"

#include "engine/platform/resources.h"

namespace game {

DungeonData::DungeonData(const std::string& fileName)
    : DungeonData(fileName, [](const std::string& path) { return engine::Resources::Load(path); }) {}

DungeonData::DungeonData(const std::string& fileName, Loader loader)
    : DataFile("Data/" + fileName, std::move(loader)) {}

void DungeonData::prepare() {
    m_rows.clear();
    DataFile::prepare();
}

void DungeonData::readRow(framework::RowReader& reader, bool) {
    reader.getInt();  // the floor itself
    const int32_t att = reader.getInt();
    const int32_t hp = reader.getInt();
    const int32_t monster = reader.getInt();
    // Every row is kept, skipped or not, so that a floor below the last one asked for is there too.
    m_rows.push_back(std::make_shared<const DungeonDataRow>(att, hp, monster));
}

std::shared_ptr<const DungeonDataRow> DungeonData::Get(int32_t idx) {
    if (idx < 0 || idx >= Length()) {
        return nullptr;
    }
    if (static_cast<size_t>(idx) >= m_rows.size()) {
        gotoRow(idx);
    }
    return static_cast<size_t>(idx) < m_rows.size() ? m_rows[static_cast<size_t>(idx)] : nullptr;
}

}  // namespace game
