#pragma once
// The price text of a real-money product: the text "MoneyPrice<number>" of the text table, in the
// current language's currency. Empty for a product that is not sold for money.

#include <string>

#include "game/core/product_types.h"

namespace ui {

std::string MoneyPriceText(game::ProductTypes product);

}  // namespace ui
