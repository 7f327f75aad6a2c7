// A draw list drawn in bands, on any number of threads and in any order of its bands, must give
// exactly the picture one pass over all rows gives: a render target drawn and then shown
// stretched (so that every band of the frame reads every band of the target), fills, quads of
// every kind and triangles across band edges.

#include "engine/render/draw_list.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/render/band_workers.h"

namespace engine {
namespace {

constexpr int kWidth = 96;
constexpr int kHeight = 80;

std::shared_ptr<PixelBuffer> Picture() {
    auto picture = std::make_shared<PixelBuffer>(16, 16);
    for (int i = 0; i < 256; ++i) {
        const uint32_t alpha = i % 5 == 0 ? 0u : i % 3 == 0 ? 100u : 255u;
        picture->pixels[static_cast<size_t>(i)] = (alpha << 24) | static_cast<uint32_t>(i * 2654435761u >> 8);
    }
    return picture;
}

// Draws the same frame into a fresh frame and target, in the bands `draw` chooses.
template <typename Draw>
std::vector<uint32_t> Frame(Draw draw) {
    auto frame = std::make_shared<PixelBuffer>(kWidth, kHeight, 0xFF102030u);
    auto target = std::make_shared<PixelBuffer>(40, 36);
    const std::shared_ptr<PixelBuffer> picture = Picture();
    const RectI whole{0, 0, kWidth, kHeight};
    const RectI wholeTarget{0, 0, 40, 36};
    const std::shared_ptr<PixelBuffer> none;
    DrawList list;
    list.Into(target);
    list.Fill(wholeTarget, 0x80FF0000u);
    list.Quad(picture, {2, 3, 38, 33, 0, 0, 1, 1, Color(1, 1, 1, 0.7f)}, wholeTarget, BlendMode::Alpha,
              false);
    const Vertex2D triangle[3] = {
        {0, 35, Color::Green(), 0, 0}, {39, 0, Color::Blue(), 1, 0}, {20, 30, Color(1, 0, 0, 0.5f), 0.5f, 1}};
    const int indices[3] = {0, 1, 2};
    list.Triangles(picture, triangle, indices, wholeTarget, BlendMode::Additive);
    list.Into(frame);
    list.Fill(RectI{5, 5, 60, 60}, 0xFF336699u);
    list.Quad(target, {0, 0, 96, 80, 0, 0, 1, 1, Color::White()}, whole, BlendMode::Alpha, false);
    list.Quad(picture, {90, 75, 10, 2, 0, 0, 1, 1, Color(0.5f, 1, 1, 0.9f)}, whole, BlendMode::Additive,
              false);
    list.Quad(none, {10.5f, 12.25f, 70.75f, 71.5f, 0, 0, 1, 1, Color(0, 0, 1, 0.3f)}, RectI{0, 20, 96, 30},
              BlendMode::Alpha, false);
    const Vertex2D fan[4] = {{48, -10, Color::White(), 0.5f, 0},
                             {100, 40, Color::White(), 1, 0.5f},
                             {48, 90, Color::White(), 0.5f, 1},
                             {-4, 40, Color(1, 1, 1, 0.5f), 0, 0.5f}};
    const int fanIndices[6] = {0, 1, 2, 0, 2, 3};
    list.Triangles(target, fan, fanIndices, whole, BlendMode::Alpha);
    draw(list);
    return frame->pixels;
}

TEST(DrawList, BandsOnAnyThreadsAndInAnyOrderDrawWhatOnePassDraws) {
    const std::vector<uint32_t> expected = Frame([](const DrawList& list) {
        for (size_t pass = 0; pass < list.Passes(); ++pass) {
            list.DrawPass(pass, 0, 1);
        }
    });
    EXPECT_EQ(Frame([](const DrawList& list) {
                  for (size_t pass = 0; pass < list.Passes(); ++pass) {
                      for (int band = 6; band >= 0; --band) {
                          list.DrawPass(pass, band, 7);
                      }
                  }
              }),
              expected);
    for (const int threads : {1, 2, 5}) {
        BandWorkers workers(threads);
        for (int frame = 0; frame < 3; ++frame) {
            EXPECT_EQ(Frame([&](const DrawList& list) {
                          workers.Start(list);
                          workers.Wait();
                      }),
                      expected)
                << threads << " threads, frame " << frame;
        }
    }
}

// Draws covered later by an opaque quad or a fill are kept off the pixels it covers: the picture
// must be the one every draw gives drawn in turn, whichever side of each draw is covered.
TEST(DrawList, DrawsCoveredByALaterOpaqueOneDrawAsIfWhole) {
    const std::shared_ptr<PixelBuffer> picture = Picture();
    auto opaque = std::make_shared<PixelBuffer>(4, 4, 0xFF405060u);
    const std::shared_ptr<PixelBuffer> none;
    const RectI whole{0, 0, kWidth, kHeight};
    const Vertex2D triangle[3] = {
        {0, 0, Color::Green(), 0, 0}, {90, 10, Color::Blue(), 1, 0}, {30, 70, Color(1, 0, 0, 0.5f), 0.5f, 1}};
    const int indices[3] = {0, 1, 2};
    struct Cover {
        const char* name;
        UprightQuad quad;
        bool fill;  // a fill of its area, else an opaque quad
    };
    const Cover covers[] = {
        {"everything", {-1, -1, 97, 81, 0, 0, 1, 1, Color::White()}, false},
        {"the top", {0, 0, 96, 30, 0, 0, 1, 1, Color::White()}, false},
        {"the bottom", {0, 50.5f, 96, 80, 0, 0, 1, 1, Color::White()}, true},
        {"the left", {0, 0, 20, 80, 0, 0, 1, 1, Color::White()}, false},
        {"the right", {70.25f, -3, 96, 85, 0, 0, 1, 1, Color::White()}, true},
        {"the middle", {20, 20, 60, 60, 0, 0, 1, 1, Color::White()}, false},
        {"an opaque colour", {10, 0, 96, 40, 0, 0, 1, 1, Color::Red()}, false},
    };
    for (const Cover& cover : covers) {
        // Every draw in turn, straight into the pixels.
        auto expected = std::make_shared<PixelBuffer>(kWidth, kHeight, 0xFF102030u);
        const TexelSource texels = picture->Texels();
        const TexelSource opaqueTexels = opaque->Texels();
        const UprightQuad below{4.5f, 3, 90, 77, 0, 0, 1, 1, Color(1, 1, 1, 0.6f)};
        const UprightQuad above{30, 10, 80, 70, 0, 0, 1, 1, Color(1, 1, 1, 0.5f)};
        FillPixels(expected->Target(), RectI{0, 0, 50, 80}, 0xFF203040u);
        BlitQuad(expected->Target(), whole, below, {&texels, BlendMode::Alpha, false});
        RasterizeTriangles(expected->Target(), whole, texels, triangle, indices, BlendMode::Alpha);
        const RectI covered = CoveredPixels(cover.quad, whole);
        const bool coloured = !(cover.quad.color == Color::White());
        if (cover.fill) {
            FillPixels(expected->Target(), covered, 0xFF00FF00u);
        } else {
            BlitQuad(expected->Target(), whole, cover.quad,
                     {coloured ? nullptr : &opaqueTexels, BlendMode::Alpha, true});
        }
        BlitQuad(expected->Target(), whole, above, {&texels, BlendMode::Additive, false});

        auto frame = std::make_shared<PixelBuffer>(kWidth, kHeight, 0xFF102030u);
        DrawList list;
        list.Into(frame);
        list.Fill(RectI{0, 0, 50, 80}, 0xFF203040u);
        list.Quad(picture, below, whole, BlendMode::Alpha, false);
        list.Triangles(picture, triangle, indices, whole, BlendMode::Alpha);
        if (cover.fill) {
            list.Fill(covered, 0xFF00FF00u);
        } else {
            list.Quad(coloured ? none : opaque, cover.quad, whole, BlendMode::Alpha, !coloured);
        }
        list.Quad(picture, above, whole, BlendMode::Additive, false);
        for (size_t pass = 0; pass < list.Passes(); ++pass) {
            list.DrawPass(pass, 0, 1);
        }
        EXPECT_EQ(frame->pixels, expected->pixels) << cover.name;
    }
}

}  // namespace
}  // namespace engine
