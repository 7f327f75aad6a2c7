#include "engine/skeleton/skeleton_drawing.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/render/recording_renderer.h"
#include "tests/engine/skeleton/skeleton_fixture.h"

namespace engine {
namespace {

TEST(SkeletonDrawing, OneTintedBatchPerTextureInScreenSpace) {
    Skeleton skeleton(testing::FixtureData());
    ASSERT_TRUE(skeleton.SetSkin("red"));
    skeleton.SetColor({1, 1, 1, 0.5f});
    skeleton.UpdateWorldTransform();
    std::vector<SkeletonQuad> quads;
    CollectSkeletonQuads(skeleton, quads);

    Atlas atlas("parts");
    atlas.SetPicture(Image(64, 32, Color::White()));
    atlas.AddSprite("circle", {{0, 0, 32, 32}, {}});
    atlas.AddSprite("blade", {{32, 0, 32, 32}, {}});
    RecordingRenderer renderer(200, 200);
    // Skeleton space (y up) to pixels (y down) around (100, 100).
    const Affine2 toScreen{1, 0, 0, -1, 100, 100};
    DrawSkeletonQuads(renderer, quads, atlas, toScreen, Color(1, 1, 1, 0.5f));

    ASSERT_EQ(renderer.Draws().size(), 1u);
    const auto& draw = renderer.Draws()[0];
    EXPECT_EQ(draw.vertexCount, 12);
    EXPECT_NE(draw.texture, 0u);
    // The body quad comes first: white at a quarter alpha (skeleton alpha × tint alpha).
    EXPECT_FLOAT_EQ(draw.color.a, 0.25f);
    // The 20 x 20 body over (0, 10) and the pet's 8 x 8 at the root: y 0..20 up is 80..100 down.
    EXPECT_FLOAT_EQ(draw.bounds.y, 80.0f);
    EXPECT_FLOAT_EQ(draw.bounds.x, 90.0f);
}

TEST(SkeletonDrawing, MissingRegionsDrawStandInsAndAreLogged) {
    Skeleton skeleton(testing::FixtureData());
    skeleton.UpdateWorldTransform();
    std::vector<SkeletonQuad> quads;
    CollectSkeletonQuads(skeleton, quads);
    Atlas empty("empty");
    RecordingRenderer renderer(100, 100);
    LogCapture capture;
    DrawSkeletonQuads(renderer, quads, empty, Affine2{}, Color::White());
    EXPECT_EQ(renderer.Draws().size(), 1u);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "circle"));
}

}  // namespace
}  // namespace engine
