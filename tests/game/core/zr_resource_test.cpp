/*
 * Tests single resources and resource sets against the ledgers held in the CommonStatus singleton.
 * A resource is a type with an amount; earning, buying or consuming it finds the ledger for its
 * type and changes the balance there, while a set applies the same acts to several types together.
 * The tests follow both halves: how amounts merge and copy without touching a ledger, and how they
 * land in the right one. Each ledger test depends on the record being initialized first.
 */
#include "game/core/zr_resource.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/log.h"
#include "game/core/common_status.h"
#include "game/core/zr_resource_set.h"

namespace game {
namespace {

using T = ZrResourceTypes;

class ZrResourceTest : public ::testing::Test {
protected:
    void SetUp() override { record().Initialize(); }
    static CommonStatus& record() { return CommonStatus::Instance(); }
};

// Flattens a set in the order DoAct visits it, so that the comparisons cover the order of the
// members as well as their amounts.
std::vector<std::pair<T, int64_t>> Members(const ZrResourceSet& set) {
    std::vector<std::pair<T, int64_t>> members;
    set.DoAct([&](const ZrResource& r) { members.emplace_back(r.Type(), r.Amount()); });
    return members;
}

// The two Gold entries merge into 150 at the place of the first, leaving two members. Iteration
// keeps the order of adding, but Get() without a type ignores it: Gold is returned even when Gem
// was added first.
TEST_F(ZrResourceTest, SameTypesMergeInFirstAddedOrderAndGetGivesTheLowestType) {
    ZrResourceSet set{ZrResource(T::Gold, 100), ZrResource(T::Gem, 5), ZrResource(T::Gold, 50)};
    EXPECT_EQ(set.Size(), 2);
    EXPECT_EQ(Members(set), (std::vector<std::pair<T, int64_t>>{{T::Gold, 150}, {T::Gem, 5}}));
    ASSERT_NE(set.Get(), nullptr);
    EXPECT_EQ(set.Get()->Type(), T::Gold);

    ZrResourceSet reversed{ZrResource(T::Gem, 5), ZrResource(T::Gold, 1)};
    EXPECT_EQ(Members(reversed), (std::vector<std::pair<T, int64_t>>{{T::Gem, 5}, {T::Gold, 1}}));
    EXPECT_EQ(reversed.Get()->Type(), T::Gold);
    EXPECT_EQ(ZrResourceSet().Get(), nullptr);
    EXPECT_FALSE(set.Add(nullptr));
}

// Sets hold their own amounts. If Add kept a link to the source, the 5 added to `first` would turn
// the reward of 10 into 15 for whoever uses it next.
TEST_F(ZrResourceTest, AddingIntoASetNeverChangesWhatWasAdded) {
    const ZrResource reward(T::Gem, 10);
    ZrResourceSet first(reward);
    first.Add(T::Gem, 5);
    EXPECT_EQ(reward.Amount(), 10);

    ZrResourceSet second;
    second.Add(first);
    second.Add(T::Gem, 100);
    EXPECT_EQ(first.Get(T::Gem)->Amount(), 15);
    EXPECT_EQ(second.Get(T::Gem)->Amount(), 115);

    // Copying a set copies its members too: the copy goes to 116 while `second` stays at 115.
    ZrResourceSet copy = second;
    copy.Add(T::Gem, 1);
    EXPECT_EQ(second.Get(T::Gem)->Amount(), 115);
}

TEST_F(ZrResourceTest, SetSpendsEverythingOrNothing) {
    ZrResource::Earn(T::Gold, 100);
    ZrResource::Earn(T::Gem, 5);

    ZrResourceSet price{ZrResource(T::Gold, 10), ZrResource(T::Gem, 10)};
    // Gold alone would be enough, but 5 gems do not cover 10, so Consume must leave both balances
    // alone.
    EXPECT_FALSE(price.IsEnoughForConsume());
    price.Consume();
    EXPECT_EQ(ZrResource::Value(T::Gold), 100);
    EXPECT_EQ(ZrResource::Value(T::Gem), 5);
    EXPECT_EQ(record().Gold.Consumed(), 0);

    ZrResourceSet affordable{ZrResource(T::Gold, 10), ZrResource(T::Gem, 5)};
    affordable.Consume();
    EXPECT_EQ(ZrResource::Value(T::Gold), 90);
    EXPECT_EQ(ZrResource::Value(T::Gem), 0);

    // An empty price counts as affordable and spends nothing, so a free item needs no special
    // case.
    ZrResourceSet empty;
    EXPECT_TRUE(empty.IsEnoughForConsume());
    empty.Consume();
    empty.Earn();
    empty.Buy();
    EXPECT_EQ(ZrResource::Value(T::Gold), 90);
}

TEST_F(ZrResourceTest, EnoughMeansAtLeastTheAmountAndSingleSpendsMayOverdraw) {
    ZrResource::Earn(T::Gold, 100);
    EXPECT_TRUE(ZrResource(T::Gold, 100).IsEnoughForConsume());
    EXPECT_FALSE(ZrResource(T::Gold, 101).IsEnoughForConsume());
    // A single resource is spent without a look at the balance: 100 - 130 leaves -30. A caller
    // that must not overdraw has to ask IsEnoughForConsume first; the set does so itself.
    EXPECT_EQ(ZrResource(T::Gold, 130).Consume(), -30);
}

// Earn, Buy and Consume return the new balance, not the amount moved. A purchase counts in both
// totals: 40 earned and 40 bought give Earned 80 but Bought 40.
TEST_F(ZrResourceTest, EarnBuyAndConsumeReachTheLedger) {
    ZrResource gem(T::Gem, 40);
    EXPECT_EQ(gem.Earn(), 40);
    EXPECT_EQ(gem.Buy(), 80);
    EXPECT_EQ(gem.Consume(), 40);
    EXPECT_EQ(record().Gem.Earned(), 80);
    EXPECT_EQ(record().Gem.Bought(), 40);
    EXPECT_EQ(record().Gem.Consumed(), 40);
    EXPECT_EQ(gem.TargetResource(), &record().Gem);
}

TEST_F(ZrResourceTest, CloneIsUnboundAndIndependent) {
    ZrResource original(T::SoulStone, 7);
    original.Earn();
    ZrResource clone = original.Clone();
    clone.AddAmount(3);
    clone.AddAmount(ZrResource(T::Gem, 1000));  // another type is ignored
    EXPECT_EQ(original.Amount(), 7);
    EXPECT_EQ(clone.Amount(), 10);
    // The balance already holds the 7 earned by the original, so earning the clone's 10 gives 17.
    EXPECT_EQ(clone.Earn(), 17);
    EXPECT_EQ(ZrResource(T::Gold, 1234567).AmountString(), "1,234,567");
}

// Uses raw numbers so that the gaps and edges can be named: 6, 84 and 96 have no ledger, nor do
// numbers outside the range. Hero pieces fill 18 to 82 as 65 entries, and 83 takes the extra one
// at index 65. Shifting a type number would send balances to a wrong ledger, and comparing
// addresses shows that at once.
TEST_F(ZrResourceTest, EveryTypeReachesItsOwnLedger) {
    CommonStatus& r = record();
    const std::vector<std::pair<int32_t, framework::ResourceLogSet*>> cases = {
        {0, &r.Gold},
        {1, &r.Gem},
        {2, &r.SoulStone},
        {3, &r.FameCoin},
        {4, &r.TowerKey},
        {5, &r.RaidKey},
        {6, nullptr},
        {7, &r.GotchaTickets[0]},
        {9, &r.GotchaTickets[2]},
        {10, &r.RuneTickets[0]},
        {13, &r.RuneTickets[3]},
        {14, &r.EquipmentTickets[0]},
        {17, &r.EquipmentTickets[3]},
        {18, &r.HeroPieces[0]},
        {82, &r.HeroPieces[64]},
        {83, &r.HeroPieces[65]},
        {84, nullptr},
        {85, &r.PetTickets[0]},
        {88, &r.PetTickets[3]},
        {89, &r.SkillBookTickets[0]},
        {92, &r.SkillBookTickets[3]},
        {93, &r.BlackGold},
        {94, &r.HardTowerTicket},
        {95, &r.RedStone},
        {96, nullptr},
        {-1, nullptr},
        {500, nullptr},
    };
    for (const auto& [type, ledger] : cases) {
        EXPECT_EQ(ZrResource::GetTargetResource(ToResourceType(type)), ledger) << "type " << type;
    }
}

// Without a ledger the balance reads as 0 and nothing is ever enough, so such a type can never pay
// for anything. The failed access is reported in the log.
TEST_F(ZrResourceTest, TypesWithoutLedgerChangeNothingAndAreNeverEnough) {
    engine::LogCapture log;
    ZrResource dust(T::ItemDust, 5);
    EXPECT_EQ(dust.Earn(), 0);
    EXPECT_FALSE(dust.IsEnoughForConsume());
    EXPECT_EQ(ZrResource::Value(T::NumberOfTypes), 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no ledger"));
}

TEST(ZrResourcePieces, PieceTypesAndOwners) {
    EXPECT_EQ(ToInt(ZrResource::PieceType(0, 0)), 18);
    // Piece types count five to a hero from 18: 18 + 12 x 5 + 4 = 82. Owner 100 stands apart and
    // gets 83 whatever the second number is.
    EXPECT_EQ(ToInt(ZrResource::PieceType(12, 4)), 82);
    EXPECT_EQ(ToInt(ZrResource::PieceType(100, 0)), 83);
    EXPECT_EQ(ToInt(ZrResource::PieceType(100, 4)), 83);

    EXPECT_EQ(ZrResource::PieceHero(ToResourceType(82)), (PieceOwner{12, 4}));
    // The way back: 24 - 18 = 6, and 6 is one full group of five and 1 over, hence {1, 1}. Numbers
    // outside 18 to 83 have no owner.
    EXPECT_EQ(ZrResource::PieceHero(ToResourceType(24)), (PieceOwner{1, 1}));
    EXPECT_EQ(ZrResource::PieceHero(ToResourceType(83)), (PieceOwner{100, 100}));
    EXPECT_EQ(ZrResource::PieceHero(ToResourceType(84)), std::nullopt);
    EXPECT_EQ(ZrResource::PieceHero(ToResourceType(17)), std::nullopt);
}

}  // namespace
}  // namespace game
