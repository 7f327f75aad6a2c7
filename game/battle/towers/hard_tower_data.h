#pragma once
// The hard tower's floors, "Data/TowerHard": one row a floor, floor 0 first, twelve 32-bit
// integers a row (the floor itself, then the eleven columns the row keeps).

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/data/data_file.h"
#include "framework/values/sec_value_dice.h"
#include "framework/values/sec_value_int32.h"
#include "framework/values/sec_value_range.h"
#include "framework/values/sec_value_ratio.h"
#include "game/core/zr_resource.h"

namespace game {

class HardTowerDataRow {
public:
    HardTowerDataRow(int32_t att, int32_t hp, int32_t attManip, int32_t hpManip, int32_t enemies,
                     int32_t clearReward, int32_t skillRatio, int32_t skillAmountMin, int32_t skillAmountMax,
                     int32_t blackMin, int32_t blackMax);

    // Black gold of a repeat win, drawn evenly from BlackGoldRange.
    ZrResource MakeBlackGold() const;

    framework::SecValueInt32 ATTLevel;
    framework::SecValueInt32 HPLevel;
    framework::SecValueRatio ATTManip;
    framework::SecValueRatio HPManip;
    framework::SecValueInt32 NumberOfEnemies;
    // Gems of a first clear.
    ZrResource ClearReward;
    // Kept with the row; every win drops a book whatever it says.
    framework::SecValueDice SkillBookRatio;
    framework::SecValueInt32Range SkillBookRange;
    framework::SecValueInt32Range BlackGoldRange;
};

class HardTowerData : public framework::DataFile {
public:
    HardTowerData();
    explicit HardTowerData(Loader loader);

    void prepare() override;
    void readRow(framework::RowReader& reader, bool isTrueRead) override;
    // A row, reading the rows up to it first; none outside the table.
    HardTowerDataRow* Get(int32_t idx);

    static constexpr const char* kName = "Data/TowerHard";

private:
    std::vector<std::unique_ptr<HardTowerDataRow>> m_datas;
};

}  // namespace game
