#pragma once

#include <cstdint>
#include <map>

#include "framework/data/data_file.h"
#include "game/units/monster_data_row.h"

namespace game {

// The monster table "Data/Monsters", read whole when it is made, looked up by monster id.
class MonsterDataFile : public framework::DataFile {
public:
    static constexpr char FileName[] = "Data/Monsters";

    // Reads through the engine's resources. Raises framework::DataFileError when the table is
    // missing or cut short.
    MonsterDataFile();
    explicit MonsterDataFile(Loader loader);

    void readRow(framework::RowReader& reader, bool isTrueRead) override;

    // The row of a monster id; none for an id the table lacks.
    const MonsterDataRow* Get(int32_t id) const;
    int32_t Count() const { return static_cast<int32_t>(m_datas.size()); }

private:
    void ReadAll();

    std::map<int32_t, MonsterDataRow> m_datas;
};

}  // namespace game
