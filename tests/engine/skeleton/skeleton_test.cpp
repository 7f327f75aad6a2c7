#include "engine/skeleton/skeleton.h"

#include <gtest/gtest.h>

#include "engine/skeleton/animation_state.h"
#include "tests/engine/skeleton/skeleton_fixture.h"

namespace engine {
namespace {

TEST(Skeleton, SkinChangeRefusalAndSetupPose) {
    Skeleton skeleton(testing::FixtureData());
    // The default skin has no sword, so the weapon slot starts empty.
    EXPECT_EQ(skeleton.FindSlot("weapon")->attachment, nullptr);
    ASSERT_TRUE(skeleton.SetSkin("red"));
    ASSERT_NE(skeleton.FindSlot("weapon")->attachment, nullptr);
    EXPECT_EQ(skeleton.FindSlot("weapon")->attachment->color, (Rgba{1, 0, 0, 1}));
    // Attachments only the default skin has are still found through it.
    EXPECT_NE(skeleton.FindSlot("body")->attachment, nullptr);

    const auto refused = skeleton.SetSkin("green");
    EXPECT_FALSE(refused);
    EXPECT_NE(refused.error.find("green"), std::string::npos);
    EXPECT_EQ(skeleton.CurrentSkin()->name, "red");

    ASSERT_TRUE(skeleton.SetSkin("blue"));
    EXPECT_EQ(skeleton.FindSlot("weapon")->attachment->color, (Rgba{0, 0, 1, 1}));
}

TEST(Skeleton, SlotHidingShowingAndReset) {
    Skeleton skeleton(testing::FixtureData());
    ASSERT_TRUE(skeleton.SetAttachment("pet", std::nullopt));
    EXPECT_EQ(skeleton.FindSlot("pet")->attachment, nullptr);
    ASSERT_TRUE(skeleton.SetAttachment("pet", "pet"));
    EXPECT_EQ(skeleton.FindSlot("pet")->attachment->name, "pet");
    EXPECT_FALSE(skeleton.SetAttachment("pet", "dragon"));
    EXPECT_FALSE(skeleton.SetAttachment("tail", std::nullopt));
    EXPECT_EQ(skeleton.FindSlot("tail"), nullptr);

    skeleton.FindSlot("pet")->attachment = nullptr;
    skeleton.FindSlot("body")->color = {0, 0, 0, 0};
    skeleton.SetSlotsToSetupPose();
    EXPECT_NE(skeleton.FindSlot("pet")->attachment, nullptr);
    EXPECT_EQ(skeleton.FindSlot("body")->color, (Rgba{1, 1, 1, 1}));
}

TEST(Skeleton, WorldTransformsFollowParents) {
    Skeleton skeleton(testing::FixtureData());
    skeleton.FindBone("body")->rotation = 90.0f;
    skeleton.UpdateWorldTransform();
    const Point2 hand = skeleton.FindBone("arm")->world.Apply({0, 0});
    // The arm sits 5 along the body's x axis, which now points up.
    EXPECT_NEAR(hand.x, 0.0f, 1e-4f);
    EXPECT_NEAR(hand.y, 15.0f, 1e-4f);
}

TEST(Skeleton, AnimationsPoseBonesColoursAndAttachments) {
    const auto data = testing::FixtureData();
    Skeleton skeleton(data);
    ASSERT_TRUE(skeleton.SetSkin("red"));
    AnimationState state(data);

    state.SetAnimation(0, "attack1", false);
    state.Update(0.25f);
    state.Apply(skeleton);
    EXPECT_NEAR(skeleton.FindBone("arm")->rotation, 45.0f, 1e-4f);

    state.SetAnimation(0, "idle", true);
    state.Update(1.0f);
    state.Apply(skeleton);
    EXPECT_NEAR(skeleton.FindSlot("body")->color.r, 0.5f, 1e-4f);
    // A bone the new animation does not key goes back to its setup pose.
    EXPECT_NEAR(skeleton.FindBone("arm")->rotation, 0.0f, 1e-4f);

    state.SetAnimation(0, "blink", true);
    state.Update(0.5f);
    state.Apply(skeleton);
    EXPECT_EQ(skeleton.FindSlot("weapon")->attachment, nullptr);
    state.Update(0.5f);  // wrapped to the loop's start: the sword shows again
    state.Apply(skeleton);
    EXPECT_NE(skeleton.FindSlot("weapon")->attachment, nullptr);

    // Without an animation the pose is kept.
    state.SetAnimation(0, "walking", true);
    state.Update(0.25f);
    state.Apply(skeleton);
    state.ClearTrack(0);
    state.Update(0.1f);
    state.Apply(skeleton);
    EXPECT_NEAR(skeleton.FindBone("body")->y, 14.0f, 1e-4f);
}

TEST(Skeleton, MixingBlendsThePreviousAnimationOut) {
    const auto data = testing::FixtureData();
    Skeleton skeleton(data);
    AnimationState state(data);
    state.SetAnimation(0, "attack1", false);
    state.Update(0.5f);  // arm at 90
    state.SetMix("attack1", "walking", 0.5f);
    const auto walking = state.SetAnimation(0, "walking", true);
    EXPECT_FLOAT_EQ(walking->MixDuration(), 0.5f);
    state.Update(0.25f);  // attack1 at 0.75 (arm 45), half way through the mix
    state.Apply(skeleton);
    EXPECT_NEAR(skeleton.FindBone("arm")->rotation, 22.5f, 1e-3f);
    EXPECT_NEAR(skeleton.FindBone("body")->y, 12.0f, 1e-3f);
    state.Update(0.25f);
    state.Apply(skeleton);
    EXPECT_NEAR(skeleton.FindBone("arm")->rotation, 0.0f, 1e-3f);
}

}  // namespace
}  // namespace engine
