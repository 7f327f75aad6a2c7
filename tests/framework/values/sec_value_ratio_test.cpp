/*
 * Checks the fraction types SecValueRatio and SecValueAccurateRatio, running many of the same
 * cases through both. Construction reduces a fraction only partly, and later operations build on
 * those parts, so the tests compare numerator and denominator instead of the quotient. Further
 * tests apply ratios to large amounts, where the result is truncated or capped, and check how the
 * keep-ratio and read-only flags affect each operation.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "engine/core/log.h"
#include "framework/values/sec_value_accurate_ratio.h"
#include "framework/values/sec_value_ratio.h"

namespace {

using framework::SecValueAccurateRatio;
using framework::SecValueRatio;

// Lies a little below the largest 64-bit integer, about 9.22e18.
constexpr int64_t kCap = 9'000'000'000'000'000'000;

struct Parts {
    int64_t value;
    int64_t ratio;
    bool operator==(const Parts&) const = default;
};

// Works for both ratio types, since each offers Numerator and Denominator.
template <typename R>
Parts PartsOf(const R& r) {
    return {r.Numerator(), r.Denominator()};
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Parts.
// Failures then read like 3/7.
void PrintTo(const Parts& p, std::ostream* os) {
    *os << p.value << "/" << p.ratio;
}

TEST(SecValueRatio, ReducesOnlyPartly) {
    struct Case {
        int32_t value;
        int32_t ratio;
        bool keepRatio;
        Parts expected;
    };
    // 6/9 keeps its common factor 3, and 7000/9000 stops at 35/45. A zero denominator becomes 0/1
    // even when the ratio is to be kept, so no later division meets a zero.
    const Case cases[] = {
        {300, 700, false, {3, 7}},   {6, 9, false, {6, 9}},         {250, 100, false, {5, 2}},
        {100, 100, false, {1, 1}},   {100, 100, true, {100, 100}},  {7, 0, false, {0, 1}},
        {7, 0, true, {0, 1}},        {0, 5, false, {0, 5}},         {300, 9000, false, {1, 30}},
        {1000, 1000, false, {1, 1}}, {7000, 9000, false, {35, 45}}, {12, 4, false, {3, 1}},
        {4, -8, false, {1, -2}},     {-6, 3, false, {-6, 3}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PartsOf(SecValueRatio(c.value, c.ratio, c.keepRatio)), c.expected)
            << c.value << "/" << c.ratio << (c.keepRatio ? " kept" : "");
        EXPECT_EQ(PartsOf(SecValueAccurateRatio(c.value, c.ratio, c.keepRatio)), c.expected)
            << c.value << "/" << c.ratio << (c.keepRatio ? " kept" : "") << " (64-bit)";
    }
    // Reducing again can go further: 35/45 becomes 7/9 when cloned.
    EXPECT_EQ(PartsOf(SecValueRatio(7000, 9000).Clone()), (Parts{7, 9}));
    // The clone keeps the keep-ratio flag, or it would have become 1/1.
    EXPECT_EQ(PartsOf(SecValueRatio(100, 100, true).Clone()), (Parts{100, 100}));
    // The read-only flag is not carried over, so a clone can be changed.
    EXPECT_FALSE(SecValueRatio(1, 2, false, true).Clone().IsReadOnly());
}

TEST(SecValueRatio, AppliesToAmountsWithTruncationAndCap) {
    struct Case {
        int32_t value;
        int32_t ratio;
        int64_t with;
        int64_t get;
        int64_t getAndAdd;
    };
    // Get holds the share to the cap even where it would fit: 2 x 4.6e18 = 9.2e18 gives 9e18.
    // GetAndAdd replaces the sum only when it overflows, so 8.9e18 + 2.225e17 passes above the
    // cap. Negative shares are cut toward zero, -333.3 to -333.
    const Case cases[] = {
        {1, 3, 1000, 333, 1333},
        {1, 3, -1000, -333, -1333},
        {1, 1, 77, 77, 154},
        {0, 1, 77, 0, 77},
        {1, 2, 1000, 500, 1500},
        {3, 2, 6'000'000'000'000'000'000, kCap, kCap},  // the product overflows
        {2, 1, 4'600'000'000'000'000'000, kCap, kCap},  // the sum overflows
        {1, 2, 8'000'000'000'000'000'000, 4'000'000'000'000'000'000, kCap},
        // The product overflows 64 bits but the share fits: it is computed exactly.
        {4, 3, 5'000'000'000'000'000'000, 6'666'666'666'666'666'666, kCap},
        {12345, 100000, 4'000'000'000'000'000, 493'800'000'000'000, 4'493'800'000'000'000},
        // Below the overflow the sum is not cut at the cap.
        {1, 40, 8'900'000'000'000'000'000, 222'500'000'000'000'000, 9'122'500'000'000'000'000},
    };
    for (const Case& c : cases) {
        SecValueRatio ratio(c.value, c.ratio);
        SecValueAccurateRatio accurate(c.value, c.ratio);
        EXPECT_EQ(ratio.Get(c.with), c.get) << c.value << "/" << c.ratio << " of " << c.with;
        EXPECT_EQ(accurate.Get(c.with), c.get) << c.value << "/" << c.ratio << " of " << c.with;
        EXPECT_EQ(ratio.GetAndAdd(c.with), c.getAndAdd) << c.value << "/" << c.ratio << " of " << c.with;
        EXPECT_EQ(accurate.GetAndAdd(c.with), c.getAndAdd) << c.value << "/" << c.ratio << " of " << c.with;
    }
    // The double overload keeps the fraction.
    EXPECT_DOUBLE_EQ(SecValueRatio(1, 3).Get(1000.0), 1000.0 / 3.0);
    // 3e19 is over the cap, which applies to doubles as well.
    EXPECT_EQ(SecValueRatio(3, 1).Get(1e19), static_cast<double>(kCap));
    EXPECT_EQ(SecValueRatio(1, 2).GetAndAdd(100.0), 150.0);
}

TEST(SecValueRatio, AddsOverACommonDenominator) {
    struct Case {
        Parts lhs;
        Parts rhs;
        bool readOnly;
        Parts expected;
    };
    // 3/10 + 1/10 gives 4/10 and is reduced to 2/5. A zero sum keeps its denominator, as in 0/2. A
    // read-only left side ignores the addition and stays 1/2.
    const Case cases[] = {
        {{1, 2}, {1, 3}, false, {5, 6}},   {{1, 4}, {1, 6}, false, {5, 12}}, {{1, 2}, {1, 3}, true, {1, 2}},
        {{3, 10}, {1, 10}, false, {2, 5}}, {{0, 1}, {3, 7}, false, {3, 7}},  {{1, 3}, {1, 6}, false, {1, 2}},
        {{1, 2}, {-1, 2}, false, {0, 2}},
    };
    for (const Case& c : cases) {
        SecValueRatio lhs(static_cast<int32_t>(c.lhs.value), static_cast<int32_t>(c.lhs.ratio), false,
                          c.readOnly);
        lhs.Add(SecValueRatio(static_cast<int32_t>(c.rhs.value), static_cast<int32_t>(c.rhs.ratio)));
        EXPECT_EQ(PartsOf(lhs), c.expected);
        SecValueAccurateRatio accurate(c.lhs.value, c.lhs.ratio, false, c.readOnly);
        accurate.Add(SecValueAccurateRatio(c.rhs.value, c.rhs.ratio));
        EXPECT_EQ(PartsOf(accurate), c.expected) << "(64-bit)";
    }

    const std::vector<SecValueRatio> more{SecValueRatio(1, 3), SecValueRatio(1, 6)};
    SecValueRatio first(1, 4);
    // 7/12 + 1/6 = 9/12, which the partial reduction keeps.
    EXPECT_EQ(PartsOf(SecValueRatio::Add(first, more)), (Parts{9, 12}));
    // The static Add builds a new ratio and leaves its first argument as it was.
    EXPECT_EQ(PartsOf(first), (Parts{1, 4}));
}

TEST(SecValueRatio, ScalesComparesAndConverts) {
    SecValueRatio third(1, 3);
    third.MultipleBy(3);
    EXPECT_EQ(PartsOf(third), (Parts{1, 1}));
    // The last argument makes it read-only, which blocks Add but not DivideBy: 1/2 divided by 3 is
    // still stored as 1/6.
    SecValueRatio half(1, 2, false, true);
    half.DivideBy(3);
    EXPECT_EQ(PartsOf(half), (Parts{1, 6}));

    EXPECT_EQ(SecValueRatio(1, 3).Value(100), 33);
    EXPECT_EQ(SecValueRatio(2, 3).Value(100), 66);
    // 7/1000 of 100 is 0.7, cut to 0. A larger scale is needed to see small ratios.
    EXPECT_EQ(SecValueRatio(7, 1000).Value(100), 0);
    EXPECT_EQ(SecValueRatio(7, 1000).Value(1000), 7);
    EXPECT_EQ(SecValueRatio(3, 10).Value(100), 30);

    // Over a common denominator this is 100/300 against 99/300, so the comparison must not round
    // both to 33%.
    EXPECT_TRUE(SecValueRatio(1, 3).IsGraterThan(SecValueRatio(33, 100)));
    EXPECT_FALSE(SecValueRatio(33, 100).IsGraterThan(SecValueRatio(1, 3)));
    // Equal values in different forms: 50/100 equals 1/2, so only the inclusive comparison holds.
    EXPECT_TRUE(SecValueRatio(1, 2).IsGraterEqualThan(SecValueRatio(50, 100)));
    EXPECT_FALSE(SecValueRatio(1, 2).IsGraterThan(SecValueRatio(50, 100)));
    EXPECT_TRUE(SecValueAccurateRatio(1, 3).IsGraterThan(SecValueRatio(33, 100)));

    SecValueAccurateRatio converted = SecValueRatio(-1, 3, true, true).ToAccurateRatio();
    // Reduced again on the way: 3 divides by -1, so the sign moves to the denominator.
    EXPECT_EQ(PartsOf(converted), (Parts{1, -3}));
    // The source was read-only and kept its ratio, yet neither flag reaches the converted value.
    EXPECT_FALSE(converted.IsReadOnly());
    // Identity is the neutral element of addition, so it is zero and not one.
    EXPECT_EQ(PartsOf(SecValueRatio::Identity()), (Parts{0, 1}));
}

TEST(SecValueAccurateRatio, SubtractsDividesAndInverts) {
    SecValueAccurateRatio half(1, 2);
    half.Sub(SecValueAccurateRatio(1, 3));
    EXPECT_EQ(PartsOf(half), (Parts{1, 6}));
    // The 64-bit type also takes the 32-bit ratio as an operand.
    half.Sub(SecValueRatio(1, 6));
    // 1/6 - 1/6 leaves zero, which is what IsDentity tests for.
    EXPECT_TRUE(half.IsDentity());
    SecValueAccurateRatio mixed(1, 2);
    mixed.Add(SecValueRatio(1, 3));
    EXPECT_EQ(PartsOf(mixed), (Parts{5, 6}));

    SecValueAccurateRatio fourThirds(4, 3);
    // 4/3 halved is 2/3, and halved again 1/3, with the stored parts in lowest terms each time.
    fourThirds.DivideBy(2);
    EXPECT_EQ(PartsOf(fourThirds), (Parts{2, 3}));
    fourThirds.DivideBy(2);
    EXPECT_EQ(PartsOf(fourThirds), (Parts{1, 3}));
    fourThirds.MakeInverse();
    EXPECT_EQ(PartsOf(fourThirds), (Parts{3, 1}));

    SecValueAccurateRatio keep(2, 4, true);
    keep.MakeInverse();
    // With the ratio kept, the parts are only swapped; reducing would give 2/1.
    EXPECT_EQ(PartsOf(keep), (Parts{4, 2}));
}

TEST(SecValueAccurateRatio, ZeroHasNoInverseAndNeverGetsAZeroDenominator) {
    // Must exist before MakeInverse runs, so that its error is counted.
    engine::LogCapture log;
    SecValueAccurateRatio zero(0, 5);
    zero.MakeInverse();
    // Swapping would put 0 below the line, so the ratio is left as it was and stays usable by Get.
    EXPECT_EQ(PartsOf(zero), (Parts{0, 5}));
    EXPECT_EQ(zero.Get(int64_t{1000}), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
}

TEST(SecValueRatio, PercentageTexts) {
    EXPECT_EQ(SecValueRatio(1, 3).PercentageString(0), "33%");
    EXPECT_EQ(SecValueRatio(1, 3).PercentageString(2), "33.33%");
    // Dividing first gives 100 / 12 = 8, and 8 x 7 = 56. The 64-bit type gives 58, which matches
    // multiplying first: 700 / 12 = 58.
    EXPECT_EQ(SecValueRatio(7, 12).PercentageString(0), "56%");
    EXPECT_EQ(SecValueAccurateRatio(7, 12).PercentageString(0), "58%");
    EXPECT_EQ(SecValueAccurateRatio(1, 3).PercentageString(1), "33.3%");
    // The requested number of decimals is filled with zeros.
    EXPECT_EQ(SecValueRatio(3, 2).PercentageString(1), "150.0%");
}

}  // namespace
