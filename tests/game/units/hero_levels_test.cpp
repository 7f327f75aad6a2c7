/*
 * Checks what raising a hero costs and yields: the gold lines for attack and health, reinforcing
 * with pieces and gold, and the profit that follows. HeroBase works over the live status record,
 * so a level raised through an Upgradable shows in the record, and a level written to the record
 * changes the next price, damage or profit. Paid steps take from ZrResource and report to the
 * UpgradeCounted hook. Prices are also checked near the largest level, where sums could overflow.
 */
#include <gtest/gtest.h>

#include <limits>
#include <map>

#include "game/core/multiple_upgrade_price.h"
#include "tests/game/units/units_fixture.h"

namespace game {
namespace {

using testing_units::UnitsFixture;
using T = ZrResourceTypes;

// The packaged first hero: ATT line 40 + 4 x level for 60 + 15 x level gold; ATT soul +2 % a level
// for 5 + 1 x level soul stones; reinforce +10 % a level for 5 + 2 x level pieces and
// g + g x 5 % x level gold with g = 500 + 250 x level.
class HeroLevelsTest : public UnitsFixture {
protected:
    void SetUp() override {
        UnitsFixture::SetUp();
        installed += Model().Links().UpgradeCounted.Install(
            [this](UpgradeCounter counter, int32_t steps) { counted[counter] += steps; });
        // The hero is laid over the record itself rather than a copy, so tests may change levels
        // through either.
        hero = std::make_unique<HeroBase>(*Model().GetData(0, 0), HeroStatusHolder::Over(Status(0, 0)));
    }
    static int64_t Gold() { return ZrResource::Value(T::Gold); }

