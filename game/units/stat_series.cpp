/*
 * Fills the stat lines by position from a table row, so the index given to each field must match
 * the column order.
 */
#include "game/units/stat_series.h"

#include "framework/values/wrapping.h"

namespace game {

namespace {
// A short span is accepted: with 3 numbers, index 3 yields 0 instead of reading past the end.
framework::SecValueInt32 At(std::span<const int32_t> values, size_t i) {
    return framework::SecValueInt32(i < values.size() ? values[i] : 0);
}
}  // namespace

StatSeries::StatSeries(std::span<const int32_t> values)
    : StatInit(At(values, 0)),
      StatIncrease(At(values, 1)),
      PriceInit(At(values, 2)),
      PriceIncrease(At(values, 3)),
      ProfitPerLevel(At(values, 4)) {}

// With StatInit 10 and StatIncrease 3, level 4 gives 22. The sum is widened to 64 bits after it is
// formed, so a large one wraps instead of growing past 32 bits.
int64_t StatSeries::GetStat(int32_t level) const {
    using framework::wrapping::Add;
    using framework::wrapping::Mul;
    return Add(StatInit.Value(), Mul(level, StatIncrease.Value()));
}

SoulUpgradeStatSeriese::SoulUpgradeStatSeriese(std::span<const int32_t> values)
    : StatIncrease(At(values, 0)), PriceInit(At(values, 1)), PriceIncrease(At(values, 2)) {}

ReinforceStatSeriese::ReinforceStatSeriese(std::span<const int32_t> values)
    : ATTIncrease(At(values, 0)),
      HPIncrease(At(values, 1)),
      CanPriceInit(At(values, 2)),
      CanPriceIncrease(At(values, 3)),
      GoldPriceInit(At(values, 4)),
      GoldPriceIncrease(At(values, 5)),
      GoldPriceAdjust(At(values, 6)) {}

}  // namespace game
