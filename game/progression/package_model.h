#pragma once
// What the packages bought so far give outside the shop: the touch-gold packages add their
// amounts to the gold of every tap.

#include <cstdint>

namespace game {

class PackageModel {
public:
    // The touch-gold amounts of the touch-gold packages whose bought-once bit is set, however
    // the bit was set (a purchase or a coupon).
    static int32_t GetTouchGold();
};

}  // namespace game
