/*
 * Pins down three numeric helpers: a stepped amount that adds up a chain of children, a price and
 * effect table looked up by level, and checkers that compare a polled source with a remembered
 * value. The checkers read a local variable through a lambda capturing it by reference, so
 * assigning to that variable simulates a change in the source. Tests share no state and can run in
 * any order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "framework/values/sec_value_dirty_checker.h"
#include "framework/values/sec_value_level_tuner.h"
#include "framework/values/sec_value_stepper.h"

namespace {

using framework::SecValueInt32;
using framework::SecValueInt32DirtyChecker;
using framework::SecValueInt64DirtyChecker;
using framework::SecValueIntLevelTuner;
using framework::SecValueStepper;

TEST(SecValueStepper, GrowsByStepsAndAddsItsChildren) {
    SecValueStepper stepper(10, 5, 3);
    EXPECT_EQ(stepper.getValueForStep(0), 10);
    EXPECT_EQ(stepper.getValueForStep(2), 10);
    // Whole steps are counted by integer division: 7 / 3 gives 2, so 10 + 2 * 5 = 20.
    EXPECT_EQ(stepper.getValueForStep(7), 20);
    // A step size of 0 acts like 1 instead of dividing by zero: 0 + 4 * 2 = 8.
    EXPECT_EQ(SecValueStepper(0, 2, 0).getValueForStep(4), 8);
    // 64-bit result from 32-bit parts.
    EXPECT_EQ(SecValueStepper(2000000000, 2000000000, 1).getValueForStep(2), 6000000000);

    auto child = std::make_shared<SecValueStepper>(1, 1, 2);
    auto grandchild = std::make_shared<SecValueStepper>(100, 0, 1);
    child->SetChild(grandchild);
    stepper.SetChild(child);
    // The same 7 goes down the chain: the child gives 1 + 7 / 2 * 1 = 4, the grandchild a flat
    // 100.
    EXPECT_EQ(stepper.getValueForStep(7), 20 + 4 + 100);

    auto init = std::make_shared<SecValueInt32>(SecValueInt32::Single(1));
    auto increase = std::make_shared<SecValueInt32>(SecValueInt32::Single(1));
    SecValueStepper shared(init, increase, 1);
    // The stepper holds the shared values themselves, so a change after construction shows: 50 + 3
    // * 1 = 53.
    init->SetValue(50);
    EXPECT_EQ(shared.getValueForStep(3), 53);
}

TEST(SecValueIntLevelTuner, LooksUpPricesAndEffects) {
    const std::vector<int32_t> prices{10, 20};
    const std::vector<int32_t> effects{1, 2};
    SecValueIntLevelTuner tuner(prices, 0, effects);
    EXPECT_EQ(tuner.MaxLevel(), 2);
    EXPECT_TRUE(tuner.HasMoreLevel(1));
    EXPECT_FALSE(tuner.HasMoreLevel(2));
    EXPECT_EQ(tuner.GetPrice(1), 20);
    // Effects are looked up one place lower than prices: level 2 reads the second effect, and
    // level 0 or below gives 0.
    EXPECT_EQ(tuner.GetEffect(0), 0);
    EXPECT_EQ(tuner.GetEffect(-3), 0);
    EXPECT_EQ(tuner.GetEffect(2), 2);
    // The index lookups clamp past the end to the last entry, but a negative index or an empty
    // table still throws.
    EXPECT_EQ(tuner.PriceWithIndex(5), 20);
    EXPECT_EQ(tuner.EffectWithIndex(0), 1);
    EXPECT_THROW(tuner.GetPrice(2), std::out_of_range);
    EXPECT_THROW(tuner.GetEffect(3), std::out_of_range);
    EXPECT_THROW(tuner.PriceWithIndex(-1), std::out_of_range);
    EXPECT_THROW(SecValueIntLevelTuner({}, 0, {}).PriceWithIndex(0), std::out_of_range);
}

TEST(SecValueIntLevelTuner, TablesOfDifferentLengthAreRejected) {
    const std::vector<int32_t> prices{10, 20};
    const std::vector<int32_t> effects{1};
    try {
        SecValueIntLevelTuner tuner(prices, 0, effects);
        FAIL() << "built a tuner from tables of different length";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Value has different size");
    }
}

TEST(SecValueDirtyChecker, Int32FlagsAChangeUntilReset) {
    int32_t current = 5;
    int reads = 0;
    SecValueInt32DirtyChecker checker([&] {
        ++reads;
        return current;
    });
    EXPECT_EQ(checker.Value(), 5);
    EXPECT_FALSE(checker.IsDirty());
    current = 6;
    EXPECT_TRUE(checker.IsDirty());
    current = 5;
    int readsBefore = reads;
    // Once dirty, the checker answers without polling the source, even though the value is back at
    // 5.
    EXPECT_TRUE(checker.IsDirty());
    EXPECT_EQ(reads, readsBefore);
    current = 7;
    EXPECT_EQ(checker.Reset(), 7);
    EXPECT_FALSE(checker.IsDirty());
}

TEST(SecValueDirtyChecker, Int64StartsDirtyAndIncrementalOnlyRises) {
    int64_t current = 10;
    SecValueInt64DirtyChecker checker([&] { return current; }, true);
    EXPECT_EQ(checker.Value(), -1);
    EXPECT_TRUE(checker.IsDirty());
    EXPECT_EQ(checker.Reset(), 10);

    current = 8;
    // In incremental mode a fall from 10 to 8 is no change, and Reset keeps the 10.
    EXPECT_FALSE(checker.IsDirty());
    EXPECT_EQ(checker.Reset(), 10);

    current = 12;
    EXPECT_TRUE(checker.IsDirty());
    current = 3;
    EXPECT_TRUE(checker.IsDirty());
    current = 12;
    EXPECT_EQ(checker.Reset(), 12);
    EXPECT_FALSE(checker.IsDirty());
}

TEST(SecValueDirtyChecker, Int64PlainModeFollowsAnyChange) {
    int64_t current = 10;
    SecValueInt64DirtyChecker checker([&] { return current; }, false);
    checker.Reset();
    current = 8;
    EXPECT_TRUE(checker.IsDirty());
    EXPECT_EQ(checker.Reset(), 8);
    EXPECT_FALSE(checker.IsDirty());
}

}  // namespace
