// Upright quads drawn by the blitter must land exactly as the triangle rasteriser draws the same
// two triangles: the same pixels, texels and colours, whatever the colour, blending, scale,
// mirroring, clip or the copy of opaque texels.

#include "engine/render/quad_blit.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/render/pixel_buffer.h"

namespace engine {
namespace {

// Size of the target in pixels. Several quads reach past it, so both drawing functions have to cut
// them at its edges.
constexpr int kWidth = 48;
constexpr int kHeight = 40;

// Texels of every kind: clear, half and fully opaque, in changing colours; or opaque only.
PixelBuffer Picture(int w, int h, bool opaque) {
    PixelBuffer picture(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // The clear test comes first and wins where both fit, as at (0, 0). Texel (1, 2) has 5
            // % 3 = 2 and then 3 % 3 = 0, so it is half clear; (1, 0) meets neither and is opaque.
            // Clear texels keep their colour, which shows up in the result if their alpha is
            // ignored.
            const uint32_t alpha = opaque ? 255u : (x + 2 * y) % 3 == 0 ? 0u : (x + y) % 3 == 0 ? 128u : 255u;
            // Packed as alpha, red, green, blue from the top byte down: the opaque texel (3, 2)
            // has red 111, green 106 and blue 6, giving 0xFF6F6A06.
            picture.pixels[static_cast<size_t>(y) * w + x] = (alpha << 24) | (uint32_t(x * 37 % 256) << 16) |
                                                             (uint32_t(y * 53 % 256) << 8) |
                                                             uint32_t(x * y % 256);
        }
    }
    return picture;
}

// A background every pixel of which differs from its neighbours.
PixelBuffer Background() {
    PixelBuffer target(kWidth, kHeight);
    for (size_t i = 0; i < target.pixels.size(); ++i) {
        // The product is taken before the shift, so pixel 1 becomes 0xFF9E3779. The top byte is
        // forced to 255 by the OR, so the background is opaque everywhere while its colours jump
        // from one pixel to the next.
        target.pixels[i] = 0xFF000000u | static_cast<uint32_t>(i * 2654435761u >> 8);
    }
    return target;
}

// Draws each quad twice over the same background, once as two triangles and once through BlitQuad,
// and asks for identical pixels. The rasteriser is the reference, so a change to its rounding or
// blending has to be matched in the blitter.
TEST(QuadBlit, EveryKindOfQuadLandsAsItsTwoTrianglesDo) {
    struct Case {
        const char* name;
        UprightQuad quad;
        // When false the quad is a plain fill: the blitter gets no texels and the rasteriser gets
        // a single white one.
        bool textured;
        bool opaque;  // an opaque picture, drawn by copying its texels where the colour allows
        BlendMode blend;
        RectI clip;
    };
    const RectI whole{0, 0, kWidth, kHeight};
    // All four parts differ, so swapped channels or a forgotten alpha change the result.
    const Color seeThrough(1.0f, 0.5f, 0.25f, 0.6f);
    const Case cases[] = {
        {"opaque fill", {3, 4, 20, 18, 0, 0, 1, 1, Color::Red()}, false, false, BlendMode::Alpha, whole},
        {"see-through fill",
         {2.5f, 3.3f, 30.7f, 21.2f, 0, 0, 1, 1, seeThrough},
         false,
         false,
         BlendMode::Alpha,
         whole},
        {"added fill", {-5, -5, 20, 60, 0, 0, 1, 1, seeThrough}, false, false, BlendMode::Additive, whole},
        {"texels as they are",
         {4, 2, 12, 10, 0, 0, 1, 1, Color::White()},
         true,
         false,
         BlendMode::Alpha,
         whole},
        {"tinted and see-through",
         {1.25f, 2.75f, 40.5f, 33.25f, 0, 0, 1, 1, seeThrough},
         true,
         false,
         BlendMode::Alpha,
         whole},
        {"added texels",
         {6, 6, 30, 30, 0, 0, 1, 1, Color(0.5f, 1, 1, 0.8f)},
         true,
         false,
         BlendMode::Additive,
         whole},
        {"three times larger",
         {2, 1, 26, 25, 0, 0, 1, 1, Color::White()},
         true,
         false,
         BlendMode::Alpha,
         whole},
        {"smaller than the picture",
         {5, 5, 12.4f, 9.6f, 0, 0, 1, 1, Color::White()},
         true,
         false,
         BlendMode::Alpha,
         whole},
        {"a part of the picture",
         {3, 3, 35, 20, 0.25f, 0.125f, 0.75f, 0.625f, Color::White()},
         true,
         false,
         BlendMode::Alpha,
         whole},
        {"mirrored", {40, 3, 8, 30, 0, 0, 1, 1, Color::White()}, true, false, BlendMode::Alpha, whole},
        {"upside down", {8, 30, 40, 3.25f, 0, 0, 1, 1, Color::White()}, true, false, BlendMode::Alpha, whole},
        {"texels flipped", {8, 3, 40, 30, 1, 1, 0, 0, Color::White()}, true, false, BlendMode::Alpha, whole},
        {"past every edge",
         {-20.3f, -15.3f, 70, 60, 0, 0, 1, 1, seeThrough},
         true,
         false,
         BlendMode::Alpha,
         whole},
        {"clipped",
         {0, 0, 48, 40, 0, 0, 1, 1, Color::White()},
         true,
         false,
         BlendMode::Alpha,
         RectI{7, 9, 13, 11}},
        {"opaque copied",
         {3.5f, 2.5f, 43.3f, 37.5f, 0, 0, 1, 1, Color::White()},
         true,
         true,
         BlendMode::Alpha,
         whole},
        {"opaque one to one",
         {5, 7, 13, 15, 0, 0, 1, 1, Color::White()},
         true,
         true,
         BlendMode::Alpha,
         whole},
        {"opaque mirrored and clipped",
         {44, 2, 1.5f, 39, 0, 0, 1, 1, Color::White()},
         true,
         true,
         BlendMode::Alpha,
         RectI{3, 4, 30, 30}},
        {"opaque tinted",
         {3, 3, 30.5f, 30, 0, 0, 1, 1, Color(0.5f, 0.75f, 1, 1)},
         true,
         true,
         BlendMode::Alpha,
         whole},
        {"opaque see-through",
         {3, 3, 30.5f, 30, 0, 0, 1, 1, seeThrough},
         true,
         true,
         BlendMode::Alpha,
         whole},
    };
    for (const Case& c : cases) {
        // Eight texels a side, so the quad's size sets the scale: from x 4 to 12 is one to one,
        // from 2 to 26 is three pixels a texel.
        const PixelBuffer picture = Picture(8, 8, c.opaque);
        const TexelSource texels = picture.Texels();
        // Static because the source below holds only its address. With one texel, every texture
        // coordinate finds white, and white leaves the quad's own colour as it is, so the
        // triangles draw a plain fill.
        static constexpr uint32_t kWhite = 0xFFFFFFFFu;
        const TexelSource white{&kWhite, 1, 1, 1, TexelSource::Order::Argb};
        const UprightQuad& q = c.quad;
        // Corners run round the quad from (x0, y0), with u following x and v following y. A
        // mirrored quad simply has x0 greater than x1, as in 40 to 8, and winds the other way.
        const Vertex2D v[4] = {{q.x0, q.y0, q.color, q.u0, q.v0},
                               {q.x1, q.y0, q.color, q.u1, q.v0},
                               {q.x1, q.y1, q.color, q.u1, q.v1},
                               {q.x0, q.y1, q.color, q.u0, q.v1}};
        // Two triangles that share the diagonal from corner 0 to corner 2. UprightQuadOf accepts
        // this order of indices; the next test shows another one refused.
        const int indices[6] = {0, 1, 2, 0, 2, 3};
        // Has to hold before the blit below, which takes the quad out of the optional without
        // looking. The quad drawn is the one recovered from the vertices, so a mistake in
        // recovering it also shows as differing pixels.
        ASSERT_TRUE(UprightQuadOf(v, indices).has_value()) << c.name;
        PixelBuffer expected = Background();
        RasterizeTriangles(expected.Target(), c.clip, c.textured ? texels : white, v, indices, c.blend);
        PixelBuffer drawn = Background();
        BlitQuad(drawn.Target(), c.clip, *UprightQuadOf(v, indices),
                 {c.textured ? &texels : nullptr, c.blend, c.opaque});
        // Counted rather than checked one by one, so a bad case reports one number and its name
        // instead of up to 48 * 40 = 1920 failures.
        int differing = 0;
        for (size_t i = 0; i < drawn.pixels.size(); ++i) {
            differing += drawn.pixels[i] != expected.pixels[i] ? 1 : 0;
        }
        EXPECT_EQ(differing, 0) << c.name;
        // Equal pictures prove nothing if both functions left the background alone, so at least
        // one pixel has to have changed.
        EXPECT_NE(drawn.pixels, Background().pixels) << c.name << " drew nothing";
    }
}

TEST(QuadBlit, OnlyUprightQuadsOfOneColourAreTakenAndTheirSampledTexelsAreKnown) {
    const Color white = Color::White();
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    const Vertex2D upright[4] = {
        {0, 0, white, 0, 0}, {10, 0, white, 1, 0}, {10, 10, white, 1, 1}, {0, 10, white, 0, 1}};
    EXPECT_TRUE(UprightQuadOf(upright, indices).has_value());
    // Corner 1 is one pixel lower than corner 0, so the top edge slopes and the shape is no longer
    // a rectangle.
    Vertex2D turned[4] = {
        {0, 0, white, 0, 0}, {10, 1, white, 1, 0}, {10, 10, white, 1, 1}, {0, 10, white, 0, 1}};
    EXPECT_FALSE(UprightQuadOf(turned, indices).has_value());
    // Still a rectangle, but one corner is red: the colour would have to blend across it, and an
    // UprightQuad holds a single colour.
    Vertex2D shaded[4] = {
        {0, 0, white, 0, 0}, {10, 0, white, 1, 0}, {10, 10, Color::Red(), 1, 1}, {0, 10, white, 0, 1}};
    EXPECT_FALSE(UprightQuadOf(shaded, indices).has_value());
    // The same square split along its other diagonal, from corner 1 to corner 3. It covers the
    // same area and is still refused.
    const int otherOrder[6] = {0, 1, 3, 1, 2, 3};
    EXPECT_FALSE(UprightQuadOf(upright, otherOrder).has_value());

    // A quarter of a 16 x 16 picture over 40 pixels, clipped to its left half.
    const UprightQuad quad{0, 0, 40, 40, 0.5f, 0.5f, 1, 1, white};
    // Coordinates 0.5 to 1 of 16 texels are texels 8 to 16, hence 8 from 8 each way. Clipped to 20
    // of the 40 pixels, u stops at 0.75, which is texel 12, so the width falls to 4 and the height
    // stays 8. A clip starting at x 50 misses the quad and leaves nothing.
    EXPECT_EQ(SampledTexels(quad, RectI{0, 0, 40, 40}, 16, 16), (RectI{8, 8, 8, 8}));
    EXPECT_EQ(SampledTexels(quad, RectI{0, 0, 20, 40}, 16, 16), (RectI{8, 8, 4, 8}));
    EXPECT_TRUE(SampledTexels(quad, RectI{50, 0, 10, 10}, 16, 16).Empty());
}

}  // namespace
}  // namespace engine
