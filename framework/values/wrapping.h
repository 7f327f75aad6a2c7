#pragma once
// Two's-complement integer arithmetic that wraps on overflow instead of invoking undefined
// behaviour: the game's amounts and fractions rely on the low bits of every sum and product.

#include <concepts>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace framework::wrapping {

template <std::signed_integral T>
constexpr T Add(T a, T b) {
    using U = std::make_unsigned_t<T>;
    return static_cast<T>(static_cast<U>(a) + static_cast<U>(b));
}

template <std::signed_integral T>
constexpr T Sub(T a, T b) {
    using U = std::make_unsigned_t<T>;
    return static_cast<T>(static_cast<U>(a) - static_cast<U>(b));
}

template <std::signed_integral T>
constexpr T Mul(T a, T b) {
    using U = std::make_unsigned_t<T>;
    return static_cast<T>(static_cast<U>(a) * static_cast<U>(b));
}

template <std::signed_integral T>
constexpr T Neg(T a) {
    return Sub<T>(0, a);
}

// Truncating division; the one overflowing case (minimum / -1) wraps back to the minimum.
// The divisor must not be 0.
template <std::signed_integral T>
constexpr T Div(T a, T b) {
    if (b == -1) {
        return Neg(a);
    }
    return a / b;
}

// Remainder with the sign of the dividend; minimum % -1 is 0. The divisor must not be 0.
template <std::signed_integral T>
constexpr T Mod(T a, T b) {
    if (b == -1) {
        return 0;
    }
    return a % b;
}

}  // namespace framework::wrapping
