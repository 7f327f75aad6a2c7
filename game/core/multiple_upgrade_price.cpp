/*
 * Adds up the cost of several level steps in one resource type by walking a clone of the
 * upgradable upwards. The constructor settles the type once; GetPrice then caches one sum per step
 * choice.
 */
#include "game/core/multiple_upgrade_price.h"

#include <limits>

namespace game {

MultipleUpgradePrice::MultipleUpgradePrice(Upgradable& upgradable, ZrResourceTypes targetResource)
    : m_upgradable(upgradable), m_rscType(targetResource) {
    if (m_rscType == ZrResourceTypes::NumberOfTypes) {
        ZrResourceSet* price = upgradable.Price();
        const ZrResource* first = price != nullptr ? price->Get() : nullptr;
        m_rscType = first != nullptr ? first->Type() : ZrResourceTypes::Gold;
    }
}

int64_t MultipleUpgradePrice::GetPrice(int32_t i) {
    const auto index = static_cast<size_t>(i);
    const int32_t from = m_upgradable.Level();
    const int32_t to = from + Steps(i);
    // The key is the level reached, not the starting one: from level 20 with 10 steps it is 30.
    // Any level change therefore misses the cache.
    if (m_priceSumStartLevel.at(index) == to) {
        return m_priceSum[index];
    }
    std::unique_ptr<Upgradable> clone = m_upgradable.Clone();
    // Stops at the largest amount rather than wrapping into a negative total.
    int64_t sum = 0;
    for (int32_t level = from; level < to; ++level) {
        if (ZrResourceSet* price = clone->Price()) {
            if (const ZrResource* member = price->Get(m_rscType)) {
                if (__builtin_add_overflow(sum, member->Amount(), &sum)) {
                    // The failed add left a wrapped value in sum, so it is replaced; further
                    // positive prices overflow again and stay at the limit.
                    sum = member->Amount() > 0 ? std::numeric_limits<int64_t>::max()
                                               : std::numeric_limits<int64_t>::min();
                }
            }
        }
        clone->LevelUp(1, true);
    }
    m_priceSum[index] = sum;
    m_priceSumStartLevel[index] = to;
    return m_priceSum[index];
}

}  // namespace game
