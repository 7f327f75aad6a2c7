#pragma once
// Price and effect tables per level: the price to reach the next level and the effect held at a
// level (the initial effect below level 1).

#include <cstdint>
#include <span>
#include <vector>

#include "framework/values/sec_value_int32.h"

namespace framework {

class SecValueIntLevelTuner {
public:
    // Throws std::invalid_argument("Value has different size") when the tables differ in length.
    SecValueIntLevelTuner(std::span<const int32_t> prices, int32_t init, std::span<const int32_t> effects);

    int32_t MaxLevel() const { return static_cast<int32_t>(m_prices.size()); }
    bool HasMoreLevel(int32_t level) const { return level < MaxLevel(); }

    // Unclamped lookups; an index outside the table throws std::out_of_range.
    int32_t GetPrice(int32_t level) const;
    int32_t GetEffect(int32_t level) const;

    // Lookups with an index at or past the end taken as the last; a negative index or an empty
    // table throws std::out_of_range.
    int32_t PriceWithIndex(int32_t index) const;
    int32_t EffectWithIndex(int32_t index) const;

private:
    static int32_t At(const std::vector<SecValueInt32>& table, int32_t index);
    static int32_t ClampedAt(const std::vector<SecValueInt32>& table, int32_t index);

    SecValueInt32 m_initValue;
    std::vector<SecValueInt32> m_prices;
    std::vector<SecValueInt32> m_effects;
};

}  // namespace framework
