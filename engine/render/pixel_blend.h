#pragma once
// How one drawn colour lands on a 32-bit 0xAARRGGBB pixel, shared by every software drawing path
// (triangles, upright quads, fills) so that a shape draws the same whichever path takes it.

#include <algorithm>
#include <cstdint>

#include "engine/render/renderer.h"

namespace engine {

// x / 255 rounded down, for x up to 255 x 255.
inline uint32_t Div255(uint32_t x) {
    return (x + 1 + (x >> 8)) >> 8;
}

// Div255 of the red and blue halves of 0x00RR00BB-shaped sums at once (each at most 255 x 255).
[[gnu::always_inline]] inline uint32_t Div255Pair(uint32_t x) {
    return ((x + 0x00010001u + ((x >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
}

// The pixel with r, g, b at alpha a (0..255) blended over it or added to it.
[[gnu::always_inline]] inline uint32_t BlendPixel(uint32_t dst, uint32_t r, uint32_t g, uint32_t b,
                                                  uint32_t a, BlendMode blend) {
    const uint32_t dg = (dst >> 8) & 0xFF;
    const uint32_t da = dst >> 24;
    if (blend == BlendMode::Additive) {
        const uint32_t dr = (dst >> 16) & 0xFF;
        const uint32_t db = dst & 0xFF;
        return (da << 24) | (std::min(255u, dr + Div255(r * a)) << 16) |
               (std::min(255u, dg + Div255(g * a)) << 8) | std::min(255u, db + Div255(b * a));
    }
    const uint32_t keep = 255 - a;
    // Red and blue side by side: each product stays within its 16 bits.
    const uint32_t redBlue = Div255Pair(((r << 16) | b) * a + (dst & 0x00FF00FFu) * keep);
    return ((a + Div255(da * keep)) << 24) | redBlue | (Div255(g * a + dg * keep) << 8);
}

}  // namespace engine
