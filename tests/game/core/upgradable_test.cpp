/*
 * Exercises upgrade lines, which pair a stored level with a function giving the effect and price
 * at that level. The tests move the level through LevelUp or write it directly, then read effect,
 * price, callback and resource balances to see that they agree. Prices are paid from the
 * CommonStatus singleton, so its reset before each test is what makes the balances start known.
 * The last two tests cover MultipleUpgradePrice, which sums the prices of many steps over such a
 * line and keeps the sum until the level changes.
 */
#include "game/core/upgradable.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "game/balance/various_model.h"
#include "game/core/common_status.h"
#include "game/core/multiple_upgrade_price.h"
#include "tests/support/expected_errors.h"

namespace game {
namespace {

using T = ZrResourceTypes;

class UpgradableTest : public ::testing::Test {
protected:
    void SetUp() override { CommonStatus::Instance().Initialize(); }

    // Effect 10 x level; leaving level lv costs (lv + 1) x 10 gold. `asked` counts the questions.
    Upgradable::PairFunction GoldLine(int* asked = nullptr) {
        // The lambda keeps the raw pointer, so the counter must outlive the line built from it.
        // Example: level 0 gives effect 0 and price 10, level 3 gives effect 30 and price 40.
        return [asked](int32_t lv) -> std::optional<Upgradable::Pair> {
            if (asked != nullptr) {
                ++*asked;
            }
            return Upgradable::Pair(framework::SecValueInt64(10 * lv), ZrResourceSet(T::Gold, (lv + 1) * 10));
        };
    }

