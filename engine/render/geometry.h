#pragma once
// Plain 2D shapes the renderer works with: points, rectangles and coloured, textured vertices.
// Pixel rectangles have their origin at the top-left corner with y growing downward.

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>

#include "engine/render/color.h"

namespace engine {

struct PointF {
    float x = 0;
    float y = 0;
    constexpr bool operator==(const PointF&) const = default;
};

struct RectI {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;

    constexpr bool operator==(const RectI&) const = default;
    constexpr bool Empty() const { return w <= 0 || h <= 0; }
    constexpr int Right() const { return x + w; }
    constexpr int Bottom() const { return y + h; }
    constexpr bool Contains(int px, int py) const { return px >= x && py >= y && px < x + w && py < y + h; }
    // The overlap of two rectangles (empty when they do not meet).
    static constexpr RectI Intersect(const RectI& a, const RectI& b) {
        int left = std::max(a.x, b.x);
        int top = std::max(a.y, b.y);
        int right = std::min(a.Right(), b.Right());
        int bottom = std::min(a.Bottom(), b.Bottom());
        return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
    }
};

struct RectF {
    float x = 0;
    float y = 0;
    float w = 0;
    float h = 0;

    constexpr bool operator==(const RectF&) const = default;
    constexpr float XMax() const { return x + w; }
    constexpr float YMax() const { return y + h; }
    constexpr bool Contains(float px, float py) const {
        return px >= x && py >= y && px <= x + w && py <= y + h;
    }
    constexpr bool Overlaps(const RectF& o) const {
        return x < o.XMax() && o.x < XMax() && y < o.YMax() && o.y < YMax();
    }
    static constexpr RectF Intersect(const RectF& a, const RectF& b) {
        float left = std::max(a.x, b.x);
        float top = std::max(a.y, b.y);
        float right = std::min(a.XMax(), b.XMax());
        float bottom = std::min(a.YMax(), b.YMax());
        return {left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
    }
    // The smallest whole-pixel rectangle holding this one.
    RectI ToOuterPixels() const {
        int left = static_cast<int>(std::floor(x));
        int top = static_cast<int>(std::floor(y));
        int right = static_cast<int>(std::ceil(XMax()));
        int bottom = static_cast<int>(std::ceil(YMax()));
        return {left, top, right - left, bottom - top};
    }
};

// One corner of a drawn triangle: position in target pixels, colour (multiplies the texture) and
// texture coordinates in 0..1.
struct Vertex2D {
    float x = 0;
    float y = 0;
    Color color;
    float u = 0;
    float v = 0;
};

// The smallest upright rectangle holding the corners (empty for none).
inline RectF BoundsOf(std::span<const Vertex2D> vertices) {
    if (vertices.empty()) {
        return {};
    }
    float left = vertices[0].x;
    float right = left;
    float top = vertices[0].y;
    float bottom = top;
    for (const Vertex2D& v : vertices) {
        left = std::min(left, v.x);
        right = std::max(right, v.x);
        top = std::min(top, v.y);
        bottom = std::max(bottom, v.y);
    }
    return {left, top, right - left, bottom - top};
}

}  // namespace engine
