/*
 * Draws upright quads of a single colour, textured or plain, into a 32-bit pixel target row by
 * row. UprightQuadOf decides whether a mesh of four corners and two triangles qualifies; BlitQuad
 * then finds the covered pixels, maps them to texels and fills, copies or blends each row. Texel
 * positions are reckoned from the quad's own edges and not from the clip, so a quad drawn in
 * separate bands gives the same pixels as one drawn whole. SampledTexels runs the same mapping
 * without drawing, to tell which part of the picture a blit would read.
 */
#include "engine/render/quad_blit.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/pixel_blend.h"

namespace engine {

namespace {

// Positions are taken to a sixteenth of a pixel, as triangles take them.
constexpr int kSubpixels = 16;
constexpr int64_t kHalfPixel = kSubpixels / 2;
constexpr uint32_t kOpaqueAlpha = 0xFF000000u;
constexpr double kFixedOne = 65536.0;  // texel coordinates in 16.16 fixed point

// Coverage and texel mapping both start from these snapped edges, so they agree on where the quad
// lies; 2.3 becomes 37 (36.8 rounded).
int64_t Snapped(float position) {
    return std::llround(static_cast<double>(position) * kSubpixels);
}

// The pixels whose centres lie in [low, high) of snapped positions: first and one past the last.
std::pair<int, int> CentresWithin(int64_t low, int64_t high) {
    const auto firstAtOrAfter = [](int64_t position) {
        const int64_t from = position - kHalfPixel;
        // A ceiling division written for both signs, since integer division truncates towards
        // zero: 29 gives 2 and -20 gives -1. As both ends use it, a pixel centre on a shared edge
        // belongs to just one of two adjoining quads.
        return static_cast<int>(from >= 0 ? (from + kSubpixels - 1) / kSubpixels : -((-from) / kSubpixels));
    };
    return {firstAtOrAfter(low), firstAtOrAfter(high)};
}

// Keeps the coordinate inside the picture, then drops the fraction: in a picture 4 texels wide,
// 4.0 is held just below 4 and gives texel 3. The limit must be positive, which SampledTexels and
// BlitQuad ensure by turning empty pictures away.
inline int64_t Held(int64_t at, int64_t limit) {
    return std::clamp<int64_t>(at, 0, limit - 1) >> 16;
}

// Texel coordinates along one side: at the first covered pixel centre and their step a pixel.
struct Axis {
    int64_t start = 0;
    int64_t step = 0;
    int64_t limit = 0;  // the picture's size in 16.16
};

// The texel row or column of pixel rows or columns, each taken on its own from where the quad
// starts, so that it is the same however the quad is clipped (in bands).
struct Rows {
    double start;        // in texels, where the quad starts
    int64_t from;        // where it starts, in sixteenths of a pixel
    double perSubpixel;  // texels a sixteenth of a pixel
    int64_t limit;

