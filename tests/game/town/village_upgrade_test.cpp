/*
 * Checks how the village gains levels from experience, what bonuses and prices follow, and what
 * runes, equipment and pets are worth as upgrade material. VillageUpgradeModel combines two tables
 * with the level and experience kept in CommonStatus, so tests set that record directly and then
 * ask the model. The fixture feeds small tables built in memory through a loader function, which
 * makes each expected number traceable by hand; the last test reads the packaged tables instead.
 */
#include <gtest/gtest.h>

#include "game/core/common_status.h"
#include "game/items/equipment_status.h"
#include "game/items/pet_status.h"
#include "game/items/rune_status.h"
#include "game/session/game_root.h"
#include "game/town/village_upgrade_material.h"
#include "game/town/village_upgrade_model.h"
#include "game/units/unit_model.h"
#include "tests/support/table_bytes.h"

namespace game {
namespace {

// Two village levels: level 0 needs 200 (ATT 4999, HP 12000 thousandths, factor 150), level 1
// needs 1000. Item experience for levels 0 and 1: a rune 5 / 9, equipment 10 x tier / 20 x tier,
// a pet 7 x tier / 14 x tier (tiers counted from 1).
std::optional<std::vector<uint8_t>> VillageTables(const std::string& path) {
    // This path gets the level table; another path falls through to the item experience table
    // below.
    if (path == "Data/TownLab") {
        testsupport::TableBytes table(2);
        table.Int(0).Int(200).Int(4999).Int(12000).Long(150);
        table.Int(1).Int(1000).Int(9000).Int(9000).Long(300);
        return table.Bytes();
    }
    // A row holds the level, the rune value, five equipment tiers and five pet tiers, in that
    // order. For level 1 and tier 3 that gives 10 x 3 x 2 = 60 for equipment and 7 x 3 x 2 = 42
    // for a pet.
    testsupport::TableBytes table(2);
    for (int32_t level = 0; level < 2; ++level) {
        table.Int(level).Int(level == 0 ? 5 : 9);
        for (int32_t tier = 1; tier <= 5; ++tier) {
            table.Int(10 * tier * (level + 1));
        }
        for (int32_t tier = 1; tier <= 5; ++tier) {
            table.Int(7 * tier * (level + 1));
        }
    }
    return table.Bytes();
}

// Starts each test with fresh records and the small tables. The model is a singleton that keeps
// its tables between tests, so loading them in SetUp also undoes what the packaged-table test
// loaded.
class VillageUpgradeTest : public ::testing::Test {
protected:
    void SetUp() override {
        CommonStatus::Instance().Initialize();
        RuneStatus::Instance().Initialize();
        EquipmentStatus::Instance().Initialize();
        PetStatus::Instance().Initialize();
        Model().LoadTables(VillageTables);
    }

