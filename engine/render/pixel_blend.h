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

// The pixel with r, g, b at alpha a (0..255) blended over it or added to it.
inline uint32_t BlendPixel(uint32_t dst, uint32_t r, uint32_t g, uint32_t b, uint32_t a, BlendMode blend) {
    const uint32_t dr = (dst >> 16) & 0xFF;
    const uint32_t dg = (dst >> 8) & 0xFF;
    const uint32_t db = dst & 0xFF;
    const uint32_t da = dst >> 24;
    if (blend == BlendMode::Additive) {
        return (da << 24) | (std::min(255u, dr + Div255(r * a)) << 16) |
               (std::min(255u, dg + Div255(g * a)) << 8) | std::min(255u, db + Div255(b * a));
    }
    const uint32_t keep = 255 - a;
    return ((a + Div255(da * keep)) << 24) | (Div255(r * a + dr * keep) << 16) |
           (Div255(g * a + dg * keep) << 8) | Div255(b * a + db * keep);
}

}  // namespace engine
