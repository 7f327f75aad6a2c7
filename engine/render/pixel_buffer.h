#pragma once
// A texture, render target or frame of the software renderer: 32-bit 0xAARRGGBB pixels in memory,
// with the knowledge of which of its pixels are opaque when it was made from a picture.

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/opaque_mask.h"
#include "engine/render/triangle_raster.h"

namespace engine {

struct PixelBuffer {
    PixelBuffer(int w, int h, uint32_t fill = 0)
        : width(w), height(h), pixels(static_cast<size_t>(w) * static_cast<size_t>(h), fill) {}

    int width;
    int height;
    std::vector<uint32_t> pixels;
    std::optional<OpaqueMask> opaque;

    PixelTarget Target() { return {pixels.data(), width, width, height}; }
    TexelSource Texels() const { return {pixels.data(), width, width, height, TexelSource::Order::Argb}; }
};

}  // namespace engine