    double Exact(int pixel) const {
        // Measured at the pixel's centre: for a quad starting at 10 (160 sixteenths) with one
        // texel a pixel, pixel 10 lies 168 - 160 = 8 sixteenths in, at texel 0.5.
        return start + static_cast<double>(int64_t{pixel} * kSubpixels + kHalfPixel - from) * perSubpixel;
    }
    int64_t At(int pixel) const { return Held(static_cast<int64_t>(Exact(pixel) * kFixedOne), limit); }
};

// The two ends must differ, as their distance is the divisor: callers come here only after finding
// a covered pixel, which a quad of no size does not have. In a mirrored quad the distance is
// negative and gives the step its sign.
Rows RowsOf(int64_t from, int64_t to, float t0, float t1, int size) {
    const double a = static_cast<double>(t0) * size;
    const double b = static_cast<double>(t1) * size;
    return {a, from, (b - a) / static_cast<double>(to - from), int64_t{size} << 16};
}

// Along a row, the texel columns step in 16.16 fixed point from the first pixel drawn, as
// triangles step them.
Axis AxisOf(int64_t from, int64_t to, float t0, float t1, int size, int firstPixel) {
    const Rows exact = RowsOf(from, to, t0, t1, size);
    // The step is rounded to a whole 1/65536 of a texel (64 texels over 100 pixels give 41943, not
    // 41943.04), so a column's texel can depend on where the stepping began.
    return {static_cast<int64_t>(exact.Exact(firstPixel) * kFixedOne),
            std::llround(exact.perSubpixel * kSubpixels * kFixedOne), exact.limit};
}

// The texel columns of a quad's pixel columns from `firstPixel` on. They step from the quad's own
// first column, so that they are the same however the quad is clipped.
Axis ColumnsOf(const UprightQuad& quad, int size, int firstPixel) {
    const int64_t from = Snapped(quad.x0);
    const int64_t to = Snapped(quad.x1);
    const int firstColumn = CentresWithin(std::min(from, to), std::max(from, to)).first;
    Axis axis = AxisOf(from, to, quad.u0, quad.u1, size, firstColumn);
    // Jumps to the first pixel drawn by whole steps, which gives the same sum as walking there
    // from the quad's first column; starting afresh at the clip could pick another texel.
    axis.start += axis.step * (firstPixel - firstColumn);
    return axis;
}

inline uint32_t ToArgbTexel(uint32_t texel, TexelSource::Order order) {
    if (order == TexelSource::Order::Argb) {
        return texel;
    }
    // R, G, B, A bytes read as a little-endian word: 0xAABBGGRR.
    return (texel & 0xFF00FF00u) | ((texel & 0xFFu) << 16) | ((texel >> 16) & 0xFFu);
}

struct Tint {
    uint32_t r;
    uint32_t g;
    uint32_t b;
    uint32_t a;
    // Set only when alpha is 255 as well, so a texel can be used without multiplying.
    bool white;
};

template <bool kWhite, BlendMode kBlend>
[[gnu::always_inline]] inline void Shade(uint32_t& pixel, uint32_t texel, const Tint& tint) {
    const uint32_t ta = texel >> 24;
    if (ta == 0) {
        return;
    }
    if constexpr (kWhite) {
        if (kBlend == BlendMode::Alpha && ta == 255) {
            pixel = texel;
            return;
        }
        pixel = BlendPixel(pixel, (texel >> 16) & 0xFF, (texel >> 8) & 0xFF, texel & 0xFF, ta, kBlend);
    } else {
        const uint32_t a = Div255(ta * tint.a);
        if (a != 0) {
            pixel = BlendPixel(pixel, Div255(((texel >> 16) & 0xFF) * tint.r),
                               Div255(((texel >> 8) & 0xFF) * tint.g), Div255((texel & 0xFF) * tint.b), a,
                               kBlend);
        }
    }
}

// One row's pixels from 0xAARRGGBB texels, the texel columns stepping from uu.
template <bool kWhite, BlendMode kBlend>
void ShadeRow(uint32_t* out, const uint32_t* source, int count, int64_t uu, const Axis& u, bool inside,
              const Tint& tint) {
    // The caller has checked both ends of the row and the steps are even, so no column in between
    // can leave the picture and the clamp is dropped.
    if (inside) {
        for (int k = 0; k < count; ++k, uu += u.step) {
            Shade<kWhite, kBlend>(out[k], source[uu >> 16], tint);
        }
    } else {
        for (int k = 0; k < count; ++k, uu += u.step) {
            Shade<kWhite, kBlend>(out[k], source[Held(uu, u.limit)], tint);
        }
    }
}

using ShadeRowFunction = void (*)(uint32_t*, const uint32_t*, int, int64_t, const Axis&, bool, const Tint&);

ShadeRowFunction ShadeRowFor(bool white, BlendMode blend) {
    if (blend == BlendMode::Additive) {
        return white ? &ShadeRow<true, BlendMode::Additive> : &ShadeRow<false, BlendMode::Additive>;
    }
    return white ? &ShadeRow<true, BlendMode::Alpha> : &ShadeRow<false, BlendMode::Alpha>;
}

void FillQuad(const PixelTarget& target, const RectI& area, const Tint& tint, BlendMode blend) {
    if (blend == BlendMode::Alpha && tint.a == 255) {
        // At full alpha blending would yield just this value, so the old pixels need not be read.
        FillPixels(target, area, kOpaqueAlpha | (tint.r << 16) | (tint.g << 8) | tint.b);
        return;
    }
    if (tint.a == 0) {
        return;
    }
    for (int y = area.y; y < area.Bottom(); ++y) {
        uint32_t* out = target.pixels + static_cast<ptrdiff_t>(y) * target.pitch;
        for (int x = area.x; x < area.Right(); ++x) {
            out[x] = BlendPixel(out[x], tint.r, tint.g, tint.b, tint.a, blend);
        }
    }
}

}  // namespace

std::optional<UprightQuad> UprightQuadOf(std::span<const Vertex2D> v, std::span<const int> indices) {
    if (v.size() != 4 || indices.size() != 6 || indices[0] != 0 || indices[1] != 1 || indices[2] != 2 ||
        indices[3] != 0 || indices[4] != 2 || indices[5] != 3) {
        return std::nullopt;
    }
    if (v[0].y != v[1].y || v[2].y != v[3].y || v[0].x != v[3].x || v[1].x != v[2].x) {
        return std::nullopt;
    }
    // Each pixel column must map to one u and each row to one v, which lets BlitQuad work out the
    // columns once and reuse them for every row.
    if (v[0].v != v[1].v || v[2].v != v[3].v || v[0].u != v[3].u || v[1].u != v[2].u) {
        return std::nullopt;
    }
    const Color& c = v[0].color;
    if (!(v[1].color == c) || !(v[2].color == c) || !(v[3].color == c)) {
        return std::nullopt;
    }
    return UprightQuad{v[0].x, v[0].y, v[2].x, v[2].y, v[0].u, v[0].v, v[2].u, v[2].v, c};
}

// Edges may come in either order. From 2.3 to 5.6 the snapped edges are 37 and 90, and the centres
// at 40 to 88 fall between them, so pixels 2 to 5 are covered.
RectI CoveredPixels(const UprightQuad& quad, const RectI& clip) {
    const int64_t ax = Snapped(quad.x0);
    const int64_t bx = Snapped(quad.x1);
    const int64_t ay = Snapped(quad.y0);
    const int64_t by = Snapped(quad.y1);
    const auto [left, right] = CentresWithin(std::min(ax, bx), std::max(ax, bx));
    const auto [top, bottom] = CentresWithin(std::min(ay, by), std::max(ay, by));
    return RectI::Intersect(clip, RectI{left, top, right - left, bottom - top});
}

// The area must already lie within the target; pitch counts pixels, not bytes.
void FillPixels(const PixelTarget& target, const RectI& area, uint32_t argb) {
    for (int y = area.y; y < area.Bottom(); ++y) {
        uint32_t* row = target.pixels + static_cast<ptrdiff_t>(y) * target.pitch;
        std::fill(row + area.x, row + area.Right(), argb);
    }
}

RectI SampledTexels(const UprightQuad& quad, const RectI& clip, int width, int height) {
    const RectI area = CoveredPixels(quad, clip);
    if (area.Empty() || width <= 0 || height <= 0) {
        return {};
    }
    const Axis u = ColumnsOf(quad, width, area.x);
    const Rows v = RowsOf(Snapped(quad.y0), Snapped(quad.y1), quad.v0, quad.v1, height);
    const int64_t u0 = Held(u.start, u.limit);
    // Texels move in one direction along each side, so the first and last pixel give the extremes;
    // the min and max below allow for mirroring, and the + 1 counts the last texel.
    const int64_t u1 = Held(u.start + u.step * (area.w - 1), u.limit);
    const int64_t v0 = v.At(area.y);
    const int64_t v1 = v.At(area.Bottom() - 1);
    const int left = static_cast<int>(std::min(u0, u1));
    const int top = static_cast<int>(std::min(v0, v1));
    return {left, top, static_cast<int>(std::max(u0, u1)) - left + 1,
            static_cast<int>(std::max(v0, v1)) - top + 1};
}

void BlitQuad(const PixelTarget& target, const RectI& clip, const UprightQuad& quad, const QuadPaint& paint) {
    const RectI area = CoveredPixels(quad, clip);
    if (area.Empty()) {
        return;
    }
    const Color& c = quad.color;
    const Tint tint{c.R8(), c.G8(), c.B8(), c.A8(),
                    c.R8() == 255 && c.G8() == 255 && c.B8() == 255 && c.A8() == 255};
    if (paint.texels == nullptr) {
        FillQuad(target, area, tint, paint.blend);
        return;
    }
    if (tint.a == 0) {
        return;
    }
    const TexelSource& texels = *paint.texels;
    if (texels.pixels == nullptr || texels.width <= 0 || texels.height <= 0) {
        return;
    }
    const Axis u = ColumnsOf(quad, texels.width, area.x);
    const Rows v = RowsOf(Snapped(quad.y0), Snapped(quad.y1), quad.v0, quad.v1, texels.height);
    const int64_t uEnd = u.start + u.step * (area.w - 1);
    const bool uInside = std::min(u.start, uEnd) >= 0 && std::max(u.start, uEnd) < u.limit;
    // Copying ignores texel alpha, so it rests on paint.opaque holding for the texels drawn; it
    // also needs a tint and blend mode that leave them unchanged, and texels already in the
    // target's channel order.
    const bool copies = paint.opaque && tint.white && paint.blend == BlendMode::Alpha &&
                        texels.order == TexelSource::Order::Argb;
    // One texel a pixel, left to right: whole rows copy straight across.
    const bool straight = uInside && u.step == int64_t{1} << 16;
    const auto* base = static_cast<const uint32_t*>(texels.pixels);
    const ShadeRowFunction shadeRow = ShadeRowFor(tint.white, paint.blend);
    int64_t previousRow = -1;
    for (int y = area.y; y < area.Bottom(); ++y) {
        const int64_t sourceRow = v.At(y);
        const uint32_t* source = base + static_cast<ptrdiff_t>(sourceRow) * texels.pitch;
        uint32_t* out = target.pixels + static_cast<ptrdiff_t>(y) * target.pitch + area.x;
        if (copies) {
            // When the picture is stretched downward, neighbouring rows share a texel row and the
            // one just written is copied. previousRow starts at -1, which At never returns, so the
            // first row does not look above the area.
            if (sourceRow == previousRow) {
                std::memcpy(out, out - target.pitch, static_cast<size_t>(area.w) * 4);
                continue;
            }
            previousRow = sourceRow;
            if (straight) {
                // A fractional start does no harm: steps of exactly 65536 keep the fraction, so
                // the columns follow one another without a gap.
                std::memcpy(out, source + (u.start >> 16), static_cast<size_t>(area.w) * 4);
                continue;
            }
            int64_t uu = u.start;
            if (uInside) {
                for (int k = 0; k < area.w; ++k, uu += u.step) {
                    out[k] = source[uu >> 16];
                }
            } else {
                for (int k = 0; k < area.w; ++k, uu += u.step) {
                    out[k] = source[Held(uu, u.limit)];
                }
            }
            continue;
        }
        if (texels.order == TexelSource::Order::Argb) {
            shadeRow(out, source, area.w, u.start, u, uInside, tint);
            continue;
        }
        int64_t uu = u.start;
        for (int k = 0; k < area.w; ++k, uu += u.step) {
            // A white tint needs no separate path here: multiplying by 255 and dividing by 255
            // returns each channel as it was.
            const uint32_t texel = ToArgbTexel(source[Held(uu, u.limit)], texels.order);
            if (paint.blend == BlendMode::Additive) {
                Shade<false, BlendMode::Additive>(out[k], texel, tint);
            } else {
                Shade<false, BlendMode::Alpha>(out[k], texel, tint);
            }
        }
    }
}

}  // namespace engine
