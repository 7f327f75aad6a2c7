#pragma once
// Upright quads of one colour (most of what a frame draws: layers, panels, icons, texts, fills)
// drawn straight into 32-bit 0xAARRGGBB pixels without the general triangle path: the nearest
// texel of each pixel centre times the colour, blended by alpha or added. The pixels covered and
// the colours given are the triangle rasteriser's for the same two triangles, so a quad draws
// alike whichever path takes it.

#include <cstdint>
#include <optional>
#include <span>

#include "engine/render/geometry.h"
#include "engine/render/renderer.h"
#include "engine/render/triangle_raster.h"

namespace engine {

struct UprightQuad {
    // Corners in target pixels: (x0, y0) is where (u0, v0) lands, (x1, y1) where (u1, v1) does.
    float x0 = 0;
    float y0 = 0;
    float x1 = 0;
    float y1 = 0;
    float u0 = 0;
    float v0 = 0;
    float u1 = 0;
    float v1 = 0;
    Color color;
};

// The quad the triangles make when they are two halves (0 1 2, 0 2 3) of an upright rectangle
// of one colour whose texture runs along its sides; none otherwise.
std::optional<UprightQuad> UprightQuadOf(std::span<const Vertex2D> vertices, std::span<const int> indices);

// The pixels of `clip` the quad covers (empty when none).
RectI CoveredPixels(const UprightQuad& quad, const RectI& clip);

// The texels of a width x height picture the quad samples inside `clip` (empty when none).
RectI SampledTexels(const UprightQuad& quad, const RectI& clip, int width, int height);

// How a quad's texels land. Opaque says every texel it samples is fully opaque (the caller knows
// the picture), so that with an opaque colour and alpha blending its texels are copied.
struct QuadPaint {
    const TexelSource* texels = nullptr;  // none: the colour alone (a fill)
    BlendMode blend = BlendMode::Alpha;
    bool opaque = false;
};

// Draws the quad inside `clip` (already within the target).
void BlitQuad(const PixelTarget& target, const RectI& clip, const UprightQuad& quad, const QuadPaint& paint);

// Sets every pixel of the rectangle (within the target) to the colour, alpha and all.
void FillPixels(const PixelTarget& target, const RectI& area, uint32_t argb);

}  // namespace engine
