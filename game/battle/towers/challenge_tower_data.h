#pragma once
// The challenge tower's floors, "Data/Tower": one row a floor, floor 0 first, ten 32-bit integers
// a row (the floor itself, then the nine columns the row keeps).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/data/data_file.h"
#include "framework/values/sec_value_int32.h"
#include "framework/values/sec_value_linear_range.h"
#include "framework/values/sec_value_ratio.h"
#include "game/core/zr_resource.h"

namespace game {

// One floor: the enemy copies' levels and bonuses, their number and what a win pays.
class ChallengeTowerDataRow {
public:
    ChallengeTowerDataRow(int32_t att, int32_t hp, int32_t attManip, int32_t hpManip, int32_t enemies,
                          int32_t clearReward, int32_t battleReward, int32_t runeMin, int32_t runeMax);

    // The enemies' gold levels of ATT and HP.
    framework::SecValueInt32 ATTLevel;
    framework::SecValueInt32 HPLevel;
    // Added to the enemies' pure ATT and HP: column / 100.
    framework::SecValueRatio ATTManip;
    framework::SecValueRatio HPManip;
    framework::SecValueInt32 NumberOfEnemies;
    // Gems of a first clear, soul stones of a repeat win.
    ZrResource ClearReward;
    ZrResource BatleReward;
    // Runes of every win: weight 1000 at the lower end falling toward 500 at the upper.
    framework::SecValueInt32LinearRange RuneRewardRange;
};

class ChallengeTowerData : public framework::DataFile {
public:
    // Reads "Data/Tower" through the engine's resources, or through a loader.
    ChallengeTowerData();
    explicit ChallengeTowerData(Loader loader);

    // Opening again reads the rows anew.
    void prepare() override;
    void readRow(framework::RowReader& reader, bool isTrueRead) override;
    // A row, reading the rows up to it first; none outside the table. Raises
    // framework::DataFileError when the table is missing or cut short.
    ChallengeTowerDataRow* Get(int32_t idx);

    static constexpr const char* kName = "Data/Tower";

private:
    std::vector<std::unique_ptr<ChallengeTowerDataRow>> m_datas;
};

}  // namespace game
