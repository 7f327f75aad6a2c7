/*
 * Checks the easing curves and spring helpers as plain number functions, with no scene or frames.
 */
#include <gtest/gtest.h>

#include "engine/ui/easing.h"
#include "engine/ui/spring.h"

namespace {

TEST(Easing, EveryCurveRunsFromZeroToOne) {
    for (auto e : {engine::Easing::Linear, engine::Easing::EaseIn, engine::Easing::EaseOut,
                   engine::Easing::EaseInOut, engine::Easing::BounceIn, engine::Easing::BounceOut}) {
        EXPECT_NEAR(engine::Ease(e, 0), 0, 1e-5);
        EXPECT_NEAR(engine::Ease(e, 1), 1, 1e-5);
    }
    EXPECT_LT(engine::Ease(engine::Easing::EaseIn, 0.5f), 0.5f);
    EXPECT_GT(engine::Ease(engine::Easing::EaseOut, 0.5f), 0.5f);
    engine::Curve overshoot({{0, 0}, {0.5f, 1.2f}, {1, 1}});
    // Halfway between the first two keys the value is halfway from 0 to 1.2; past the last key its
    // value is held.
    EXPECT_FLOAT_EQ(overshoot.Evaluate(0.25f), 0.6f);
    EXPECT_FLOAT_EQ(overshoot.Evaluate(2), 1);
}

TEST(Spring, MovesTheSameDistanceWhateverTheFrameRate) {
    float oneStep = engine::spring::Lerp(0, 100, 13, 0.5f);
    float manySteps = 0;
    for (int i = 0; i < 50; ++i) {
        manySteps = engine::spring::Lerp(manySteps, 100, 13, 0.01f);
    }
    EXPECT_NEAR(oneStep, manySteps, 0.01f);
    EXPECT_GT(oneStep, 99.0f);

    float a = 10;
    float b = 10;
    // Dampen shrinks its first argument in place and returns the movement for that time, so the
    // returns of 20 short steps add up to that of one long step.
    float movedA = engine::spring::Dampen(a, 9, 0.2f);
    float movedB = 0;
    for (int i = 0; i < 20; ++i) {
        movedB += engine::spring::Dampen(b, 9, 0.01f);
    }
    EXPECT_NEAR(movedA, movedB, 0.01f);
    EXPECT_NEAR(a, b, 1e-4);
    EXPECT_LT(a, 10 * 0.2f);  // decays quickly
    EXPECT_GT(movedA, 0);
}

}  // namespace
