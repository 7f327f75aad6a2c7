#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/data/data_file.h"
#include "game/battle/dungeon/dungeon_data_row.h"

namespace game {

// One dungeon table, "Data/" + its name: a floor a row, read only as far as floors are asked for.
class DungeonData : public framework::DataFile {
public:
    // Reads through the engine's resources.
    explicit DungeonData(const std::string& fileName);
    DungeonData(const std::string& fileName, Loader loader);

    // Opening again reads the rows anew.
    void prepare() override;
    void readRow(framework::RowReader& reader, bool isTrueRead) override;

    // The row of a floor of this table, reading the rows up to it first; none beyond the last row.
    // Raises framework::DataFileError when the table is missing or cut short.
    std::shared_ptr<const DungeonDataRow> Get(int32_t idx);

private:
    std::vector<std::shared_ptr<const DungeonDataRow>> m_rows;
};

}  // namespace game
