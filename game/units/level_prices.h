#pragma once
// The arithmetic of level prices: wide enough that no level, however high, gives a negative or
// wrapped amount. Amounts stop at the cap every fraction stops at (9 x 10^18).

#include <cstdint>

namespace game::level_prices {

inline constexpr int64_t MaxPrice = 9'000'000'000'000'000'000;

// init + level x increase, at most MaxPrice (and never below 0 for a level of 0 or more and
// non-negative parts).
int64_t Linear(int64_t init, int64_t level, int64_t increase);
// a + b, stopping at MaxPrice.
int64_t Sum(int64_t a, int64_t b);

}  // namespace game::level_prices
