/*
 * Checks how an attack animation is fitted into a unit's motion time and then quickened by a
 * percentage. The scale is duration / motion time × (1 + increase / 100), and the hit times and
 * the finish are divided by it. FromAnimation follows the same rule with hit times taken from the
 * skeleton's events.
 */
#include "game/battle/attack_motion_timing.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/skeleton/skeleton_data.h"

namespace game {
namespace {

TEST(AttackMotionTimingTest, TheAnimationIsFittedToTheMotionTimeThenSpedUp) {
    struct Case {
        float duration;
        float motionTime;
        int32_t increase;
        float timeScale;
        float firstHit;
        float finish;
    };
    // The stand-in attack lasts `duration` and hits at half of it.
    const Case cases[] = {
        {1.0f, 1.0f, 0, 1.0f, 0.5f, 1.0f},    {1.0f, 0.5f, 0, 2.0f, 0.25f, 0.5f},
        {2.0f, 1.0f, 0, 2.0f, 0.5f, 1.0f},    {1.0f, 1.0f, 100, 2.0f, 0.25f, 0.5f},
        {1.0f, 2.0f, 25, 0.625f, 0.8f, 1.6f}, {1.0f, 0.0f, 0, 1.0f, 0.5f, 1.0f},
        {1.0f, 1.0f, -100, 1.0f, 0.5f, 1.0f},
    };
    // The case of 1 s in 2 s with +25 gives 0.5 × 1.25 = 0.625, so the hit at 0.5 s lands at 0.8 s
    // and the finish at 1.6 s. A motion time of 0, or an increase of -100, yields no usable scale
    // and falls back to 1.
    for (const Case& c : cases) {
        const std::vector<float> hits{c.duration / 2};
        const AttackMotionTiming t = AttackMotionTiming::Make(c.duration, hits, c.motionTime, c.increase);
        EXPECT_FLOAT_EQ(t.TimeScale, c.timeScale)
            << c.duration << " in " << c.motionTime << " +" << c.increase;
        ASSERT_EQ(t.ImpactTimes.size(), 1u);
        EXPECT_FLOAT_EQ(t.ImpactTimes[0], c.firstHit);
        EXPECT_FLOAT_EQ(t.FinishTime, c.finish);
    }
}

TEST(AttackMotionTimingTest, ASkeletonAnimationHitsAtItsHitEventsOnly) {
    engine::SkeletonData skeleton;
    skeleton.events = {{"impact", 0, 0.0f, ""}, {"step", 0, 0.0f, ""}};
    engine::Animation attack;
    attack.name = "attack1";
    attack.duration = 1.0f;
    // The second number is an index into the skeleton's events, so the entry at 0.5 s is a step
    // and must not hit. At double speed 0.25 and 0.75 become 0.125 and 0.375.
    attack.events = {{0.25f, 0}, {0.5f, 1}, {0.75f, 0}};

    const AttackMotionTiming t = AttackMotionTiming::FromAnimation(skeleton, attack, 0.5f, 0);
    EXPECT_FLOAT_EQ(t.TimeScale, 2.0f);
    EXPECT_EQ(t.ImpactTimes, (std::vector<float>{0.125f, 0.375f}));
    EXPECT_FLOAT_EQ(t.FinishTime, 0.5f);
}

}  // namespace
}  // namespace game
