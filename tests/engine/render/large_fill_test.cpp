// A see-through fill far larger than the target (an overlay drawn past the screen's edges) blends
// over the whole target and costs memory only for the part that shows.
#include <gtest/gtest.h>

#include "engine/platform/memory_use.h"
#include "engine/render/sdl_renderer.h"

namespace {

using engine::Color;

TEST(SdlRenderer, AFillFarPastTheTargetBlendsItAllAndKeepsNoTextureOfItsSize) {
    auto renderer = engine::SdlRenderer::CreateOffscreen(320, 180);
    ASSERT_NE(renderer, nullptr);
    renderer->Clear(Color::Black());
    const size_t heapBefore = engine::MemoryUse::Now().heapBytes;
    // 6000 x 6000 pixels: 144 MB as a texture of its own size.
    renderer->FillRect({-3000, -3000, 6000, 6000}, Color(1, 1, 1, 0.5f));
    EXPECT_LT(engine::MemoryUse::Now().heapBytes, heapBefore + (16u << 20));

    const engine::Image frame = renderer->ReadPixels();
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{319, 179}, std::pair{160, 90}}) {
        const Color pixel = frame.ColorAt(x, y);
        EXPECT_NEAR(pixel.r, 0.5f, 0.01f) << x << "," << y;
        EXPECT_NEAR(pixel.a, 1.0f, 0.01f);
    }
}

}  // namespace
