// A skeleton on a scene object is drawn by the UI cameras like any drawable, turned objects
// mirrored.

#include <gtest/gtest.h>

#include "engine/skeleton/skeleton_animation.h"
#include "tests/engine/skeleton/skeleton_fixture.h"
#include "tests/engine/ui/ui_fixture.h"
#include "tests/support/expected_errors.h"

namespace {

class SkeletonViewDrawing : public uitest::UiFixture {};

TEST_F(SkeletonViewDrawing, DrawsInPlaceAndMirrorsWhenTurnedAboutTheVerticalAxis) {
    testing_support::ExpectedErrors expected{"skeleton atlas Art/Parts not found"};
    auto* unit = engine::GameObject::Create("Unit", root);
    unit->transform()->SetLocalPosition({100, 0, 0});
    auto* skeleton = unit->AddComponent<engine::SkeletonAnimation>(engine::testing::FixtureData());
    ASSERT_TRUE(skeleton->SetSkin("red"));
    Frame();
    Draw();
    auto draws = renderer.DrawsTagged("Unit");
    ASSERT_EQ(draws.size(), 1u);
    // The 20 x 20 body over (0, 10) around x 100, so y 0..20 up from the screen's middle.
    EXPECT_FLOAT_EQ(draws[0].bounds.x, 640 + 100 - 10);
    EXPECT_FLOAT_EQ(draws[0].bounds.w, 20);
    EXPECT_FLOAT_EQ(draws[0].bounds.y, 360 - 20);
    EXPECT_EQ(draws[0].vertexCount, 12);

    // A slot hidden after the frame's pose is already left out: the sword (x 3..7 on the arm)
    // and the pet (x -4..4) remain.
    ASSERT_TRUE(skeleton->GetSkeleton().SetAttachment("body", std::nullopt));
    Draw();
    draws = renderer.DrawsTagged("Unit");
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].vertexCount, 8);
    EXPECT_FLOAT_EQ(draws[0].bounds.x, 640 + 100 - 4);
    EXPECT_FLOAT_EQ(draws[0].bounds.w, 11);

    // Turned half about the vertical axis, the figure shows mirrored: x -7..4.
    unit->transform()->SetLocalEulerAngles({0, 180, 0});
    Draw();
    draws = renderer.DrawsTagged("Unit");
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_NEAR(draws[0].bounds.x, 640 + 100 - 7, 1e-3);
    EXPECT_NEAR(draws[0].bounds.w, 11, 1e-3);
}

}  // namespace
