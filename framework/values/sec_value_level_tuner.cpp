#include "framework/values/sec_value_level_tuner.h"

#include <stdexcept>
#include <string>

namespace framework {

namespace {

std::span<const int32_t> CheckedPrices(std::span<const int32_t> prices, std::span<const int32_t> effects) {
    if (prices.size() != effects.size()) {
        throw std::invalid_argument("Value has different size");
    }
    return prices;
}

}  // namespace

SecValueIntLevelTuner::SecValueIntLevelTuner(std::span<const int32_t> prices, int32_t init,
                                             std::span<const int32_t> effects)
    : m_initValue(SecValueInt32::Single(init)),
      m_prices(SecValueInt32::SingleArr(CheckedPrices(prices, effects))),
      m_effects(SecValueInt32::SingleArr(effects)) {}

int32_t SecValueIntLevelTuner::At(const std::vector<SecValueInt32>& table, int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= table.size()) {
        throw std::out_of_range("level table index " + std::to_string(index) + " outside 0.." +
                                std::to_string(table.size()));
    }
    return table[static_cast<size_t>(index)].Value();
}

int32_t SecValueIntLevelTuner::ClampedAt(const std::vector<SecValueInt32>& table, int32_t index) {
    int32_t last = static_cast<int32_t>(table.size()) - 1;
    return At(table, index > last ? last : index);
}

int32_t SecValueIntLevelTuner::GetPrice(int32_t level) const {
    return At(m_prices, level);
}

int32_t SecValueIntLevelTuner::GetEffect(int32_t level) const {
    return level < 1 ? m_initValue.Value() : At(m_effects, level - 1);
}

int32_t SecValueIntLevelTuner::PriceWithIndex(int32_t index) const {
    return ClampedAt(m_prices, index);
}

int32_t SecValueIntLevelTuner::EffectWithIndex(int32_t index) const {
    return ClampedAt(m_effects, index);
}

}  // namespace framework
