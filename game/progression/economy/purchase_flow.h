#pragma once
// The way of a real-money purchase: a money button records the product's payload and asks the
// store; the store's result comes back here and is granted, and a completion whose grant was
// saved is finished in the store. A grant is journalled in the page it is saved with, so a
// completion delivered again after its grant was kept is finished without paying it twice.

#include <cstdint>
#include <string>

#include "game/core/product_types.h"

namespace game {

class PurchaseFlow {
public:
    // Records the payload (when there is one) as the product's pending payload and asks the
    // store. False, with nothing asked, for a product that is not a money product, a hero or
    // skin package without a usable payload, or no store.
    static bool Buy(ProductTypes product, const std::string& payload = {});
    // The store's result of a purchase: granted when it completed, and finished in the store
    // once the grant saved the page.
    static void Deliver(int32_t product, bool completed, uint64_t purchaseId);
};

}  // namespace game
