#pragma once
// Textured, vertex-coloured triangles drawn straight into 32-bit 0xAARRGGBB pixels (the software
// renderer's own surface): the nearest texel times the interpolated colour, blended by alpha or
// added, each pixel taken at its centre with the top-left rule, so that two triangles sharing an
// edge cover every pixel of it once. A texel the colour leaves fully transparent leaves the pixel
// as it was; that is most of a skeleton part's quad, which is why skeletons draw this way.

#include <cstdint>
#include <span>

#include "engine/render/geometry.h"
#include "engine/render/image.h"
#include "engine/render/renderer.h"

namespace engine {

struct PixelTarget {
    uint32_t* pixels = nullptr;
    int pitch = 0;  // pixels from one row to the next
    int width = 0;
    int height = 0;
};

// The texels triangles sample: a picture's R, G, B, A bytes, or 32-bit 0xAARRGGBB pixels (a
// texture of the software renderer).
struct TexelSource {
    enum class Order { Rgba, Argb };
    const void* pixels = nullptr;
    int pitch = 0;  // pixels from one row to the next
    int width = 0;
    int height = 0;
    Order order = Order::Rgba;

    static TexelSource Of(const Image& picture);
};

// Draws the triangles (three indices each) inside `clip` (already within the target).
void RasterizeTriangles(const PixelTarget& target, const RectI& clip, const TexelSource& texels,
                        std::span<const Vertex2D> vertices, std::span<const int> indices, BlendMode blend);
void RasterizeTriangles(const PixelTarget& target, const RectI& clip, const Image& picture,
                        std::span<const Vertex2D> vertices, std::span<const int> indices, BlendMode blend);

}  // namespace engine
