// The stand-in town atlas written by the build: each decoration's picture holds its whole shape.

#include <gtest/gtest.h>

#include <string>

#include "engine/platform/resources.h"
#include "engine/render/atlas.h"
#include "engine/render/image.h"

namespace {

constexpr int kClearAlpha = 8;

// The most opaque pixel along the sprite's top row; a shape cut by its picture leaves it solid.
int TopRowAlpha(const engine::Image& picture, const engine::RectI& rect) {
    int most = 0;
    for (int x = rect.x; x < rect.x + rect.w; ++x) {
        most = std::max(most, static_cast<int>(picture.Pixel(x, rect.y)[3]));
    }
    return most;
}

TEST(TownAtlas, DecorationsAreNotCutAtTheTop) {
    const auto png = engine::Resources::Load("Art/Town.png");
    const auto sprites = engine::Resources::LoadText("Art/Town.json");
    ASSERT_TRUE(png && sprites);
    auto image = engine::Image::LoadPng(*png);
    ASSERT_TRUE(image);
    const engine::Image picture = *image;
    auto atlas = engine::Atlas::FromJson("Art/Town", *sprites, std::move(*image));
    ASSERT_TRUE(atlas);
    const struct {
        const char* row;
        int count;
    } rows[] = {{"deco_front_", 8}, {"deco_back_", 6}, {"deco_sky_", 4}};
    for (const auto& row : rows) {
        for (int i = 0; i < row.count; ++i) {
            const std::string name = row.row + std::to_string(i);
            const auto* frame = atlas->FindSprite(name);
            ASSERT_NE(frame, nullptr) << name;
            EXPECT_LE(TopRowAlpha(picture, frame->rect), kClearAlpha) << name;
        }
    }
}

}  // namespace