    static VillageUpgradeModel& Model() { return VillageUpgradeModel::Instance(); }
};

TEST_F(VillageUpgradeTest, ExperienceRaisesOneLevelAtATime) {
    struct Case {
        int32_t startExp;
        int32_t added;
        int32_t level;
        int32_t exp;
    };
    const Case cases[] = {
        {150, 50, 1, 0},    // exactly the remaining need
        {150, 49, 0, 199},  // one short
        {0, 5000, 1, 0},    // far beyond: one level, the rest dropped
    };
    for (const Case& c : cases) {
        // A former case may have raised the level. Without this reset the second case would start
        // at level 1, where the need is 1000 instead of 200.
        CommonStatus::Instance().Initialize();
        CommonStatus::Instance().VillageEXP.SetValue(c.startExp);
        EXPECT_TRUE(Model().IncreaseEXP(c.added));
        EXPECT_EQ(Model().Level(), c.level) << c.added;
        EXPECT_EQ(Model().Exp(), c.exp) << c.added;
    }
}

TEST_F(VillageUpgradeTest, BonusesCountWholePercentsOfTheLevelsLeft) {
    // At level 0 no level has been left yet, so there is no current row and the bonus below has no
    // ATT value.
    EXPECT_EQ(Model().CurrentIncreaseData(), nullptr);
    GameRoot root({.session = false});
    EXPECT_FALSE(UnitModel::Instance().Links().VillageUpgrade().ATT.has_value());
    // Level 1 means that level 0 has been completed, so the bonus comes from row 0 while the next
    // increase is row 1.
    CommonStatus::Instance().VillageLevel.SetValue(1);
    const StatIncreases bonus = UnitModel::Instance().Links().VillageUpgrade();
    ASSERT_TRUE(bonus.ATT && bonus.HP);
    // 4999 thousandths of a percent: 4 %.
    EXPECT_EQ(bonus.ATT->Get(int64_t{1000}), 40);
    // 12000 thousandths are 12 %, so 1000 gives 120. For ATT above, an uncut 4.999 % would have
    // given 49 instead of 40.
    EXPECT_EQ(bonus.HP->Get(int64_t{1000}), 120);
    EXPECT_EQ(Model().NextIncreaseData(), Model().GetData(1));
}

TEST_F(VillageUpgradeTest, PriceFollowsTheShareOfTheNeed) {
    // Half the need: 5000 parts x 150 / 100.
    EXPECT_EQ(Model().GetPrice(100).Amount(), 7500);
    EXPECT_EQ(Model().GetPrice(100).Type(), ZrResourceTypes::Gold);
    // 1 of 200 is 50 parts in 10000, and 50 x 150 / 100 = 75.
    EXPECT_EQ(Model().GetPrice(1).Amount(), 75);
}

TEST_F(VillageUpgradeTest, TheTopLevelOffersNothingAndReadsNoRow) {
    // The table has rows 0 and 1, so level 2 is the top and has no row of its own. Questions about
    // the next level must answer zero, null or false without looking one up.
    CommonStatus::Instance().VillageLevel.SetValue(2);
    EXPECT_EQ(Model().MaxLevel(), 2);
    EXPECT_FALSE(Model().HasMoreLevel());
    EXPECT_EQ(Model().NeedEXP(), 0);
    EXPECT_EQ(Model().NextIncreaseData(), nullptr);
    EXPECT_EQ(Model().GetPrice(100).Amount(), 0);
    // Experience offered at the top is refused and not stored, as the unchanged 0 below shows.
    EXPECT_FALSE(Model().IncreaseEXP(100));
    EXPECT_EQ(Model().Level(), 2);
    EXPECT_EQ(Model().Exp(), 0);
    // The bonus earned so far stays: the current row is the one of the last completed level, row
    // 1.
    EXPECT_NE(Model().CurrentIncreaseData(), nullptr);
}

TEST_F(VillageUpgradeTest, MaterialsAnswerTheirExperienceAndLeaveTheirRecords) {
    auto rune =
        std::make_shared<Rune>(1, 0, 1, framework::SecValueRatio(1, 100), framework::SecValueRatio(1, 100));
    auto equip = std::make_shared<Equipment>(2, 0, 2, 0, framework::SecValueRatio(1, 100),
                                             framework::SecValueRatio(1, 100));
    auto pet = std::make_shared<Pet>(3, 0, 4, 1, framework::SecValueRatio(1, 100),
                                     framework::SecValueRatio(1, 100), framework::SecValueRatio(1, 100));
    pet->Tier = 4;
    equip->SetLocked(true);
    // The items must be in their records first; otherwise the null lookups at the end would prove
    // nothing.
    ASSERT_TRUE(RuneStatus::Instance().AddRune(rune));
    ASSERT_TRUE(EquipmentStatus::Instance().Add(equip));
    ASSERT_TRUE(PetStatus::Instance().Add(pet));

    std::vector<std::unique_ptr<VillageUpdradeMaterial>> materials;
    materials.push_back(VillageUpdradeMaterial::Make(rune));
    materials.push_back(VillageUpdradeMaterial::Make(equip));
    materials.push_back(VillageUpdradeMaterial::Make(pet));
    // The rune has level 1, worth 9. The equipment has level 0 and tier index 2, the third tier:
    // 10 x 3 = 30. The pet has level 1 and tier index 4, the fifth tier: 14 x 5 = 70.
    EXPECT_EQ(materials[0]->EXP(), 9);
    EXPECT_EQ(materials[1]->EXP(), 30);
    EXPECT_EQ(materials[2]->EXP(), 70);
    // A material hands back the very item it was made from and answers null for the other kinds.
    EXPECT_EQ(materials[0]->Rune(), rune);
    EXPECT_EQ(materials[0]->Pet(), nullptr);
    EXPECT_EQ(materials[2]->Level(), 1);
    EXPECT_TRUE(materials[1]->IsLocked());
    EXPECT_FALSE(materials[0]->IsLocked());
    // A level the table lacks is worth nothing.
    auto high =
        std::make_shared<Rune>(4, 0, 7, framework::SecValueRatio(1, 100), framework::SecValueRatio(1, 100));
    EXPECT_EQ(VillageUpdradeMaterial::Make(high)->EXP(), 0);

    for (auto& material : materials) {
        // Destroy takes the item out of its record, including the equipment locked above. The
        // shared pointers here still keep the objects alive, which is why the checks ask the
        // records.
        material->Destroy();
    }
    EXPECT_EQ(RuneStatus::Instance().FindRune(1), nullptr);
    EXPECT_EQ(EquipmentStatus::Instance().Find(2), nullptr);
    EXPECT_EQ(PetStatus::Instance().Find(3), nullptr);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST_F(VillageUpgradeTest, PackagedTablesRead) {
    // Without a loader argument the model reads the packaged tables, replacing the small ones from
    // SetUp.
    Model().LoadTables();
    EXPECT_EQ(Model().MaxLevel(), 30);
    EXPECT_EQ(Model().NeedEXP(), 100);
    auto equip = std::make_shared<Equipment>(1, 0, 4, 2, framework::SecValueRatio(1, 100),
                                             framework::SecValueRatio(1, 100));
    // Tier index 4 is the fifth tier; the item's level is 2.
    EXPECT_EQ(Model().GetEXP(*equip), 100);
}

}  // namespace
}  // namespace game
