#pragma once
// The shop's popups that the purchase models open: the result of a completed purchase and the
// character offer; and the open shop's refresh after a grant. Headless: nothing shows.

#include <cstdint>
#include <string>

#include "framework/hooks/port.h"

namespace game {

class ShopPort : public framework::Port<ShopPort> {
public:
    // The purchase result popup with the product's title. Headless: nothing.
    virtual void ShowPurchaseResult(const std::string& /*title*/) {}
    // The character-offer popup for a hero of a type and tier. Headless: nothing.
    virtual void ShowCharacterOffer(int32_t /*heroType*/, int32_t /*heroTier*/) {}
    // The open shop's visible tab rebuilt from the models (a product was granted); with no shop
    // open, an open character offer closes. Headless: nothing.
    virtual void UpdateCurrentTab() {}
};

}  // namespace game