    std::map<UpgradeCounter, int32_t> counted;
    std::unique_ptr<HeroBase> hero;
};

TEST_F(HeroLevelsTest, GoldLineLevelsByOneAndByTenForTheSummedPrice) {
    ZrResource::Earn(T::Gold, 10000);
    std::unique_ptr<Upgradable> att = hero->ATTUpgradable();
    ASSERT_EQ(att->Price()->Get(T::Gold)->Amount(), 60);
    // Argument 1 picks the price of ten steps. From level 0 they cost 60 each plus 15 x (0 + 1 +
    // ... + 9) = 15 x 45, together 1275.
    EXPECT_EQ(MultipleUpgradePrice(*att, T::Gold).GetPrice(1), 60 * 10 + 15 * 45);
    EXPECT_TRUE(att->LevelUp(1, false));
    EXPECT_EQ(Gold(), 10000 - 60);
    EXPECT_TRUE(hero->ATTUpgradable()->LevelUp(10, false));
    // These ten steps start at level 1, so the level sum is 1 + ... + 10 = 55 and the price 1425.
    EXPECT_EQ(Gold(), 10000 - 60 - (60 * 10 + 15 * 55));
    EXPECT_EQ(Status(0, 0).ATTLevel.Value(), 11);
    EXPECT_EQ(hero->PureDamage(), 40 + 4 * 11);
    EXPECT_EQ(counted[UpgradeCounter::GoldUpgrade], 11);
    // 44 is the eleven levels' part, 11 x 4, without the base 40 that PureDamage includes.
    EXPECT_EQ(hero->ATTUpgradable()->EffectRatio().Value(100), 44);
}

TEST_F(HeroLevelsTest, FreeLevelUpsPayNothingAndCountNothing) {
    // No gold has been earned, so these steps could not succeed if they asked for a price.
    EXPECT_TRUE(hero->HPUpgradable()->LevelUp(5, true));
    EXPECT_TRUE(hero->ReinforceUpgradable()->LevelUp(3, true));
    EXPECT_EQ(Status(0, 0).HPLevel.Value(), 5);
    EXPECT_EQ(Status(0, 0).m_reinforceLevel.Value(), 3);
    // Looking up a key with [] would create an entry, so the test asks for an empty map instead.
    EXPECT_TRUE(counted.empty());
    EXPECT_EQ(Gold(), 0);
}

TEST_F(HeroLevelsTest, PaidReinforceOfThreeStepsCountsThreePieceUpgrades) {
    ZrResource::Earn(ZrResource::PieceType(0, 0), 1000);
    ZrResource::Earn(T::Gold, 100000);
    std::unique_ptr<ReinforceUpgradable> reinforce = hero->ReinforceUpgradable();
    ZrResourceSet* price = reinforce->Price();
    ASSERT_NE(price, nullptr);
    EXPECT_EQ(price->Get(ZrResource::PieceType(0, 0))->Amount(), 5);
    EXPECT_EQ(price->Get(T::Gold)->Amount(), 500);
    EXPECT_TRUE(reinforce->LevelUp(3, false));
    EXPECT_EQ(counted[UpgradeCounter::PieceUpgrade], 3);
    // Each step is priced at the level it starts from: 5, 5 + 2 and 5 + 4 pieces, 21 in all.
    EXPECT_EQ(ZrResource::Value(ZrResource::PieceType(0, 0)), 1000 - (5 + 7 + 9));
    // Gold: 500, then 750 + 5 % = 787, then 1000 + 10 % = 1100.
    EXPECT_EQ(Gold(), 100000 - (500 + 787 + 1100));
    // Three levels at 10 % each, the same for attack and health.
    EXPECT_EQ(reinforce->ATTRatio().Value(100), 30);
    EXPECT_EQ(reinforce->HPRatio().Value(100), 30);
    EXPECT_TRUE(reinforce->HasMoreLevel());
    std::unique_ptr<ReinforceUpgradable> clone = reinforce->Clone();
    // The clone carries a level of its own; raising it must leave the original at 3.
    clone->LevelUp(1, true);
    EXPECT_EQ(reinforce->Level(), 3);
}

TEST_F(HeroLevelsTest, NoLevelHoweverHighCostsANegativeOrWrappedPrice) {
    const int32_t top = std::numeric_limits<int32_t>::max();
    // Twenty levels below the int32 maximum leaves room for the ten steps tried below without the
    // level itself overflowing.
    Status(0, 0).ATTLevel.SetValue(top - 20);
    Status(0, 0).m_reinforceLevel.SetValue(top - 20);
    std::unique_ptr<Upgradable> att = hero->ATTUpgradable();
    // The product needs 64 bits: 2147483627 x 15 + 60 = 32212254465.
    EXPECT_EQ(att->Price()->Get(T::Gold)->Amount(), 60 + int64_t{top - 20} * 15);
    std::unique_ptr<ReinforceUpgradable> reinforce = hero->ReinforceUpgradable();
    EXPECT_GT(reinforce->Price()->Get(T::Gold)->Amount(), 0);
    EXPECT_GT(reinforce->Price()->Get(ZrResource::PieceType(0, 0))->Amount(), 0);

    // Ten capped reinforce prices would wrap into a negative total; the sum stops at the top.
    ZrResource::Earn(ZrResource::PieceType(0, 0), std::numeric_limits<int64_t>::max());
    // With pieces in plenty, gold is what decides. A total wrapped to a negative number would
    // count as affordable; the capped one is far above 1000, so nothing is raised or paid.
    ZrResource::Earn(T::Gold, 1000);
    EXPECT_FALSE(reinforce->LevelUp(10, false));
    EXPECT_EQ(Gold(), 1000);
    EXPECT_GT(MultipleUpgradePrice(reinforce->MainUpgradable(), T::Gold).GetPrice(1), 0);

    Status(0, 0).ATTLevel.SetValue(top - 1);
    EXPECT_FALSE(hero->ATTUpgradable()->CanLevelUp(1));
}

TEST_F(HeroLevelsTest, ProfitGrowsWithLevelsAndReinforce) {
    // With HP level 9 and ATT level 4 the profit is 6 x 10 + 4 x 5 = 80, and ten reinforce levels
    // add 50 %, giving 120. Levels 0 and 0 give 10, which four reinforce levels raise to 12.
    struct Case {
        int32_t hpLevel;
        int32_t attLevel;
        int32_t reinforce;
        int64_t profit;
    };
    // HP 6 and ATT 4 gold a level (counting level 0 as one); +5 % a reinforce level.
    for (const Case& c : {Case{0, 0, 0, 10}, Case{9, 4, 0, 80}, Case{0, 0, 4, 12}, Case{9, 4, 10, 120}}) {
        Status(0, 0).HPLevel.SetValue(c.hpLevel);
        Status(0, 0).ATTLevel.SetValue(c.attLevel);
        Status(0, 0).m_reinforceLevel.SetValue(c.reinforce);
        // The same hero object serves all cases, so the profit has to be worked out from the
        // record at each call.
        const ZrResource profit = hero->Profit();
        EXPECT_EQ(profit.Type(), T::Gold);
        EXPECT_EQ(profit.Amount(), c.profit) << c.hpLevel << " " << c.attLevel << " " << c.reinforce;
    }
}

}  // namespace
}  // namespace game
