/*
 * Checks the costume table as packaged, then a one-row table built by hand, and last the captain
 * rows that CommonHeader serves by costume. The packaged rows are held mostly to bounds, such as a
 * positive first-level stat no higher than the maximum, while the hand-built row pins exact
 * numbers. That row also fixes the order in which the fields are read.
 */
#include <gtest/gtest.h>

#include "game/balance/captain_costume_data.h"
#include "game/balance/common_header.h"
#include "tests/support/table_bytes.h"

namespace game {
namespace {

TEST(CaptainCostumeTest, PackagedTableHoldsElevenCostumesWithWorkingLevelLines) {
    CaptainCostumeDataFile table;
    table.ReadAll();
    ASSERT_EQ(table.Count(), 11);
    const CaptainCostumeDataRow* first = table.GetData(CaptainCostumeTypes::Costume1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->OpenPrice.Type(), ZrResourceTypes::Gem);
    EXPECT_EQ(first->NameKey, "CaptainCostumeName1");
    EXPECT_EQ(first->Skin[0], (HeroSkin{"heros_captain", "costume_01", 0}));
    EXPECT_EQ(first->Skin[1], first->Skin[0]);
    // The enum's closing value is no row of this table, so the lookup gives null. The captain rows
    // treat the same value differently and answer with the worn costume.
    EXPECT_EQ(table.GetData(CaptainCostumeTypes::NumberOfCostumes), nullptr);
    for (int32_t type = 0; type < table.Count(); ++type) {
        const CaptainCostumeDataRow* row = table.GetData(static_cast<CaptainCostumeTypes>(type));
        // Level 0 stands for no stat at all. The line of values begins at level 1.
        EXPECT_EQ(row->GetStat(0), 0);
        EXPECT_GT(row->GetStat(1), 0);
        EXPECT_LE(row->GetStat(1), row->StatMax.Value()) << "costume " << type;
        EXPECT_GT(row->UpgradePrice(1).Amount(), 0);
    }
}

TEST(CaptainCostumeTest, LevelLinesStartAtInitAndRiseByTheIncrease) {
    // The order of these writes is the order in which the row is read: type, open price, five
    // strings, then start, increase and maximum of the stat, then start and increase of the
    // upgrade price.
    testsupport::TableBytes bytes(1);
    bytes.Int(0)
        .Long(700)
        .Str("n")
        .Str("d")
        .Str("t")
        .Str("s")
        .Str("p")
        .Int(3000)
        .Int(500)
        .Int(5000)
        .Int(40)
        .Int(7);
    CaptainCostumeDataFile table([&](const std::string&) { return std::optional(bytes.Bytes()); });
    table.ReadAll();
    const CaptainCostumeDataRow* row = table.GetData(CaptainCostumeTypes::Costume1);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->OpenPrice.Amount(), 700);
    EXPECT_EQ(row->GetStat(1), 3000);
    // Level 5 is four increases above level 1: 3000 + 4 × 500 = 5000, which is exactly the
    // maximum.
    EXPECT_EQ(row->GetStat(5), 5000);
    EXPECT_EQ(row->UpgradePrice(1).Amount(), 40);
    // Two increases above the first price: 40 + 2 × 7 = 54.
    EXPECT_EQ(row->UpgradePrice(3).Amount(), 54);
    EXPECT_EQ(row->PetSprite, "p");
}

TEST(CaptainCostumeTest, CaptainRowsFollowTheCostume) {
    const CommonHeader_Captain& captain = CommonHeader::Captain();
    ASSERT_EQ(captain.DataRow.size(), 11u);
    for (int32_t k = 0; k < 11; ++k) {
        const CaptainDataRow* row = captain.GetData(static_cast<CaptainCostumeTypes>(k));
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(Index(row->CostumeType), k);
    }
    const CaptainDataRow* sixth = captain.GetData(CaptainCostumeTypes::Costume6);
    EXPECT_EQ(sixth->MissileEffect, "Cap06");
    EXPECT_EQ(sixth->Index, 1000);
    EXPECT_EQ(sixth->AttStat[0].Value(), 200);
    EXPECT_EQ(sixth->HPSoulStat[2].Value(), 10);
    EXPECT_EQ(sixth->ReinforceStat[6].Value(), 180);
    EXPECT_FLOAT_EQ(sixth->AttackSpeed, 0.9f);
    EXPECT_EQ(sixth->Defence.Get(int64_t{100}), 25);
    EXPECT_EQ(sixth->WeaponName, "captain_weapon1");
    EXPECT_EQ(sixth->PetName, "pet_captain_06");
    EXPECT_TRUE(sixth->IsAvailable(11));
    EXPECT_FALSE(sixth->IsAvailable(12));

    // The hook reads this variable by reference, so the later assignment changes the answer
    // without a new install. It is declared before the handle and therefore outlives it.
    CaptainCostumeTypes worn = CaptainCostumeTypes::Costume3;
    framework::HookHandle costume = CommonHeader::Inputs().CurrentCostume.Install([&] { return worn; });
    EXPECT_EQ(captain.GetData(CaptainCostumeTypes::NumberOfCostumes)->CostumeType,
              CaptainCostumeTypes::Costume3);
    worn = CaptainCostumeTypes::Costume11;
    EXPECT_EQ(captain.GetData(CaptainCostumeTypes::NumberOfCostumes)->MissileEffect, "Cap11");
}

}  // namespace
}  // namespace game
