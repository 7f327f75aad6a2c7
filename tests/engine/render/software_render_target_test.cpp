// Render targets of the software renderer are drawn by our own rasteriser: what goes in must come
// back out in its own colours, and a clear must wipe whatever was drawn, however the clears and
// draws follow one another.

#include <gtest/gtest.h>

#include <memory>

#include "engine/render/sdl_renderer.h"
#include "engine/render/texture_slot.h"

namespace {

using engine::Color;

// A 16 x 16 picture: opaque red on the left half, clear on the right.
engine::Image HalfRed() {
    engine::Image picture(16, 16, Color::Clear());
    picture.Fill({0, 0, 8, 16}, Color::Red());
    return picture;
}

// An off-screen renderer with the picture as a texture and a render target.
struct Stage {
    explicit Stage(int targetSize)
        : renderer(engine::SdlRenderer::CreateOffscreen(64, 64)),
          picture(HalfRed()),
          slot(picture),
          texture(slot.Get(*renderer)),
          target(renderer->CreateRenderTarget(targetSize, targetSize)) {}
    std::unique_ptr<engine::SdlRenderer> renderer;
    engine::Image picture;
    engine::TextureSlot slot;
    engine::TextureId texture;
    engine::TextureId target;
};

// The picture at (x, y), through the renderer's own rasteriser or its general triangles.
void DrawPicture(Stage& stage, float x, float y, bool ownPicture) {
    const engine::Vertex2D v[4] = {{x, y, Color::White(), 0, 0},
                                   {x + 16, y, Color::White(), 1, 0},
                                   {x + 16, y + 16, Color::White(), 1, 1},
                                   {x, y + 16, Color::White(), 0, 1}};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    if (ownPicture) {
        stage.renderer->DrawPictureGeometry(stage.texture, stage.picture, v, indices,
                                            engine::BlendMode::Alpha);
    } else {
        stage.renderer->DrawGeometry(stage.texture, v, indices, engine::BlendMode::Alpha);
    }
}

int PixelsOf(const engine::Image& image, Color color) {
    int n = 0;
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            n += image.ColorAt(x, y) == color ? 1 : 0;
        }
    }
    return n;
}

TEST(SoftwareRenderTarget, PicturesAndTexturesDrawnIntoItKeepTheirColoursOnTheScreen) {
    for (const bool ownPicture : {true, false}) {
        Stage stage(32);
        engine::SdlRenderer* renderer = stage.renderer.get();
        ASSERT_NE(stage.target, 0u);
        renderer->SetTarget(stage.target);
        renderer->Clear(Color::Blue());
        DrawPicture(stage, 4, 4, ownPicture);
        renderer->FillRect({24, 24, 8, 8}, Color::Green());
        const engine::Image inside = renderer->ReadPixels();
        EXPECT_EQ(inside.ColorAt(5, 5), Color::Red()) << ownPicture;
        EXPECT_EQ(inside.ColorAt(15, 5), Color::Blue()) << ownPicture;  // the clear half leaves it
        EXPECT_EQ(PixelsOf(inside, Color::Red()), 8 * 16) << ownPicture;
        EXPECT_EQ(PixelsOf(inside, Color::Green()), 8 * 8) << ownPicture;

        renderer->SetTarget(0);
        renderer->Clear(Color::Black());
        renderer->DrawTexture(stage.target, {0, 0, 32, 32});
        renderer->Present();
        const engine::Image screen = renderer->ReadPixels();
        EXPECT_EQ(screen.ColorAt(5, 5), Color::Red()) << ownPicture;
        EXPECT_EQ(screen.ColorAt(28, 28), Color::Green()) << ownPicture;
        EXPECT_EQ(screen.ColorAt(40, 40), Color::Black()) << ownPicture;
    }
}

TEST(SoftwareRenderTarget, EveryClearWipesWhatWasDrawnSinceWhateverCameBetween) {
    Stage stage(40);
    engine::SdlRenderer* renderer = stage.renderer.get();
    const engine::TextureId target = stage.target;
    ASSERT_NE(target, 0u);
    const auto frame = [&](float x, Color clear) {
        renderer->SetTarget(target);
        renderer->Clear(clear);
        const engine::Image cleared = renderer->ReadPixels();
        DrawPicture(stage, x, 10, true);
        renderer->SetTarget(0);
        return cleared;
    };
    // A fresh target starts clear.
    renderer->SetTarget(target);
    EXPECT_EQ(PixelsOf(renderer->ReadPixels(), Color::Clear()), 40 * 40);
    renderer->SetTarget(0);
    EXPECT_EQ(PixelsOf(frame(0, Color::Clear()), Color::Clear()), 40 * 40);
    EXPECT_EQ(PixelsOf(frame(20, Color::Clear()), Color::Clear()), 40 * 40);
    EXPECT_EQ(PixelsOf(frame(-8, Color::Blue()), Color::Blue()), 40 * 40);
    EXPECT_EQ(PixelsOf(frame(30, Color::Blue()), Color::Blue()), 40 * 40);

    // A clipped clear of another colour, then whole clears of the first colour.
    renderer->SetTarget(target);
    renderer->SetClip(engine::RectI{0, 0, 10, 10});
    renderer->Clear(Color::Green());
    renderer->SetClip(std::nullopt);
    const engine::Image clipped = renderer->ReadPixels();
    EXPECT_EQ(PixelsOf(clipped, Color::Green()), 100);
    EXPECT_EQ(clipped.ColorAt(35, 15), Color::Red());  // the last frame's picture is still there
    renderer->SetTarget(0);
    EXPECT_EQ(PixelsOf(frame(5, Color::Blue()), Color::Blue()), 40 * 40);
    EXPECT_EQ(PixelsOf(frame(5, Color::Blue()), Color::Blue()), 40 * 40);
}

}  // namespace
