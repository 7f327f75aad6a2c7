// The software renderer records a frame's draws and draws them later: whatever happens to a
// texture or render target after a draw (replaced, destroyed, drawn into again), the frame must
// show each draw as it was asked.

#include <gtest/gtest.h>

#include <memory>

#include "engine/render/sdl_renderer.h"

namespace {

using engine::Color;

engine::Image Plain(Color color) {
    return engine::Image(8, 8, color);
}

// With drawing threads the frame shown is drawn while the next is recorded; without, at once.
constexpr int kDrawThreads[] = {0, 1, 3};

TEST(SoftwareCanvas, ATextureReplacedOrDestroyedAfterADrawStillDrawsAsItWasThen) {
    for (const int threads : kDrawThreads) {
        auto renderer = engine::SdlRenderer::CreateOffscreen(32, 16, threads);
        ASSERT_NE(renderer, nullptr);
        renderer->Clear(Color::Black());
        const engine::TextureId texture = renderer->CreateTexture(Plain(Color::Red()));
        renderer->DrawTexture(texture, {0, 0, 8, 8});
        renderer->Present();  // still being drawn from the texture, with threads
        EXPECT_EQ(renderer->UpdateTexture(texture, Plain(Color::Blue())), texture);
        renderer->DrawTexture(texture, {8, 0, 8, 8});
        // Remade at another size: a new texture, the old one gone.
        const engine::TextureId larger =
            renderer->UpdateTexture(texture, engine::Image(16, 8, Color::Green()));
        renderer->DrawTexture(larger, {16, 0, 16, 8});
        renderer->DestroyTexture(larger);
        renderer->DrawTexture(larger, {0, 8, 32, 8});  // gone: draws nothing
        renderer->Present();
        const engine::Image frame = renderer->ReadPixels();
        EXPECT_EQ(frame.ColorAt(4, 4), Color::Red()) << threads;
        EXPECT_EQ(frame.ColorAt(12, 4), Color::Blue()) << threads;
        EXPECT_EQ(frame.ColorAt(24, 4), Color::Green()) << threads;
        EXPECT_EQ(frame.ColorAt(4, 12), Color::Black()) << threads;
        EXPECT_FALSE(renderer->TextureSize(larger).has_value()) << threads;
    }
}

TEST(SoftwareCanvas, ARenderTargetDrawnIntoAgainAfterItWasShownShowsEachDrawing) {
    for (const int threads : kDrawThreads) {
        auto renderer = engine::SdlRenderer::CreateOffscreen(32, 16, threads);
        ASSERT_NE(renderer, nullptr);
        const engine::TextureId target = renderer->CreateRenderTarget(8, 8);
        const Color colours[] = {Color::Red(), Color::Green(), Color::Blue(), Color::Red()};
        renderer->Clear(Color::Black());
        for (int i = 0; i < 4; ++i) {
            renderer->SetTarget(target);
            renderer->Clear(colours[i]);
            renderer->SetTarget(0);
            renderer->DrawTexture(target, {static_cast<float>(8 * i), 0, 8, 8});
            if (i == 1) {
                renderer->Present();  // the next drawing into it waits for none of this
            }
        }
        // Destroyed before the frame is shown: what was drawn from it stays.
        renderer->DestroyTexture(target);
        renderer->Present();
        const engine::Image frame = renderer->ReadPixels();
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(frame.ColorAt(8 * i + 4, 4), colours[i]) << threads << " " << i;
        }
        EXPECT_EQ(frame.ColorAt(4, 12), Color::Black()) << threads;
    }
}

}  // namespace
