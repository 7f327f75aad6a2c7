/*
 * The product's number completes the text key, so product 12 reads "MoneyPrice12"; other products
 * return before any lookup.
 */
#include "ui/popups/shop_money_price.h"

#include "framework/text/text_manager.h"
#include "game/progression/economy/products.h"

namespace ui {

std::string MoneyPriceText(game::ProductTypes product) {
    if (!game::Products::IsIAP(product)) {
        return {};
    }
    return framework::TextManager::Get("MoneyPrice" + std::to_string(static_cast<int32_t>(product)));
}

}  // namespace ui