    // The lines work on this value itself: LevelUp writes it, and a value set here from outside
    // shows in the line. Clone is the way to get a separate level.
    framework::SecValueInt32 level;
};

// MaxLevel is a count, not the highest level: with 16 the levels run from 0 to 15, so one step
// from 14 reaches the top. There the price is an empty set and not null, which lets callers ask
// its size without a test.
TEST_F(UpgradableTest, CapacityUpgradeToTheTopLevel) {
    CommonStatus::Instance().MaxHardTowerKeyLevel.SetValue(14);
    std::unique_ptr<Upgradable> capacity = VariousModel::GetMaxHardKeyUpgradable();
    EXPECT_EQ(capacity->MaxLevel(), 16);
    EXPECT_TRUE(capacity->HasMoreLevel());
    ASSERT_NE(capacity->Price(), nullptr);
    EXPECT_EQ(capacity->Price()->Get(T::Gem)->Amount(), 50);

    ZrResource::Earn(T::Gem, 50);
    EXPECT_TRUE(capacity->LevelUp(false));
    EXPECT_EQ(CommonStatus::Instance().MaxHardTowerKeyLevel.Value(), 15);
    EXPECT_EQ(ZrResource::Value(T::Gem), 0);
    EXPECT_FALSE(capacity->HasMoreLevel());
    EXPECT_EQ(capacity->EffectLong(), 200);
    EXPECT_EQ(capacity->Price()->Size(), 0);
}

TEST_F(UpgradableTest, ProductTypesPickTheirCapacity) {
    CommonStatus::Instance().MaxKeyLevel.SetValue(3);
    CommonStatus::Instance().MaxTicketLevel.SetValue(1);
    EXPECT_EQ(VariousModel::GetUpgradable(ProductTypes::KeyMax)->EffectLong(), 80);
    EXPECT_EQ(VariousModel::GetUpgradable(ProductTypes::TicketMax)->EffectLong(), 60);
    EXPECT_EQ(VariousModel::GetUpgradable(ProductTypes::HardKeyMax)->EffectLong(), 50);
    // Products that do not raise a capacity give null, so callers must test the result before
    // using it.
    for (ProductTypes other :
         {ProductTypes::Key, ProductTypes::Ticket, ProductTypes::HardKey, ProductTypes::IAPGem1}) {
        EXPECT_EQ(VariousModel::GetUpgradable(other), nullptr);
    }
}

// One gold short of 60 must leave level, balance and callback untouched; no step is taken for the
// part that could be paid. On success the callback runs once with the step count, not once per
// step.
TEST_F(UpgradableTest, LevelUpBySeveralStepsIsAllOrNothing) {
    Upgradable line(level, GoldLine(), 10);
    std::vector<std::pair<int32_t, bool>> calls;
    line.SetLevelUpCallback([&](int32_t steps, bool forFree) { calls.emplace_back(steps, forFree); });

    ZrResource::Earn(T::Gold, 59);  // the three steps cost 10 + 20 + 30
    EXPECT_FALSE(line.LevelUp(3, false));
    EXPECT_EQ(level.Value(), 0);
    EXPECT_EQ(ZrResource::Value(T::Gold), 59);
    EXPECT_TRUE(calls.empty());

    ZrResource::Earn(T::Gold, 1);
    EXPECT_TRUE(line.LevelUp(3, false));
    EXPECT_EQ(level.Value(), 3);
    EXPECT_EQ(ZrResource::Value(T::Gold), 0);
    EXPECT_EQ(line.Price()->Get(T::Gold)->Amount(), 40);
    EXPECT_EQ(calls, (std::vector<std::pair<int32_t, bool>>{{3, false}}));

    // From level 3, seven steps would reach 10, but the levels end at 9, and being free does not
    // lift that limit. Six steps reach 9. CanLevelUp with a count answers yes here at a gold
    // balance of 0, so it does not test the price.
    EXPECT_FALSE(line.LevelUp(7, true));  // level 10 does not exist
    EXPECT_TRUE(line.CanLevelUp(6));
}

TEST_F(UpgradableTest, FreeLevelUpSpendsNothingAndStillCallsBack) {
    Upgradable line(level, GoldLine(), 10);
    std::vector<std::pair<int32_t, bool>> calls;
    line.SetLevelUpCallback([&](int32_t steps, bool forFree) { calls.emplace_back(steps, forFree); });
    // Unlike the form with a step count, this one does look at the balance.
    EXPECT_FALSE(line.CanLevelUp());  // no gold for the price
    EXPECT_TRUE(line.LevelUp(2, true));
    EXPECT_EQ(level.Value(), 2);
    EXPECT_EQ(CommonStatus::Instance().Gold.Consumed(), 0);
    EXPECT_EQ(calls, (std::vector<std::pair<int32_t, bool>>{{2, true}}));
}

// The clone takes the level with it but not the link to it, so a preview can be levelled without
// moving the player's level or firing the callback.
TEST_F(UpgradableTest, CloneLevelsAloneWithoutCallback) {
    Upgradable line(level, GoldLine(), 10);
    int calls = 0;
    line.SetLevelUpCallback([&](int32_t, bool) { ++calls; });
    std::unique_ptr<Upgradable> clone = line.Clone();
    EXPECT_TRUE(clone->LevelUp(4, true));
    EXPECT_EQ(clone->Level(), 4);
    EXPECT_EQ(level.Value(), 0);
    EXPECT_EQ(line.EffectLong(), 0);
    EXPECT_EQ(calls, 0);
}

TEST_F(UpgradableTest, EffectRatioOverTheDivisorAndLevelWrittenFromOutside) {
    Upgradable line(level, GoldLine(), 100);
    EXPECT_EQ(line.EffectRatio().Numerator(), 0);
    EXPECT_EQ(line.EffectRatio().Denominator(), 1);
    level.SetValue(25);  // effect 250, seen at the next access
    EXPECT_EQ(line.EffectLong(), 250);
    // 1000 x 250 / 100 = 2500; with the divisor set to 1000 below, the same effect gives 1000 x
    // 250 / 1000 = 250.
    EXPECT_EQ(line.EffectRatio().Get(int64_t{1000}), 2500);
    line.SetRatio(1000);
    EXPECT_EQ(line.EffectRatio().Get(int64_t{1000}), 250);
}

// A pair function may return a plain number and a single resource; the line still offers its price
// as a set, so readers need no second path.
TEST_F(UpgradableTest, SinglePriceFormWrapsIntoASet) {
    Upgradable line(level,
                    Upgradable::SinglePairFunction([](int32_t lv) -> std::optional<Upgradable::SinglePair> {
                        return Upgradable::SinglePair(lv * 5, ZrResource(T::SoulStone, 3));
                    }),
                    4);
    level.SetValue(2);
    EXPECT_EQ(line.EffectLong(), 10);
    EXPECT_EQ(line.Price()->Get(T::SoulStone)->Amount(), 3);
    EXPECT_TRUE(line.IsValidLevel());
}

TEST_F(UpgradableTest, FailingPairFunctionMeansNo) {
    // Declared before the failing calls so that the logged error counts as expected.
    testing_support::ExpectedErrors expected{"could not be priced: no row"};
    Upgradable line(
        level,
        [](int32_t lv) -> std::optional<Upgradable::Pair> {
            if (lv >= 2) {
                throw std::runtime_error("no row");
            }
            return Upgradable::Pair(framework::SecValueInt64(0), ZrResourceSet());
        },
        10);
    // One step asks for nothing from level 2 on, so the throwing branch is not reached. Two steps
    // need level 2; the exception is caught inside and becomes a plain no, even for a free
    // level-up.
    EXPECT_TRUE(line.CanLevelUp(1));
    EXPECT_FALSE(line.CanLevelUp(2));
    EXPECT_FALSE(line.LevelUp(2, true));
    EXPECT_EQ(level.Value(), 0);
}

TEST_F(UpgradableTest, MultiLevelPriceSumsOnceAndRepeatsTheLastPricePastTheTop) {
    int asked = 0;
    Upgradable line(level, GoldLine(&asked), 5);
    // NumberOfTypes names no resource, which leaves the type to be taken from the line's price.
    MultipleUpgradePrice prices(line, T::NumberOfTypes);
    EXPECT_EQ(prices.ResourceType(), T::Gold);
    EXPECT_EQ(MultipleUpgradePrice::Steps(5), 500);

    // Index 1 means ten steps. Levels 0 to 4 give 10 + 20 + 30 + 40 + 50, and the five steps past
    // the top repeat 50, for 400 in all.
    EXPECT_EQ(prices.GetPrice(1), 10 + 20 + 30 + 40 + 50 * 6);  // levels 0..4, then level 4 again
    const int afterFirst = asked;
    EXPECT_EQ(prices.GetPrice(1), 400);
    EXPECT_EQ(asked, afterFirst);
    EXPECT_EQ(prices.GetPriceResource(0).Amount(), 10);

    line.LevelUp(true);
    // The level change makes the kept sum stale. From level 1, ten steps are 20 + 30 + 40 and
    // seven times 50, which is 440, and the pair function is asked again.
    EXPECT_EQ(prices.GetPrice(1), 20 + 30 + 40 + 50 * 7);
    EXPECT_GT(asked, afterFirst);
    EXPECT_EQ(level.Value(), 1);
}

TEST_F(UpgradableTest, MultiLevelPriceTakesTheFirstTypeOfThePrice) {
    Upgradable line(
        level,
        [](int32_t) -> std::optional<Upgradable::Pair> {
            return Upgradable::Pair(framework::SecValueInt64(1),
                                    ZrResourceSet{ZrResource(T::RedStone, 4), ZrResource(T::Gem, 2)});
        },
        3);
    // RedStone is listed first, yet Gem is chosen: the first type is the lowest type number, not
    // the first one added.
    EXPECT_EQ(MultipleUpgradePrice(line, T::NumberOfTypes).ResourceType(), T::Gem);
    // Index 2 means fifty steps of 4 red stones each, far past the three levels of the line, so
    // the last price repeats and the sum is 200.
    EXPECT_EQ(MultipleUpgradePrice(line, T::RedStone).GetPrice(2), 4 * 50);
}

}  // namespace
}  // namespace game
