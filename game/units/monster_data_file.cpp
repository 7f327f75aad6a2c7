/*
 * Loads the whole monster table during construction and then serves lookups by id from a map.
 */
#include "game/units/monster_data_file.h"

#include "engine/platform/resources.h"

namespace game {

MonsterDataFile::MonsterDataFile()
    : DataFile(FileName, [](const std::string& path) { return engine::Resources::Load(path); }) {
    ReadAll();
}

MonsterDataFile::MonsterDataFile(Loader loader) : DataFile(FileName, std::move(loader)) {
    // Called from this constructor's body because readRow is virtual: the base constructor could
    // not reach this class's version, nor would m_datas exist yet.
    ReadAll();
}

void MonsterDataFile::ReadAll() {
    prepare();
    // Going to the last row makes the base class read the rows up to it.
    gotoRow(Length() - 1);
}

void MonsterDataFile::readRow(framework::RowReader& reader, bool) {
    // Read just to move on to the next column.
    reader.getInt();  // row number
    const int32_t uuid = reader.getInt();
    const int32_t att = reader.getInt();
    const int32_t hp = reader.getInt();
    const int32_t scale = reader.getInt();
    const int32_t zoneMin = reader.getInt();
    const int32_t zoneMax = reader.getInt();
    const int32_t attackDelay = reader.getInt();
    // A missing text cell becomes an empty string.
    std::string prefab = reader.getString().value_or("");
    std::string skin = reader.getString().value_or("");
    // Ids are unique in the table; the first row of an id would win.
    m_datas.try_emplace(uuid, uuid, att, hp, scale, attackDelay,
                        MonsterSkin(std::move(prefab), std::move(skin)), zoneMin, zoneMax);
}

const MonsterDataRow* MonsterDataFile::Get(int32_t id) const {
    // Uses find rather than indexing, so asking for an unknown id adds no row.
    const auto it = m_datas.find(id);
    return it == m_datas.end() ? nullptr : &it->second;
}

}  // namespace game
