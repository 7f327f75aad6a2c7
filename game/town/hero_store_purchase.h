#pragma once
// Buying a hero store for the village: its tier C hero's build price paid and the hero opened,
// whose store then stands in the village. A store is bought while it is not bought yet, the
// village's decoration points suffice for another hero and the price is affordable.

#include <cstdint>

#include "game/core/check_result.h"

namespace game {

class HeroStorePurchase {
public:
    // The reasons a purchase is refused, as text keys.
    static constexpr const char* kAlreadyBought = "Purchased";
    static constexpr const char* kDecoPointShort = "DecoPointShort";
    static constexpr const char* kGoldShort = "NotEnoughGold";

    // The village's decoration points suffice for another hero (no while the tables are missing).
    static bool EnoughDecoPoint();
    // Whether the store of the hero type may be bought now, and why not (without the hero table
    // it is refused with no reason).
    static CheckResult Check(int32_t type);
    // Pays the price and opens the tier C hero; refused (and nothing changes) unless Check(type).
    static CheckResult Purchase(int32_t type);
};

}  // namespace game
