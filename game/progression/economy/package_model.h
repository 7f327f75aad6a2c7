#pragma once
// The packages of the shop: which may be bought now, what a bought one grants (in a fixed order
// of package kinds) and the payload texts that name the hero of a hero or skin package.

#include <cstdint>
#include <optional>
#include <string>

#include "game/core/product_types.h"

namespace game {

struct PackageHero {
    int32_t heroType;
    int32_t heroTier;
    bool operator==(const PackageHero&) const = default;
};

class PackageModel {
public:
    static constexpr int32_t NoHeroType = 13;
    static constexpr int32_t NoHeroTier = 5;

    // The gold every tap gains from the touch-gold packages bought so far.
    static int32_t GetTouchGold();

    // The products whose sale rules and grant are the packages': 0-3 and 11-36 but 28.
    static bool CanHandle(ProductTypes product);
    // False for every product CanHandle refuses; else the once-a-day marker is newer and the
    // bought-once bit is clear (products without either: true).
    static bool CanPurchase(ProductTypes product);

    // The package grant sequence of a bought (or coupon-given) package.
    static void PurchaseResult(ProductTypes product);

    // {"hero_type":T} and {"hero_type":T,"hero_tier":R}, without spaces.
    static std::string MakeHeroPackagePayload(int32_t heroType);
    static std::string MakeHeroSkinPackagePayload(int32_t heroType, int32_t heroTier);
    // "hero_type" of a payload; NoHeroType when the key is missing or the text is not JSON.
    static int32_t GetHeroTypeFromHeroPackagePayload(const std::string& payload);
    // The hero of a skin payload; none for the captain, a missing or outside type or tier, or a
    // text that is not JSON.
    static std::optional<PackageHero> GetHeroFromHeroSkinPackagePayload(const std::string& payload);
    // Whether a hero or skin package's payload names a hero its grant can use; every other
    // product needs none (true).
    static bool HasUsablePayload(ProductTypes product, const std::string& payload);
};

}  // namespace game
