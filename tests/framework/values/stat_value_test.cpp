/*
 * Covers a number built from a starting value and a row of fractional stages, each multiplying the
 * running result by one plus its fraction. The result is cached, and changes to the start or the
 * stages make it be computed again. The expected numbers depend on truncation after each stage.
 */
#include "framework/values/stat_value.h"

#include <gtest/gtest.h>

namespace {

using framework::SecValueRatio;
using framework::StatValue;

TEST(StatValue, AppliesStagesInOrderWithTruncation) {
    struct Case {
        int64_t init;
        SecValueRatio first;
        SecValueRatio second;
        int64_t expected;
    };
    // Order matters for 3: with 1/2 first it goes 4.5 to 4, then 5.33 to 5; with 1/3 first it goes
    // 4, then 6.
    const Case cases[] = {
        {1000, SecValueRatio(1, 2), SecValueRatio(1, 10), 1650},
        {3, SecValueRatio(1, 2), SecValueRatio(1, 3), 5},
        {3, SecValueRatio(1, 3), SecValueRatio(1, 2), 6},
        // Once the cap is reached exactly, later stages are not applied.
        {6'000'000'000'000'000'000, SecValueRatio(1, 2), SecValueRatio(-1, 2), StatValue::MaxValue},
    };
    for (const Case& c : cases) {
        StatValue stat(c.init);
        stat.Set(0, c.first);
        stat.Set(1, c.second);
        EXPECT_EQ(stat.Value(), c.expected) << c.init;
    }
    EXPECT_EQ(StatValue(42).Value(), 42);
    EXPECT_EQ(StatValue().Value(), 0);
}

TEST(StatValue, CachesUntilAChange) {
    StatValue stat(1000);
    stat.Set(2, SecValueRatio(1, 2));
    EXPECT_TRUE(stat.IsDirty());
    EXPECT_EQ(stat.Value(), 1500);
    EXPECT_FALSE(stat.IsDirty());

    // Stage numbers outside the valid range are ignored and leave the cache valid.
    stat.Set(5, SecValueRatio(1, 1));
    stat.Set(-1, SecValueRatio(1, 1));
    stat.Clear(7);
    EXPECT_FALSE(stat.IsDirty());
    EXPECT_FALSE(stat.Get(5).has_value());

    // Get hands out a clone: changing it leaves the stage alone.
    auto stage = stat.Get(2);
    ASSERT_TRUE(stage.has_value());
    stage->Add(SecValueRatio(1, 2));
    EXPECT_EQ(stat.Value(), 1500);

    stat.Accum(2, SecValueRatio(1, 4));
    EXPECT_EQ(stat.Value(), 1750);
    // Accumulating on an empty stage acts like setting it: 1750 * 1.1 = 1925.
    stat.Accum(4, SecValueRatio(1, 10));
    EXPECT_EQ(stat.Value(), 1925);
    stat.SetInit(100);
    // SetInit keeps the stages: 100 becomes 175, then 192.5, cut to 192.
    EXPECT_EQ(stat.Value(), 192);
    stat.Clear(2);
    EXPECT_EQ(stat.Value(), 110);
    stat.Clear();
    EXPECT_EQ(stat.Value(), 100);
    stat.Set(0, SecValueRatio(1, 1));
    // Unlike SetInit, Init also drops the stages; otherwise this would give 14.
    stat.Init(7);
    EXPECT_EQ(stat.Value(), 7);
}

TEST(StatValue, CloneSharesTheStageFractions) {
    StatValue stat(1000);
    stat.Set(0, SecValueRatio(1, 2));
    StatValue clone = stat.Clone();
    EXPECT_TRUE(clone.IsDirty());
    EXPECT_EQ(clone.Value(), 1500);
    // Adds to the fraction both objects share, making it 1/2 + 1/2 = 1 and doubling the 1000.
    clone.Accum(0, SecValueRatio(1, 2));
    EXPECT_EQ(clone.Value(), 2000);
    // The original sees the shared fraction change once it recomputes.
    stat.SetInit(1000);
    EXPECT_EQ(stat.Value(), 2000);
}

}  // namespace
