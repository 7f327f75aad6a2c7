/*
 * Works in 128 bits and clamps before narrowing, so a result beyond int64_t stops at the cap
 * instead of wrapping.
 */
#include "game/units/level_prices.h"

#include <algorithm>

namespace game::level_prices {

int64_t Linear(int64_t init, int64_t level, int64_t increase) {
    __extension__ typedef __int128 Wide;
    // Init 100, level 3 and increase 50 give 250. Widening the level first makes the product
    // 128-bit as well.
    const Wide value = static_cast<Wide>(init) + static_cast<Wide>(level) * increase;
    return static_cast<int64_t>(std::clamp<Wide>(value, -MaxPrice, MaxPrice));
}

int64_t Sum(int64_t a, int64_t b) {
    __extension__ typedef __int128 Wide;
    return static_cast<int64_t>(std::clamp<Wide>(static_cast<Wide>(a) + b, -MaxPrice, MaxPrice));
}

}  // namespace game::level_prices
