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

}  // namespace
}  // namespace engine
