#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/data/data_file.h"
#include "framework/values/sec_value_int32.h"
#include "game/units/hero_data_row.h"
#include "game/units/hero_types.h"

namespace game {

// The hero table "Data/Hero": the rows by type and tier, by hero index, and the decoration points
// each row asks for. A row's tier is its place among the rows of its type. A row reaches the
// index list only when its Index equals the list's length at that moment, so a row out of index
// order is found by type and tier but not by index.
class HeroDataFile : public framework::DataFile {
public:
    static constexpr char FileName[] = "Data/Hero";

    HeroDataFile();
    explicit HeroDataFile(Loader loader);

    void readRow(framework::RowReader& reader, bool isTrueRead) override;
    // Reads every row (raises DataFileError for a table that cannot be read).
    void ReadAll();

    // nullptr when there is no such row.
    const HeroDataRow* Get(int32_t index) const;
    const HeroDataRow* Get(int32_t type, int32_t tier) const;
    // The OpenDecoScore of the i-th row in file order; 0 outside the rows.
    int32_t NeedDecoPoint(int32_t i) const;
    int32_t Count() const { return static_cast<int32_t>(m_rows.size()); }

private:
    std::vector<std::unique_ptr<HeroDataRow>> m_rows;
    std::vector<framework::SecValueInt32> m_needDecoPoints;
    std::array<std::vector<const HeroDataRow*>, NumberOfHeroTypes> m_datas;
    std::vector<const HeroDataRow*> m_datasIndexOrder;
};

}  // namespace game
