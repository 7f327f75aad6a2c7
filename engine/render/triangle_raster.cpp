#include "engine/render/triangle_raster.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/pixel_blend.h"

namespace engine {
namespace {

// Positions are taken to a sixteenth of a pixel.
constexpr int kSubpixels = 16;

struct Point {
    int64_t x;
    int64_t y;
};

// The edge function of a -> b at p: positive on the triangle's side once the winding is fixed.
inline int64_t Orient(const Point& a, const Point& b, int64_t px, int64_t py) {
    return (b.x - a.x) * (py - a.y) - (b.y - a.y) * (px - a.x);
}

struct Edge {
    int64_t stepX;  // change per pixel to the right
    int64_t stepY;  // change per pixel down
    int64_t bias;   // 0 for a left or top edge (its pixels belong to it), -1 otherwise
};

Edge MakeEdge(const Point& a, const Point& b) {
    const int64_t dx = a.y - b.y;
    const int64_t dy = b.x - a.x;
    return {dx * kSubpixels, dy * kSubpixels, (dx > 0 || (dx == 0 && dy > 0)) ? 0 : -1};
}

// a / b rounded toward minus and plus infinity, for b > 0.
inline int64_t FloorDiv(int64_t a, int64_t b) {
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}
inline int64_t CeilDiv(int64_t a, int64_t b) {
    return -FloorDiv(-a, b);
}

// Narrows [first, last] to the pixels k (counted from the row's first) where the edge holds:
// value + bias + step x k >= 0.
inline void ClipSpan(int64_t value, const Edge& edge, int64_t& first, int64_t& last) {
    const int64_t at0 = value + edge.bias;
    if (edge.stepX > 0) {
        first = std::max(first, CeilDiv(-at0, edge.stepX));
    } else if (edge.stepX < 0) {
        last = std::min(last, FloorDiv(at0, -edge.stepX));
    } else if (at0 < 0) {
        last = first - 1;
    }
}

// One attribute over the triangle: its value at the first pixel centre and its steps.
struct Plane {
    double start = 0.0;
    double stepX = 0.0;
    double stepY = 0.0;
};

Plane MakePlane(double w0, double w1, double w2, const Edge e[3], double area, float a0, float a1, float a2) {
    return {(w0 * a0 + w1 * a1 + w2 * a2) / area,
            (static_cast<double>(e[0].stepX) * a0 + static_cast<double>(e[1].stepX) * a1 +
             static_cast<double>(e[2].stepX) * a2) /
                area,
            (static_cast<double>(e[0].stepY) * a0 + static_cast<double>(e[1].stepY) * a1 +
             static_cast<double>(e[2].stepY) * a2) /
                area};
}

// The red and blue bytes of a texel in the source's order.
template <TexelSource::Order kOrder>
inline uint32_t RedOf(uint32_t texel) {
    return kOrder == TexelSource::Order::Rgba ? texel & 0xFF : (texel >> 16) & 0xFF;
}
template <TexelSource::Order kOrder>
inline uint32_t BlueOf(uint32_t texel) {
    return kOrder == TexelSource::Order::Rgba ? (texel >> 16) & 0xFF : texel & 0xFF;
}

template <TexelSource::Order kOrder>
void DrawTriangle(const PixelTarget& target, const RectI& clip, const TexelSource& picture,
                  const Vertex2D* v[3], BlendMode blend) {
    Point p[3];
    for (int i = 0; i < 3; ++i) {
        p[i] = {std::llround(v[i]->x * kSubpixels), std::llround(v[i]->y * kSubpixels)};
    }
    int64_t area = Orient(p[0], p[1], p[2].x, p[2].y);
    if (area == 0) {
        return;
    }
    if (area < 0) {
        std::swap(p[1], p[2]);
        std::swap(v[1], v[2]);
        area = -area;
    }
    const int64_t minX = std::min({p[0].x, p[1].x, p[2].x});
    const int64_t maxX = std::max({p[0].x, p[1].x, p[2].x});
    const int64_t minY = std::min({p[0].y, p[1].y, p[2].y});
    const int64_t maxY = std::max({p[0].y, p[1].y, p[2].y});
    const int x0 = std::max<int>(clip.x, static_cast<int>(minX / kSubpixels));
    const int x1 = std::min<int>(clip.Right(), static_cast<int>((maxX + kSubpixels - 1) / kSubpixels) + 1);
    const int y0 = std::max<int>(clip.y, static_cast<int>(minY / kSubpixels));
    const int y1 = std::min<int>(clip.Bottom(), static_cast<int>((maxY + kSubpixels - 1) / kSubpixels) + 1);
    if (x0 >= x1 || y0 >= y1) {
        return;
    }

    // w0 weighs vertex 0 (the edge opposite it is 1 -> 2), and so on.
    const Edge e[3] = {MakeEdge(p[1], p[2]), MakeEdge(p[2], p[0]), MakeEdge(p[0], p[1])};
    const int64_t cx = int64_t{x0} * kSubpixels + kSubpixels / 2;
    const int64_t cy = int64_t{y0} * kSubpixels + kSubpixels / 2;
    int64_t row[3] = {Orient(p[1], p[2], cx, cy), Orient(p[2], p[0], cx, cy), Orient(p[0], p[1], cx, cy)};

    // The attributes are taken from the corner of the triangle's own bounds, not of the clip, so
    // that a pixel's texel and colour are the same however the drawing is clipped (in bands).
    const int ox = static_cast<int>(minX / kSubpixels);
    const int oy = static_cast<int>(minY / kSubpixels);
    const int64_t ocx = int64_t{ox} * kSubpixels + kSubpixels / 2;
    const int64_t ocy = int64_t{oy} * kSubpixels + kSubpixels / 2;
    const double fa = static_cast<double>(area);
    const double w0 = static_cast<double>(Orient(p[1], p[2], ocx, ocy));
    const double w1 = static_cast<double>(Orient(p[2], p[0], ocx, ocy));
    const double w2 = static_cast<double>(Orient(p[0], p[1], ocx, ocy));
    const double xFromOrigin = x0 - ox;
    const int tw = picture.width;
    const int th = picture.height;
    const Plane u = MakePlane(w0, w1, w2, e, fa, v[0]->u * tw, v[1]->u * tw, v[2]->u * tw);
    const Plane t = MakePlane(w0, w1, w2, e, fa, v[0]->v * th, v[1]->v * th, v[2]->v * th);
    const bool uniform = v[0]->color == v[1]->color && v[1]->color == v[2]->color;
    Plane colour[4];
    const float channels[3][4] = {{v[0]->color.r, v[0]->color.g, v[0]->color.b, v[0]->color.a},
                                  {v[1]->color.r, v[1]->color.g, v[1]->color.b, v[1]->color.a},
                                  {v[2]->color.r, v[2]->color.g, v[2]->color.b, v[2]->color.a}};
    for (int c = 0; c < 4; ++c) {
        colour[c] = MakePlane(w0, w1, w2, e, fa, channels[0][c] * 255.0f, channels[1][c] * 255.0f,
                              channels[2][c] * 255.0f);
    }
    const uint32_t fixedR = v[0]->color.R8();
    const uint32_t fixedG = v[0]->color.G8();
    const uint32_t fixedB = v[0]->color.B8();
    const uint32_t fixedA = v[0]->color.A8();
    if (uniform && fixedA == 0) {
        return;
    }
    const auto* texels = static_cast<const unsigned char*>(picture.pixels);
    const size_t pitch = static_cast<size_t>(picture.pitch);

    // Texel coordinates in 16.16 fixed point along each row.
    const int64_t uLimit = int64_t{tw} << 16;
    const int64_t vLimit = int64_t{th} << 16;
    const int64_t du = std::llround(u.stepX * 65536.0);
    const int64_t dv = std::llround(t.stepX * 65536.0);
    const auto shade = [&](uint32_t& pixel, uint32_t texel, int64_t k, double dy) {
        uint32_t cr = fixedR;
        uint32_t cg = fixedG;
        uint32_t cb = fixedB;
        uint32_t ca = fixedA;
        if (!uniform) {
            const double dx = static_cast<double>(k) + xFromOrigin;
            const auto at = [&](const Plane& plane) {
                return static_cast<uint32_t>(
                    std::clamp(plane.start + plane.stepX * dx + plane.stepY * dy, 0.0, 255.0) + 0.5);
            };
            cr = at(colour[0]);
            cg = at(colour[1]);
            cb = at(colour[2]);
            ca = at(colour[3]);
        }
        const uint32_t a = Div255((texel >> 24) * ca);
        if (a != 0) {
            pixel = BlendPixel(pixel, Div255(RedOf<kOrder>(texel) * cr), Div255(((texel >> 8) & 0xFF) * cg),
                               Div255(BlueOf<kOrder>(texel) * cb), a, blend);
        }
    };
    const auto fetch = [&](int64_t uu, int64_t vv) {
        uint32_t texel;
        std::memcpy(&texel,
                    texels + (static_cast<size_t>(vv >> 16) * pitch + static_cast<size_t>(uu >> 16)) * 4, 4);
        return texel;
    };
    for (int y = y0; y < y1; ++y, row[0] += e[0].stepY, row[1] += e[1].stepY, row[2] += e[2].stepY) {
        // The row's pixels inside all three edges, found without testing each one.
        int64_t first = 0;
        int64_t last = x1 - x0 - 1;
        for (int i = 0; i < 3 && first <= last; ++i) {
            ClipSpan(row[i], e[i], first, last);
        }
        if (first > last) {
            continue;
        }
        const double dy = y - oy;
        const double dx = static_cast<double>(first) + xFromOrigin;
        // Truncated, not rounded: a 65536th of a texel either way, without a call per row.
        int64_t uu = static_cast<int64_t>((u.start + u.stepY * dy + u.stepX * dx) * 65536.0);
        int64_t vv = static_cast<int64_t>((t.start + t.stepY * dy + t.stepX * dx) * 65536.0);
        const int64_t uEnd = uu + du * (last - first);
        const int64_t vEnd = vv + dv * (last - first);
        uint32_t* out = target.pixels + static_cast<ptrdiff_t>(y) * target.pitch + x0;
        // The coordinates move in a straight line: when both ends fall on the picture, all do.
        if (std::min(uu, uEnd) >= 0 && std::max(uu, uEnd) < uLimit && std::min(vv, vEnd) >= 0 &&
            std::max(vv, vEnd) < vLimit) {
            for (int64_t k = first; k <= last; ++k, uu += du, vv += dv) {
                const uint32_t texel = fetch(uu, vv);
                if ((texel >> 24) != 0) {
                    shade(out[k], texel, k, dy);
                }
            }
        } else {
            for (int64_t k = first; k <= last; ++k, uu += du, vv += dv) {
                const uint32_t texel =
                    fetch(std::clamp<int64_t>(uu, 0, uLimit - 1), std::clamp<int64_t>(vv, 0, vLimit - 1));
                if ((texel >> 24) != 0) {
                    shade(out[k], texel, k, dy);
                }
            }
        }
    }
}

}  // namespace

TexelSource TexelSource::Of(const Image& picture) {
    return {picture.Bytes().data(), picture.Width(), picture.Width(), picture.Height(), Order::Rgba};
}

void RasterizeTriangles(const PixelTarget& target, const RectI& clip, const Image& picture,
                        std::span<const Vertex2D> vertices, std::span<const int> indices, BlendMode blend) {
    RasterizeTriangles(target, clip, TexelSource::Of(picture), vertices, indices, blend);
}

void RasterizeTriangles(const PixelTarget& target, const RectI& clip, const TexelSource& picture,
                        std::span<const Vertex2D> vertices, std::span<const int> indices, BlendMode blend) {
    if (picture.pixels == nullptr || picture.width <= 0 || picture.height <= 0 || clip.Empty()) {
        return;
    }
    const int count = static_cast<int>(vertices.size());
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const int a = indices[i];
        const int b = indices[i + 1];
        const int c = indices[i + 2];
        if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) {
            continue;
        }
        const Vertex2D* corners[3] = {&vertices[static_cast<size_t>(a)], &vertices[static_cast<size_t>(b)],
                                      &vertices[static_cast<size_t>(c)]};
        if (picture.order == TexelSource::Order::Rgba) {
            DrawTriangle<TexelSource::Order::Rgba>(target, clip, picture, corners, blend);
        } else {
            DrawTriangle<TexelSource::Order::Argb>(target, clip, picture, corners, blend);
        }
    }
}

}  // namespace engine
