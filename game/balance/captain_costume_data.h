#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "framework/data/data_file.h"
#include "framework/values/sec_value_int32.h"
#include "game/balance/balance_types.h"
#include "game/balance/hero_skin.h"
#include "game/core/zr_resource.h"

namespace game {

// One captain costume: its gem price, texts, look, pet sprite and the bonus and price lines of
// its levels (bonuses over 100000).
class CaptainCostumeDataRow {
public:
    CaptainCostumeDataRow(int64_t openPrice, std::string nameKey, std::string descKey, HeroSkin skin,
                          std::string petSprite, int32_t statInit, int32_t statIncrease, int32_t statMax,
                          int32_t upgradePriceInit, int32_t upgradePriceIncrease);

    // The bonus at a level: 0 at level 0, else StatInit + StatIncrease x (level - 1).
    int64_t GetStat(int32_t level) const;
    // Gems of the level-up from a level: UpgradePriceInit + UpgradePriceIncrease x (level - 1).
    ZrResource UpgradePrice(int32_t level) const;

    const ZrResource OpenPrice;
    const std::string NameKey;
    const std::string DescKey;
    // Both evolution steps wear the same look.
    const std::array<HeroSkin, 2> Skin;
    const std::string PetSprite;
    const framework::SecValueInt32 StatInit;
    const framework::SecValueInt32 StatIncrease;
    const framework::SecValueInt32 StatMax;
    const framework::SecValueInt32 UpgradePriceInit;
    const framework::SecValueInt32 UpgradePriceIncrease;
};

// The costume table "Data/CaptainCostume", one row per costume in costume order.
class CaptainCostumeDataFile : public framework::DataFile {
public:
    static constexpr char FileName[] = "Data/CaptainCostume";

    CaptainCostumeDataFile();
    explicit CaptainCostumeDataFile(Loader loader);

    void readRow(framework::RowReader& reader, bool isTrueRead) override;

    // Reads every row.
    void ReadAll();
    // The row of a costume; nullptr for one the table does not hold.
    const CaptainCostumeDataRow* GetData(CaptainCostumeTypes cosType) const;
    int32_t Count() const { return static_cast<int32_t>(m_data.size()); }

private:
    std::vector<CaptainCostumeDataRow> m_data;
};

}  // namespace game
