#pragma once
// The catalogue of the shop's goods: which group a product belongs to, the hero tier and the buff
// it names, and its title in the current language.

#include <cstdint>
#include <string>

#include "game/balance/balance_types.h"
#include "game/core/product_types.h"

namespace game {

class Products {
public:
    // Real-money products (numbers below 42; a negative number is not one).
    static bool IsIAP(ProductTypes product);
    static bool IsHeroPackage(ProductTypes product);
    static bool IsHeroPiecePackage(ProductTypes product);
    static bool IsHeroSkinPackage(ProductTypes product);
    // The hero tier a hero or piece package names; 5 (no tier) for every other product.
    static int32_t ToHeroTier(ProductTypes product);
    // The buff a buff product adds to; NoBuff (6) for every other product.
    static BuffTypes ToBuffType(ProductTypes product);
    // The product's title in the current language; empty outside 0..56.
    static std::string ProductName(ProductTypes product);

    static constexpr int32_t NoTier = 5;
    static constexpr BuffTypes NoBuff = static_cast<BuffTypes>(6);
};

}  // namespace game
