#pragma once
// Little-endian encoding of fixed-width numbers into and out of byte spans.

#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <type_traits>

namespace framework::little_endian {

template <typename T>
requires std::is_arithmetic_v<T>
void Encode(T value, std::span<uint8_t, sizeof(T)> out) {
    using Bits = std::conditional_t<
        sizeof(T) == 1, uint8_t,
        std::conditional_t<sizeof(T) == 2, uint16_t, std::conditional_t<sizeof(T) == 4, uint32_t, uint64_t>>>;
    Bits bits;
    std::memcpy(&bits, &value, sizeof(T));
    for (size_t i = 0; i < sizeof(T); ++i) {
        out[i] = static_cast<uint8_t>(bits >> (8 * i));
    }
}

template <typename T>
requires std::is_arithmetic_v<T> T Decode(std::span<const uint8_t, sizeof(T)> in) {
    using Bits = std::conditional_t<
        sizeof(T) == 1, uint8_t,
        std::conditional_t<sizeof(T) == 2, uint16_t, std::conditional_t<sizeof(T) == 4, uint32_t, uint64_t>>>;
    Bits bits = 0;
    for (size_t i = 0; i < sizeof(T); ++i) {
        bits = static_cast<Bits>(bits | (static_cast<Bits>(in[i]) << (8 * i)));
    }
    T value;
    std::memcpy(&value, &bits, sizeof(T));
    return value;
}

}  // namespace framework::little_endian
