#pragma once
// The dungeon decoration table "Data/DungeonDeco": one row per level, holding for each of the 13
// levelled decorations its value at that level (-1: no such level) and the gems that leave it.

#include <array>
#include <cstdint>
#include <vector>

#include "framework/data/data_file.h"
#include "framework/values/sec_value_int32.h"
#include "game/core/zr_resource.h"

namespace game {

struct DungeonDecoDataRow {
    framework::SecValueInt32 Value;
    ZrResource Price{ZrResourceTypes::Gem, 0};
};

class DungeonDecoDataFile : public framework::DataFile {
public:
    static constexpr char FileName[] = "Data/DungeonDeco";
    static constexpr int32_t LevelledTypes = 13;
    using Level = std::array<DungeonDecoDataRow, LevelledTypes>;

    DungeonDecoDataFile();
    explicit DungeonDecoDataFile(Loader loader);

    // Opening again starts the rows afresh.
    void prepare() override;
    void readRow(framework::RowReader& reader, bool isTrueRead) override;
    void ReadAll();

    // The entry of a type 0..12 at a level, reading on up to it; nullptr beyond the table.
    const DungeonDecoDataRow* GetData(int32_t level, int32_t type);

private:
    std::vector<Level> m_levels;
};

}  // namespace game
