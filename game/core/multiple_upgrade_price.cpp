#include "game/core/multiple_upgrade_price.h"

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
    if (m_priceSumStartLevel.at(index) == to) {
        return m_priceSum[index];
    }
    std::unique_ptr<Upgradable> clone = m_upgradable.Clone();
    uint64_t sum = 0;  // wraps like the signed 64-bit sum it stands for
    for (int32_t level = from; level < to; ++level) {
        if (ZrResourceSet* price = clone->Price()) {
            if (const ZrResource* member = price->Get(m_rscType)) {
                sum += static_cast<uint64_t>(member->Amount());
            }
        }
        clone->LevelUp(1, true);
    }
    m_priceSum[index] = static_cast<int64_t>(sum);
    m_priceSumStartLevel[index] = to;
    return m_priceSum[index];
}

}  // namespace game
