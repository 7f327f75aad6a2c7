/*
 * Pins the results of ZrMath, including where they differ from the standard functions. Exact
 * comparisons are used where a stored constant or rounding rule decides the result, and tolerances
 * where a curve is only approximated.
 */
#include "framework/util/zr_math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using framework::ZrMath;

TEST(ZrMath, ConstantsAreTheStoredValues) {
    EXPECT_EQ(ZrMath::pi, 3.14159298f);
    // This is the float nearest to pi; the stored constant is the next float above it.
    EXPECT_NE(ZrMath::pi, 3.14159274f);
    EXPECT_EQ(ZrMath::halfpi, 1.57079601f);
    EXPECT_EQ(ZrMath::twopi, 6.28318501f);
    EXPECT_EQ(ZrMath::invtwopi, 0.159154907f);
    EXPECT_EQ(ZrMath::c2, -0.495580733f);
}

TEST(ZrMath, FloorAndRoundTruncateShiftedValues) {
    struct Case {
        float v;
        float floor;
        float round;
    };
    // Round cuts v + 0.5 toward zero, so -2.0 becomes -1.5 and then -1. Floor cuts negative values
    // after taking 1 away, so a whole -1.0 becomes -2.
    const Case cases[] = {
        {-0.5f, -1.0f, 0.0f}, {-1.0f, -2.0f, 0.0f}, {-2.0f, -3.0f, -1.0f},
        {1.9f, 1.0f, 2.0f},   {2.5f, 2.0f, 3.0f},   {-1.7f, -2.0f, -1.0f},
        {-0.4f, -1.0f, 0.0f}, {0.0f, 0.0f, 0.0f},   {1e10f, 1e10f, 1e10f},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ZrMath::Floor(c.v), c.floor) << c.v;
        EXPECT_EQ(ZrMath::Round(c.v), c.round) << c.v;
        // 1e10 does not fit 32 bits, so its integer result is checked separately below.
        if (std::fabs(c.v) < 1e9f) {
            EXPECT_EQ(ZrMath::FloorToInt(c.v), static_cast<int32_t>(c.floor)) << c.v;
            EXPECT_EQ(ZrMath::RoundToInt(c.v), static_cast<int32_t>(c.round)) << c.v;
        }
    }
    EXPECT_EQ(ZrMath::FloorToInt(1e10f), INT32_MIN);
    EXPECT_EQ(ZrMath::Sign(0.0f), 1.0f);
    // Negative zero compares equal to zero and so counts as positive.
    EXPECT_EQ(ZrMath::Sign(-0.0f), 1.0f);
    EXPECT_EQ(ZrMath::Sign(-3.0f), -1.0f);
    EXPECT_EQ(ZrMath::Abs(-2.5f), 2.5f);
}

TEST(ZrMath, SqrtIsAFirstGuessFromTheBits) {
    EXPECT_EQ(ZrMath::Sqrt(0.0f), 0.0f);
    EXPECT_EQ(ZrMath::Sqrt(4.0f), 2.0f);
    EXPECT_EQ(ZrMath::Sqrt(2.0f), 1.5f);
    // 9 is 1.125 x 2^3. Halving exponent and mantissa bits together gives 1.5625 x 2 = 3.125, with
    // no refining step. Powers of four come out exact.
    EXPECT_EQ(ZrMath::Sqrt(9.0f), 3.125f);
    EXPECT_EQ(ZrMath::Sqrt(1.0f), 1.0f);
    for (float z : {0.3f, 7.0f, 150.0f, 12345.0f}) {
        // The worst case lies near 2, where 1.5 stands for 1.4142, about 6% too high.
        EXPECT_NEAR(ZrMath::Sqrt(z) / std::sqrt(z), 1.0f, 0.07f) << z;
    }
}

TEST(ZrMath, Atan2CoversEveryQuadrant) {
    const float pi = 3.14159265f;
    struct Case {
        float y;
        float x;
        float angle;
    };
    const Case cases[] = {
        {1, 1, pi / 4},
        {1, -1, 3 * pi / 4},
        {-1, -1, -3 * pi / 4},
        {-1, 1, -pi / 4},
        {0.5f, 2, std::atan2(0.5f, 2.0f)},
        {-2, 0.3f, std::atan2(-2.0f, 0.3f)},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(ZrMath::Atan2(c.y, c.x), c.angle, 0.005f) << c.y << ", " << c.x;
    }
    // std::atan2 gives +pi here, and 0 for the NaN case below.
    EXPECT_EQ(ZrMath::Atan2(0, -1), -ZrMath::pi);
    EXPECT_EQ(ZrMath::Atan2(1, 0), ZrMath::halfpi);
    EXPECT_TRUE(std::isnan(ZrMath::Atan2(0, 0)));
    EXPECT_EQ(ZrMath::Atan(0), 0.0f);
    EXPECT_EQ(ZrMath::Atan(1), ZrMath::quarterpi);
}

TEST(ZrMath, CosineAndSineApproximation) {
    EXPECT_EQ(ZrMath::Cos(0.0f), ZrMath::c1);
    // About 0.0006 away from -1, inside the tolerance used in the loop.
    EXPECT_NEAR(ZrMath::Cos(ZrMath::pi), -0.999403f, 1e-6f);
    EXPECT_EQ(ZrMath::Sin(ZrMath::halfpi), ZrMath::c1);
    // Spans about three turns each way, so angles outside one period are covered too.
    for (float a = -20.0f; a <= 20.0f; a += 0.37f) {
        EXPECT_EQ(ZrMath::Cos(-a), ZrMath::Cos(a)) << a;
        EXPECT_NEAR(ZrMath::Cos(a), std::cos(a), 1e-3f) << a;
        EXPECT_NEAR(ZrMath::Sin(a), std::sin(a), 1e-3f) << a;
    }
}

TEST(ZrMath, MinMaxAndInterpolation) {
    const std::vector<float> values{3.0f, -1.0f, 7.5f, 2.0f};
    EXPECT_EQ(ZrMath::Max(values), 7.5f);
    EXPECT_EQ(ZrMath::Min(values), -1.0f);
    EXPECT_EQ(ZrMath::Max(3, -4), 3);
    EXPECT_EQ(ZrMath::Min(3, 9, -2), -2);
    EXPECT_EQ(ZrMath::Max(3, 9, -2), 9);
    EXPECT_EQ(ZrMath::Max(NAN, 1.0f), 1.0f);  // v1 only when strictly greater
    // A comparison with NaN is false, so the second argument wins, whichever of the two is NaN.
    EXPECT_TRUE(std::isnan(ZrMath::Max(1.0f, NAN)));
    // The factor is not clamped to 0..1.
    EXPECT_EQ(ZrMath::Lerp(0, 10, 1.5f), 15.0f);
    // Runs from the second end back to the first: 10 - 0.25 x 10 = 7.5. It does not recover a
    // factor from a value.
    EXPECT_EQ(ZrMath::InverseLerp(0, 10, 0.25f), 7.5f);
}

}  // namespace
