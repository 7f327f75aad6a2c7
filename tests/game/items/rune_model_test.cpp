/*
 * Pins down how runes are made, combined, sold, sorted and numbered through RuneModel, and what
 * each step leaves behind in the RuneStatus inventory. RuneFixture supplies the rune tables and
 * the Held helper, which puts a rune of the given level into the inventory. Random draws are
 * scripted ahead, so a test has to list its numbers in the order in which the code draws them. The
 * inventory and the counters are shared singletons, and the exact counts expected here rely on a
 * test starting with them empty.
 */
#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "game/items/rune_data_file.h"
#include "tests/game/items/rune_fixture.h"
#include "tests/support/expected_errors.h"

namespace game::testing {
namespace {

using RuneModelTest = RuneFixture;

TEST_F(RuneModelTest, TypeNamesBaseAndExtraAttributeAndSprite) {
    struct Case {
        int32_t type;
        RuneBaseAttribute base;
        RuneExtraAttribute extra;
        const char* sprite;
    };
    // A type packs both attributes as base * 8 + extra. Type 10 is 1 * 8 + 2, so base 1 is HP and
    // extra 2 is CriticalRate; 7 and 8 sit on either side of the step from one base to the next.
    const Case cases[] = {
        {0, RuneBaseAttribute::ATT, RuneExtraAttribute::ATT, "ui_rune_att_att"},
        {7, RuneBaseAttribute::ATT, RuneExtraAttribute::Visit, "ui_rune_att_visit"},
        {8, RuneBaseAttribute::HP, RuneExtraAttribute::ATT, "ui_rune_hp_att"},
        {10, RuneBaseAttribute::HP, RuneExtraAttribute::CriticalRate, "ui_rune_hp_crirate"},
        {15, RuneBaseAttribute::HP, RuneExtraAttribute::Visit, "ui_rune_hp_visit"},
    };
    for (const Case& c : cases) {
        const auto attributes = RuneModel::ToAttributes(c.type);
        EXPECT_EQ(attributes.first, c.base) << c.type;
        EXPECT_EQ(attributes.second, c.extra) << c.type;
        EXPECT_EQ(RuneModel::SpriteName(c.type), c.sprite);
    }
}

TEST_F(RuneModelTest, StateBitsAreEquippedAndLocked) {
    auto rune = Held(0, 0);
    // Equipped is bit 0 (1) and locked is bit 1 (2), so both together give 3. Clearing one must
    // leave the other as it was.
    rune->SetLocked(true);
    EXPECT_EQ(rune->State(), 2);
    rune->SetEquipped(true);
    EXPECT_EQ(rune->State(), 3);
    rune->SetLocked(false);
    EXPECT_TRUE(rune->Equipped());
    EXPECT_FALSE(rune->Locked());
    EXPECT_EQ(rune->State(), 1);
}

TEST_F(RuneModelTest, MakeDrawsFromTheLevelsRangesAndCountsTheRune) {
    engine::Random::ScriptInts({9});  // the type
    auto rune = RuneModel::Make(2);
    ASSERT_NE(rune, nullptr);
    EXPECT_EQ(rune->RuneType(), 9);
    EXPECT_EQ(rune->Level(), 2);
    EXPECT_TRUE(rune->IsNew);
    EXPECT_EQ(rune->State(), 0);
    // [1000, 1000] gives exactly 1000/100000, kept reduced.
    EXPECT_EQ(rune->BaseAttribute().Numerator(), 1);
    // 1000/100000 reduces to 1/100, and 1/100 of 1000000 is the 10000 that the extra attribute
    // gives.
    EXPECT_EQ(rune->BaseAttribute().Denominator(), 100);
    EXPECT_EQ(rune->ExtraAttribute().Value(1000000), 10000);
    // Make has already put the rune into the inventory, raised the highest level and counted it,
    // so a caller must not add it again.
    EXPECT_EQ(RuneStatus::Instance().FindRune(rune->UUID()), rune);
    EXPECT_EQ(RuneStatus::Instance().MaxLevel.Value(), 2);
    EXPECT_EQ(CommonStatus::Instance().RuneGet.Value(), 1);
}

TEST_F(RuneModelTest, MakeRefusesUnknownTypesAndLevels) {
    testing_support::ExpectedErrors expected{"No rune type 16", "The rune table has no level"};
    // Types run from 0 to 15, and the level has to be a row of the table. A refused call returns
    // null and adds or counts nothing.
    EXPECT_EQ(RuneModel::Make(16, 0), nullptr);
    EXPECT_EQ(RuneModel::Make(0, 5), nullptr);
    EXPECT_EQ(RuneModel::Make(0, -1), nullptr);
    EXPECT_TRUE(RuneStatus::Instance().m_runes.empty());
    EXPECT_EQ(CommonStatus::Instance().RuneGet.Value(), 0);
}

TEST_F(RuneModelTest, CombineRefusesBadListsAndChangesNothing) {
    const int32_t last = RuneModel::MaxLevel() - 1;
    // In turn: nothing to combine, a number that is not a multiple of three, a group with mixed
    // levels, and the highest level, which has none above it.
    const std::vector<std::vector<int32_t>> lists = {{}, {2, 2, 2, 2}, {2, 2, 3}, {last, last, last}};
    for (const auto& levels : lists) {
        // Clears the runes of the case before, so the inventory can be compared with this case's
        // list alone.
        RuneStatus::Instance().Initialize();
        std::vector<std::shared_ptr<Rune>> runes;
        for (int32_t level : levels) {
            runes.push_back(Held(0, level));
        }
        EXPECT_FALSE(RuneModel::CombineRunes(runes).has_value()) << levels.size();
        EXPECT_EQ(RuneStatus::Instance().m_runes, runes);
    }
    EXPECT_TRUE(combined.empty());
}

TEST_F(RuneModelTest, CombiningSixRunesMakesTwoAndPaysTwice) {
    std::vector<RuneLevelRow> levels(5);
    levels[2].levelupProb = 50000;  // 50 %: wins on faces 0..5000
    levels[2].price = 10;
    levels[2].failed = 3;
    UseTables(levels, {Caps(1000000)});
    CommonStatus::Instance().SoulStone.Earn(100);
    std::vector<std::shared_ptr<Rune>> runes;
    for (int i = 0; i < 6; ++i) {
        runes.push_back(Held(i, 2));
    }
    auto keep = Held(3, 0);
    // Each group: the dice face, the new rune's type, its two attribute draws. Face 100 wins,
    // face 9000 fails.
    engine::Random::ScriptInts({100, 4, 0, 0, 9000, 5, 0, 0});
    // Two groups at 10 each take 20 of the 100 soul stones. The first wins and gives a level 3
    // rune; the second fails, stays at level 2 and pays the 3 fame coins. The six used runes leave
    // the inventory, and the new ones go in behind the rune that took no part.
    auto made = RuneModel::CombineRunes(runes);
    ASSERT_TRUE(made.has_value());
    ASSERT_EQ(made->size(), 2u);
    EXPECT_EQ((*made)[0]->Level(), 3);
    EXPECT_EQ((*made)[0]->RuneType(), 4);
    EXPECT_EQ((*made)[1]->Level(), 2);
    EXPECT_EQ((*made)[1]->RuneType(), 5);
    EXPECT_EQ(RuneStatus::Instance().m_runes,
              (std::vector<std::shared_ptr<Rune>>{keep, (*made)[0], (*made)[1]}));
    EXPECT_EQ(CommonStatus::Instance().SoulStone.Value(), 80);
    EXPECT_EQ(CommonStatus::Instance().FameCoin.Value(), 3);
    EXPECT_EQ(combined, (std::vector<ItemKind>{ItemKind::Rune, ItemKind::Rune}));
}

TEST_F(RuneModelTest, SellingPaysPerLevelAndLevelZeroRunesByTens) {
    std::vector<std::shared_ptr<Rune>> runes;
    for (int i = 0; i < 23; ++i) {
        runes.push_back(Held(0, 0));
    }
    runes.push_back(Held(0, 1));
    runes.push_back(Held(0, 3));
    const ZrResource reward = RuneModel::SellRewardOf(runes);
    EXPECT_EQ(reward.Type(), ZrResourceTypes::SoulStone);
    // The 23 level 0 runes hold two whole tens, and the three left over add nothing. The three
    // terms stand for levels 0, 1 and 3.
    EXPECT_EQ(reward.Amount(), 2 + 2 + 2);
    EXPECT_EQ(RuneModel::DisassemReward(1).Type(), ZrResourceTypes::FameCoin);
}

TEST_F(RuneModelTest, InventoryOrderIsHighestLevelFirstAndStable) {
    auto r1 = Held(0, 2);
    auto r2 = Held(0, 4);
    auto r3 = Held(0, 2);
    // r1 and r3 share level 2 and keep the order in which they were added. The sorted list is
    // separate, so the inventory itself stays as it was.
    EXPECT_EQ(RuneModel::GetSortedRunesForInventory(), (std::vector<std::shared_ptr<Rune>>{r2, r1, r3}));
    EXPECT_EQ(RuneStatus::Instance().m_runes, (std::vector<std::shared_ptr<Rune>>{r1, r2, r3}));
}

TEST_F(RuneModelTest, IdsRiseAndStayUniqueAfterThePoolWraps) {
    RuneStatus::UUIDPool.RaiseAbove(5);
    RuneStatus::UUIDPool.RaiseAbove(9);
    // Raising above 3 after 9 must not lower the pool, or ids up to 9 would be handed out again.
    RuneStatus::UUIDPool.RaiseAbove(3);
    EXPECT_EQ(RuneModel::MakeUUID(), 10);

    RuneStatus::Instance().Initialize();
    RuneStatus::UUIDPool.Restart();
    Held(0, 0);  // id 0
    Held(0, 0);  // id 1
    RuneStatus::UUIDPool.Restart(ItemIdPool::Limit - 1);
    auto high = Held(0, 0);
    EXPECT_EQ(high->UUID(), ItemIdPool::Limit - 1);
    EXPECT_EQ(RuneModel::MakeUUID(), ItemIdPool::Limit);
    // Past the top the pool starts again below, skipping every id held.
    EXPECT_EQ(RuneModel::MakeUUID(), 2);
    // Id 2 was handed out but no rune holds it, so this rune takes 3. Starting again from 0, the
    // pool skips 0 and 1, gives 2, skips 3 and gives 4.
    Held(0, 0);  // id 3
    RuneStatus::UUIDPool.Restart(0);
    EXPECT_EQ(RuneModel::MakeUUID(), 2);
    EXPECT_EQ(RuneModel::MakeUUID(), 4);
}

TEST_F(RuneModelTest, AnIdHeldAlreadyIsRefused) {
    testing_support::ExpectedErrors expected{"is held already"};
    auto rune = Held(0, 1);
    // The twin has a higher level, so a highest level still at 1 shows that a refused rune leaves
    // no trace there.
    auto twin = std::make_shared<Rune>(rune->UUID(), 3, 3, framework::SecValueRatio(1, 2),
                                       framework::SecValueRatio(1, 2));
    EXPECT_FALSE(RuneStatus::Instance().AddRune(twin));
    EXPECT_EQ(RuneStatus::Instance().m_runes.size(), 1u);
    EXPECT_EQ(RuneStatus::Instance().MaxLevel.Value(), 1);
}

TEST_F(RuneModelTest, InventoryIsFullAtItsSize) {
    // The inventory size here is 50: 49 runes leave one place free, and the 50th fills it.
    for (int i = 0; i < 49; ++i) {
        Held(0, 0);
    }
    EXPECT_FALSE(RuneStatus::InventoryIsFull());
    Held(0, 0);
    EXPECT_TRUE(RuneStatus::InventoryIsFull());
}

}  // namespace
}  // namespace game::testing
