#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/data/data_file.h"
#include "framework/values/sec_value_int32.h"
#include "framework/values/sec_value_ratio.h"
#include "game/core/zr_resource.h"

namespace game {

// One hero tier's cell of a research level: the ATT and HP the level gives, and the seconds and
// fame coins of researching the next level.
class HeroResearchDataRow {
public:
    HeroResearchDataRow(int32_t att, int32_t hp, int32_t time, int32_t price);

    const framework::SecValueRatio ATTIncrease;
    const framework::SecValueRatio HPIncrease;
    framework::SecValueInt32 ResearchTime;
    ZrResource ResearchPrice;
};

// The research table "Data/HeroResearch": one row per research level, each with the cells of the
// hero tiers C..SS and of the captain (entry 5). Rows are read in order as they are asked for.
class HeroResearchDataFile : public framework::DataFile {
public:
    static constexpr char FileName[] = "Data/HeroResearch";
    static constexpr int32_t NumberOfCells = 6;
    static constexpr int32_t CaptainCell = 5;

    HeroResearchDataFile();
    explicit HeroResearchDataFile(Loader loader);

    void readRow(framework::RowReader& reader, bool isTrueRead) override;
    // Reads the rows not read yet up to a level (nothing for rows already read).
    void ReadUpTo(int32_t level);
    // The cell of a level and hero tier (100 for the captain); none outside the table.
    const HeroResearchDataRow* Get(int32_t level, int32_t tier);

private:
    std::vector<std::array<std::unique_ptr<HeroResearchDataRow>, NumberOfCells>> m_datas;
};

}  // namespace game
