#pragma once

#include <array>
#include <cstdint>

#include "game/core/resource_types.h"
#include "game/core/upgradable.h"
#include "game/core/zr_resource.h"

namespace game {

// The total price of the next 1, 10, 50, 100, 200 or 500 levels of an upgradable, in one
// resource type, for the upgrade popups. Each sum is kept until the upgradable's level changes.
class MultipleUpgradePrice {
public:
    static constexpr std::array<int32_t, 6> PriceSteps{1, 10, 50, 100, 200, 500};

    // NumberOfTypes picks the first type present in the current price (Gold when none is).
    // The upgradable must outlive this object.
    MultipleUpgradePrice(Upgradable& upgradable, ZrResourceTypes targetResource);

    static int32_t Steps(int32_t i) { return PriceSteps.at(static_cast<size_t>(i)); }
    ZrResourceTypes ResourceType() const { return m_rscType; }

    // The summed amount over the next Steps(i) levels. Past the last level the last price
    // counts again for each remaining step.
    int64_t GetPrice(int32_t i);
    ZrResource GetPriceResource(int32_t i) { return ZrResource(m_rscType, GetPrice(i)); }

private:
    std::array<int32_t, PriceSteps.size()> m_priceSumStartLevel{-1, -1, -1, -1, -1, -1};
    std::array<int64_t, PriceSteps.size()> m_priceSum{};
    Upgradable& m_upgradable;
    ZrResourceTypes m_rscType;
};

}  // namespace game
