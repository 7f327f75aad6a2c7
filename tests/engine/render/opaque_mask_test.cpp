// A part of a picture covers what is below only when every one of its pixels is fully opaque.
#include "engine/render/opaque_mask.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(OpaqueMask, APartCoversOnlyWhenEveryPixelInItIsOpaque) {
    // 150 x 4: opaque but for one half-transparent pixel at (100, 2), across word boundaries.
    Image picture(150, 4, Color::Red());
    picture.Fill({100, 2, 1, 1}, Color(1, 0, 0, 0.5f));
    const OpaqueMask mask(picture);
    EXPECT_FALSE(mask.None());
    const struct {
        RectI part;
        bool covers;
    } cases[] = {
        {{0, 0, 150, 2}, true},    // whole rows above the see-through pixel
        {{0, 0, 150, 4}, false},   // the whole picture holds it
        {{101, 0, 49, 4}, true},   // right of it, ending at the edge
        {{60, 1, 41, 3}, false},   // ending on it
        {{63, 3, 2, 1}, true},     // two pixels astride a word boundary
        {{140, 0, 11, 1}, false},  // past the right edge
        {{-1, 0, 5, 1}, false},    // past the left edge
        {{10, 1, 0, 1}, false},    // empty
    };
    for (const auto& c : cases) {
        EXPECT_EQ(mask.Covers(c.part), c.covers)
            << c.part.x << "," << c.part.y << " " << c.part.w << "x" << c.part.h;
    }
    EXPECT_TRUE(OpaqueMask(Image(8, 8, Color(0, 0, 0, 0.99f))).None());
}

}  // namespace
}  // namespace engine
