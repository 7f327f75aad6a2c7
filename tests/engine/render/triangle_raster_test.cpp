#include "engine/render/triangle_raster.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/render/sdl_renderer.h"

namespace engine {
namespace {

// A 40 x 30 target of opaque black and a 4 x 4 picture whose left half is transparent.
struct Canvas {
    Canvas() : pixels(40 * 30, 0xFF000000u), picture(4, 4, Color(1, 1, 1, 0.5f)) {
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 2; ++x) {
                picture.Pixel(x, y)[3] = 0;
            }
        }
    }
    PixelTarget Target() { return {pixels.data(), 40, 40, 30}; }
    uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * 40 + x]; }
    int Changed() const {
        int n = 0;
        for (uint32_t p : pixels) {
            n += p != 0xFF000000u;
        }
        return n;
    }
    // The quad (x0, y0)-(x1, y1) as two triangles sharing a diagonal, over the picture's right half
    // (u from 0.5) or all of it.
    void Quad(float x0, float y0, float x1, float y1, Color color, RectI clip,
              BlendMode blend = BlendMode::Alpha, float u0 = 0.5f) {
        const Vertex2D v[4] = {
            {x0, y0, color, u0, 0}, {x1, y0, color, 1, 0}, {x1, y1, color, 1, 1}, {x0, y1, color, u0, 1}};
        const int indices[6] = {0, 1, 2, 0, 2, 3};
        RasterizeTriangles(Target(), clip, picture, v, indices, blend);
    }

    std::vector<uint32_t> pixels;
    Image picture;
};

constexpr RectI kWhole{0, 0, 40, 30};

TEST(TriangleRasterTest, TwoTrianglesCoverEachPixelOfTheirQuadOnce) {
    Canvas canvas;
    canvas.Quad(10, 5, 30, 15, Color::White(), kWhole);
    EXPECT_EQ(canvas.Changed(), 20 * 10);
    // Half a white over black everywhere, the shared diagonal included: no pixel blended twice.
    for (int y = 5; y < 15; ++y) {
        for (int x = 10; x < 30; ++x) {
            ASSERT_EQ(canvas.At(x, y), 0xFF808080u) << x << "," << y;
        }
    }
}

TEST(TriangleRasterTest, ColourTintsTexelsTransparentTexelsLeaveThePixelAndTheClipHolds) {
    struct Case {
        float u0;
        Color color;
        RectI clip;
        BlendMode blend;
        int changed;
        uint32_t at28x10;
    };
    for (const Case& c : {
             Case{0.5f, Color::Red(), kWhole, BlendMode::Alpha, 200, 0xFF800000u},
             Case{0.0f, Color::White(), kWhole, BlendMode::Alpha, 100,
                  0xFF808080u},  // the left half is clear
             Case{0.5f, Color::White(), {0, 0, 15, 30}, BlendMode::Alpha, 50, 0xFF000000u},
             Case{0.5f, Color(1, 1, 1, 0), kWhole, BlendMode::Alpha, 0, 0xFF000000u},
             Case{0.5f, Color::Blue(), kWhole, BlendMode::Additive, 200, 0xFF000080u},
         }) {
        Canvas canvas;
        canvas.Quad(10, 5, 30, 15, c.color, c.clip, c.blend, c.u0);
        EXPECT_EQ(canvas.Changed(), c.changed) << c.changed;
        EXPECT_EQ(canvas.At(28, 10), c.at28x10) << c.changed;
    }
}

TEST(TriangleRasterTest, ASkeletonQuadDrawnInSoftwareLandsWhereTheGeneralPathPutsIt) {
    // A turned quad of the same picture through both paths of the off-screen renderer.
    Image picture(8, 8, Color(0.2f, 0.8f, 0.4f, 1));
    const auto draw = [&](bool own) {
        auto renderer = SdlRenderer::CreateOffscreen(64, 64);
        renderer->Clear(Color::Black());
        const TextureId texture = renderer->CreateTexture(picture);
        Vertex2D v[4];
        for (int i = 0; i < 4; ++i) {
            const float angle = 0.5f + static_cast<float>(i) * 1.5707963f;
            v[i] = {32 + 20 * std::cos(angle), 32 + 20 * std::sin(angle), Color::White(),
                    i == 1 || i == 2 ? 1.0f : 0.0f, i >= 2 ? 1.0f : 0.0f};
        }
        const int indices[6] = {0, 1, 2, 0, 2, 3};
        if (own) {
            renderer->DrawPictureGeometry(texture, picture, v, indices, BlendMode::Alpha);
        } else {
            renderer->DrawGeometry(texture, v, indices, BlendMode::Alpha);
        }
        renderer->Present();
        return renderer->ReadPixels();
    };
    const Image general = draw(false);
    const Image own = draw(true);
    int covered = 0;
    int differ = 0;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const bool a = general.Pixel(x, y)[1] > 0;
            const bool b = own.Pixel(x, y)[1] > 0;
            covered += a;
            differ += a != b;
        }
    }
    // About 28 x 28 pixels; the two may disagree on a pixel's side of an edge only.
    EXPECT_NEAR(covered, 800, 40);
    EXPECT_LT(differ, 60);
    EXPECT_EQ(own.Pixel(32, 32)[1], general.Pixel(32, 32)[1]);
}

}  // namespace
}  // namespace engine
