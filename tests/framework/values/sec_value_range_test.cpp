/*
 * Checks a uniform range and a linearly weighted one by feeding them scripted random draws.
 * Scripted values are clamped into the range that the code asks for, so extreme draws reveal its
 * limits. The linear range adds up weights that change by a whole step per value and returns the
 * value where the draw falls.
 */
#include <gtest/gtest.h>

#include <array>
#include <set>

#include "engine/core/random.h"
#include "framework/values/sec_value_linear_range.h"
#include "framework/values/sec_value_range.h"

namespace {

using framework::SecValueInt32LinearRange;
using framework::SecValueRange;

class RangeTest : public ::testing::Test {
protected:
    // Keeps leftover scripted draws out of the next test.
    void TearDown() override { engine::Random::ClearScript(); }
};

TEST_F(RangeTest, IntegerRangeIncludesBothEnds) {
    auto range = SecValueRange::Create(50, 200);
    EXPECT_EQ(range.Min(), 50);
    EXPECT_EQ(range.Max(), 200);
    // Scripted draws clamp into the asked half-open range, showing its two ends.
    engine::Random::ScriptInts({-1000, 1000});
    // -1000 is clamped to 50 and 1000 to 200, so the range asked for ends at 201, exclusive.
    EXPECT_EQ(range.RandomChoice(), 50);
    EXPECT_EQ(range.RandomChoice(), 200);

    engine::Random::Seed(11);
    std::set<int32_t> seen;
    for (int i = 0; i < 20000; ++i) {
        seen.insert(range.RandomChoice());
    }
    EXPECT_EQ(*seen.begin(), 50);
    EXPECT_EQ(*seen.rbegin(), 200);
    // 50 to 200 inclusive holds 151 values; the fixed seed makes the outcome repeatable.
    EXPECT_EQ(seen.size(), 151u);
}

TEST_F(RangeTest, LinearRangeWeightsEveryDrawExactly) {
    // The step is (500 - 1000) / 4 = -125, so the weights are 1000, 875, 750, 625 and 500,
    // together 3750.
    SecValueInt32LinearRange range(1, 5, 1000, 500);
    std::deque<int32_t> everyDraw;
    for (int32_t draw = 0; draw < 3750; ++draw) {
        everyDraw.push_back(draw);
    }
    everyDraw.push_back(3750);  // must not be asked for: the total is 3750
    engine::Random::ScriptInts(everyDraw);
    std::array<int, 6> counts{};
    for (int i = 0; i < 3750; ++i) {
        int32_t value = range.RandomChoice();
        ASSERT_GE(value, 1);
        ASSERT_LE(value, 5);
        ++counts[static_cast<size_t>(value)];
    }
    // A draw equal to a running sum still belongs to the earlier value. Draws 0 to 1000 therefore
    // give value 1 a count of 1001, and value 5 is left with 499.
    EXPECT_EQ(counts, (std::array<int, 6>{0, 1001, 875, 750, 625, 499}));
    EXPECT_EQ(range.RandomChoice(), 5);  // the leftover 3750, clamped to the last draw 3749
}

TEST_F(RangeTest, LinearRangeWithoutStepGivesMinWithoutDrawing) {
    engine::Random::ScriptInts({777});
    EXPECT_EQ(SecValueInt32LinearRange(3, 3, 1000, 500).RandomChoice(), 3);
    // -500 spread over 599 steps is 0 in whole numbers, so there is no slope to walk.
    EXPECT_EQ(SecValueInt32LinearRange(1, 600, 1000, 500).RandomChoice(), 1);
    EXPECT_EQ(SecValueInt32LinearRange(9, 2, 1000, 500).RandomChoice(), 9);
    // The scripted 777 is still waiting, so none of the three calls drew.
    EXPECT_EQ(engine::Random::Range(0, 1000), 777);
}

TEST_F(RangeTest, LinearRangeDrawBeyondTheStepsGivesMax) {
    // Increasing weights 1, 2, 3, 4 sum to 10 while the total is 14.
    SecValueInt32LinearRange range(1, 4, 1, 6);
    // The step is 5 / 3 cut to 1. Draw 10 still falls within the weights' sum, while 11 and 13 lie
    // past it and give the maximum.
    engine::Random::ScriptInts({0, 10, 11, 13});
    EXPECT_EQ(range.RandomChoice(), 1);
    EXPECT_EQ(range.RandomChoice(), 4);
    EXPECT_EQ(range.RandomChoice(), 4);
    EXPECT_EQ(range.RandomChoice(), 4);
}

}  // namespace
