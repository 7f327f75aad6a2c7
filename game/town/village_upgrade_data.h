#pragma once
// The village tables: "Data/TownLab", one row per village level (the experience that leaves it
// and the bonuses of having left it), and "Data/TownLabEXP", the experience a sacrificed rune,
// equipment item or pet is worth by its tier and level.

#include <array>
#include <cstdint>
#include <vector>

#include "framework/data/data_file.h"
#include "framework/values/sec_value_accurate_ratio.h"
#include "framework/values/sec_value_int32.h"
#include "framework/values/sec_value_ratio.h"

namespace game {

struct VillageUpgradeDataRow {
    framework::SecValueInt32 NeedEXP;
    framework::SecValueRatio ATTInc;
    framework::SecValueRatio HPInc;
    framework::SecValueAccurateRatio PriceRatio;
};

class VillageUpgradeData : public framework::DataFile {
public:
    static constexpr char FileName[] = "Data/TownLab";

    VillageUpgradeData();
    explicit VillageUpgradeData(Loader loader);

    void prepare() override;
    void readRow(framework::RowReader& reader, bool isTrueRead) override;

    // The row of a level, reading on up to it; nullptr beyond the table.
    const VillageUpgradeDataRow* Get(int32_t level);

private:
    std::vector<VillageUpgradeDataRow> m_rows;
};

class VillageUpgradeExpData : public framework::DataFile {
public:
    static constexpr char FileName[] = "Data/TownLabEXP";
    static constexpr int32_t NumberOfTiers = 5;

    VillageUpgradeExpData();
    explicit VillageUpgradeExpData(Loader loader);

    void prepare() override;
    void readRow(framework::RowReader& reader, bool isTrueRead) override;

    // The experience of an item at a level (and a tier 0..4); 0 outside the table.
    int32_t Rune(int32_t level);
    int32_t Equip(int32_t tier, int32_t level);
    int32_t Pet(int32_t tier, int32_t level);

    std::vector<framework::SecValueInt32> Runes;
    std::array<std::vector<framework::SecValueInt32>, NumberOfTiers> Equips;
    std::array<std::vector<framework::SecValueInt32>, NumberOfTiers> Pets;

private:
    // Reads on up to the level's row; false when the table has no such row.
    bool Reach(int32_t level);
};

}  // namespace game
