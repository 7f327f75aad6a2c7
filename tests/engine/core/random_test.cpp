/*
 * Checks the ranges, scripted values and seeding of engine::Random, whose generator and script are
 * static, so a test that needs a known sequence seeds first and the one that scripts values clears
 * them at its end.
 */
#include "engine/core/random.h"

#include <gtest/gtest.h>

namespace {

TEST(Random, IntegerRangeIsHalfOpenAndEqualEndsGiveTheStart) {
    engine::Random::Seed(7);
    for (int i = 0; i < 1000; ++i) {
        int32_t v = engine::Random::Range(3, 6);
        EXPECT_GE(v, 3);
        EXPECT_LT(v, 6);
    }
    EXPECT_EQ(engine::Random::Range(4, 4), 4);
}

TEST(Random, FloatRangeIsClosed) {
    engine::Random::Seed(7);
    for (int i = 0; i < 1000; ++i) {
        float v = engine::Random::Range(0.5f, 1.5f);
        EXPECT_GE(v, 0.5f);
        EXPECT_LE(v, 1.5f);
    }
}

TEST(Random, ScriptedValuesComeFirstClampedIntoTheRange) {
    engine::Random::ScriptInts({2, 99});
    engine::Random::ScriptFloats({0.25f});
    EXPECT_EQ(engine::Random::Range(0, 10), 2);
    // The scripted 99 lies past the half-open range from 0 to 10, so it comes back as 9.
    EXPECT_EQ(engine::Random::Range(0, 10), 9);
    EXPECT_FLOAT_EQ(engine::Random::Range(0.0f, 1.0f), 0.25f);
    engine::Random::ClearScript();
}

TEST(Random, SameSeedSameSequence) {
    engine::Random::Seed(42);
    int32_t a = engine::Random::Range(0, 1000000);
    engine::Random::Seed(42);
    EXPECT_EQ(engine::Random::Range(0, 1000000), a);
}

}  // namespace
