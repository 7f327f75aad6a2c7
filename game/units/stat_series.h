#pragma once
// The stat lines of a hero row: the gold upgrade line of a stat, the soul-stone upgrade line and
// the reinforce line. Each is built from consecutive integers of a table row, in field order.

#include <cstdint>
#include <span>

#include "framework/values/sec_value_int32.h"

namespace game {

// StatInit, StatIncrease, PriceInit, PriceIncrease, ProfitPerLevel (thousandths of gold).
struct StatSeries {
    static constexpr int32_t Size = 5;

    StatSeries() = default;
    // Takes the first five numbers; missing ones read 0.
    explicit StatSeries(std::span<const int32_t> values);

    // StatInit + level x StatIncrease, in 32-bit arithmetic.
    int64_t GetStat(int32_t level) const;

    framework::SecValueInt32 StatInit;
    framework::SecValueInt32 StatIncrease;
    framework::SecValueInt32 PriceInit;
    framework::SecValueInt32 PriceIncrease;
    framework::SecValueInt32 ProfitPerLevel;
};

// StatIncrease (percent per level), PriceInit, PriceIncrease (soul stones).
struct SoulUpgradeStatSeriese {
    static constexpr int32_t Size = 3;

    SoulUpgradeStatSeriese() = default;
    explicit SoulUpgradeStatSeriese(std::span<const int32_t> values);

    framework::SecValueInt32 StatIncrease;
    framework::SecValueInt32 PriceInit;
    framework::SecValueInt32 PriceIncrease;
};

// ATTIncrease, HPIncrease (percent per level), CanPriceInit, CanPriceIncrease (hero pieces),
// GoldPriceInit, GoldPriceIncrease, GoldPriceAdjust (percent per level).
struct ReinforceStatSeriese {
    static constexpr int32_t Size = 7;

    ReinforceStatSeriese() = default;
    explicit ReinforceStatSeriese(std::span<const int32_t> values);

    framework::SecValueInt32 ATTIncrease;
    framework::SecValueInt32 HPIncrease;
    framework::SecValueInt32 CanPriceInit;
    framework::SecValueInt32 CanPriceIncrease;
    framework::SecValueInt32 GoldPriceInit;
    framework::SecValueInt32 GoldPriceIncrease;
    framework::SecValueInt32 GoldPriceAdjust;
};

}  // namespace game
