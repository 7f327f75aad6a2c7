#pragma once
// One grant routine per package kind; each grants only products of its kind and tells whether
// it granted.

#include <cstdint>

#include "game/core/product_types.h"

namespace game {

class PackageApplyModel {
public:
    // The evolution step a skin product gives: 1 for the skin packages, else 0.
    static int32_t ToEvolutionStep(ProductTypes product);

    // 29: the captain's equipment and, when it has none, the second costume; 30: the tickets.
    static bool TryApplyNewbiePackage(ProductTypes product);
    // 25-27: the bought-once bit first, then the gems.
    static bool TryApplyTouchGoldPackage(ProductTypes product);
    // 11-14: opens the payload's hero at the package's tier and removes the payload.
    static bool TryApplyHeroPackage(ProductTypes product);
    // 33-36: evolves the payload's hero to its skin and removes the payload; a hero already
    // evolved gets nothing.
    static bool TryApplyHeroSkinPackage(ProductTypes product);
    // 18-23: pieces of a tier of every hero type, or captain pieces.
    static bool TryApplyHeroPiecePackage(ProductTypes product);
    // 17: the auto-touch package's seconds.
    static bool TryApplyBuffPackage(ProductTypes product);
    // The product's resource or resource set: bought up to 41, earned above.
    static bool TryApplyResourcePackage(ProductTypes product);
};

}  // namespace game
