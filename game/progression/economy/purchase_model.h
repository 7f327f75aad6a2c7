#pragma once
// The entry points of a purchase: a completed real-money purchase and a gem-priced good the
// player confirmed, with the prices and buff times of the goods.

#include <cstdint>
#include <functional>
#include <optional>

#include "game/core/product_types.h"
#include "game/core/zr_resource.h"

namespace game {

class PurchaseModel {
public:
    // Grants a completed real-money purchase (nothing when it did not succeed), shows its
    // result, saves the page and starts a cloud copy. True when the page was saved after the
    // grant; whenSaved runs then, before the cloud copy is taken.
    static bool IAPPurchaseResult(ProductTypes product, bool succeeded,
                                  const std::function<void()>& whenSaved = {});
    // Buys a gem-priced good: spends its price and grants it, then shows the "Purchased" toast.
    // Nothing is spent, granted or shown for a product without a price, a price not affordable
    // or a capacity at its top level; false then.
    static bool ApplyPurchase(ProductTypes product);

    // The gem price: the capacity level's for the three capacity goods, the fixed one otherwise;
    // none for real-money goods and capacities without a further level.
    static std::optional<ZrResource> GetPrice(ProductTypes product);
    // 45-50 and 17.
    static bool IsBuff(ProductTypes product);
    // Seconds of buff a product grants: 21,600 for 17, 1,800 for 45-50, else 0.
    static int32_t BuffTime(ProductTypes product);
};

}  // namespace game
