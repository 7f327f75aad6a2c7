/*
 * Reads the packaged balance tables and texts, not tables built by a test, and checks the
 * relations between their rows. Ranges have to be ordered, values have to grow with the tier or
 * the level, and rune descriptions have to exist in each language. The data files are constructed
 * without arguments and queried row by row, while the text tests first point the shared
 * TextManager at the packaged scripts. An edit to the packaged data can therefore fail these tests
 * with no change in code.
 */
#include <gtest/gtest.h>

#include "framework/text/locale_manager.h"
#include "framework/text/text_manager.h"
#include "game/balance/common_header.h"
#include "game/items/equipment_data_file.h"
#include "game/items/pet_data_file.h"
#include "game/items/rune_data_file.h"
#include "game/items/rune_max_data_file.h"
#include "game/items/rune_model.h"
#include "tests/support/text_fixture.h"

namespace game {
namespace {

TEST(RuneTablesTest, PackagedRuneLevelsRiseAndTheLastCannotCombine) {
    RuneDataFile table;
    const int32_t levels = table.Count();
    ASSERT_GE(levels, 6);  // the draws hand out levels 0..5
    for (int32_t level = 0; level < levels; ++level) {
        for (int32_t attr = 0; attr < NumberOfRuneEffects; ++attr) {
            const RuneDataRow* row = table.GetData(static_cast<RuneExtraAttribute>(attr), level);
            // A missing row ends the test here, before it is read through.
            ASSERT_NE(row, nullptr);
            EXPECT_GT(row->Range.Min(), 0);
            EXPECT_LE(row->Range.Min(), row->Range.Max());
            if (level > 0) {
                // Neighbouring levels may overlap, but a level has to start at half the top of the
                // level before or higher: after a top of 200, from 100.
                EXPECT_GE(row->Range.Min(),
                          table.GetData(static_cast<RuneExtraAttribute>(attr), level - 1)->Range.Max() / 2);
            }
        }
        EXPECT_EQ(table.GetSellReward(level).Type(), ZrResourceTypes::SoulStone);
        // The last level has nothing above it to combine into, so chance and price are asked for
        // on the levels below it.
        if (level + 1 < levels) {
            EXPECT_GT(table.GetLevelupProb(level).Rate(), 0.0f) << level;
            EXPECT_GT(table.GetCombinePrice(level).Amount(), 0) << level;
        }
    }
    // Without arguments, UseTables hands the packaged tables to the model. MaxLevel is a count, so
    // the highest level itself is MaxLevel() - 1.
    RuneModel::UseTables();
    EXPECT_EQ(RuneModel::MaxLevel(), levels);
}

TEST(RuneTablesTest, PackagedCapsCoverEveryHeroAndRiseWithTheTier) {
    RuneMaxDataFile table;
    ASSERT_EQ(table.Count(), 65);
    for (int32_t hero = 0; hero < 65; ++hero) {
        for (int32_t attr = 0; attr < NumberOfRuneEffects; ++attr) {
            const auto cap = table.Get(hero, static_cast<RuneExtraAttribute>(attr));
            EXPECT_GT(cap.Numerator(), 0);
            // Below the captain's caps, and each tier above the one before.
            EXPECT_FALSE(cap.IsGraterThan(table.Get(1000, static_cast<RuneExtraAttribute>(attr))));
            // Rows come in runs of five tiers, 13 runs in 65 rows. Row 7 is compared with row 6,
            // while row 5 starts a new run and is not compared with row 4.
            if (hero % 5 > 0) {
                EXPECT_TRUE(cap.IsGraterThan(table.Get(hero - 1, static_cast<RuneExtraAttribute>(attr))));
            }
        }
    }
    // A cap may pass 100 %: 2000 out of 100 is a ratio of 20.
    EXPECT_EQ(table.Get(1000, RuneExtraAttribute::HP).Value(100), 2000);
}

TEST(RuneTablesTest, PackagedEquipmentAndPetLevelsRiseWithTierAndLevel) {
    EquipmentDataFile equipment;
    PetDataFile pets;
    ASSERT_GE(equipment.Count(), 6);
    ASSERT_GE(pets.Count(), 6);
    for (int32_t level = 0; level < equipment.Count(); ++level) {
        for (int32_t tier = 0; tier < 5; ++tier) {
            const auto& range = equipment.Get(static_cast<EquipmentTier>(tier), level)->Range;
            EXPECT_GT(range.Min(), 0);
            EXPECT_LE(range.Min(), range.Max());
            // Tiers are compared within one level and by the lower end of their ranges; the upper
            // ends may fall as they like.
            if (tier > 0) {
                EXPECT_GT(range.Min(),
                          equipment.Get(static_cast<EquipmentTier>(tier - 1), level)->Range.Min());
            }
        }
    }
    for (int32_t level = 0; level < pets.Count(); ++level) {
        for (int32_t tier = 0; tier < 5; ++tier) {
            const PetDataRow* row = pets.Get(static_cast<PetTier>(tier), level);
            ASSERT_NE(row, nullptr);
            EXPECT_LE(row->DamageIncreaseRange.Min(), row->DamageIncreaseRange.Max());
            EXPECT_LT(row->TripleAttackRange.Max(), row->DoubleAttackRange.Max());
        }
        // Pets are compared from level to level on Tier1 alone.
        if (level > 0) {
            EXPECT_GT(pets.Get(PetTier::Tier1, level)->DamageIncreaseRange.Min(),
                      pets.Get(PetTier::Tier1, level - 1)->DamageIncreaseRange.Min());
        }
    }
}

class RuneTextsTest : public testsupport::TextFixture {
protected:
    void SetUp() override {
        UseRows({}, framework::SupportedLanguages::English);
        // Comes after UseRows, so LoadScript reads the packaged scripts and not the fixture's
        // empty rows.
        framework::TextManager::Instance().Reset();  // the packaged "Data/Scripts"
        framework::TextManager::LoadScript(1.0f);
    }
};

TEST_F(RuneTextsTest, EveryRuneKindHasItsTextsInEveryLanguage) {
    // 1234/10000 prints as 12.34%, while 1/20 prints as 5% without decimals.
    const framework::SecValueRatio ratio(1234, 10000);
    EXPECT_EQ(RuneModel::AttributeString(RuneExtraAttribute::Evade, ratio), "Evasion +12.34%");
    EXPECT_EQ(RuneModel::AttributeString(RuneBaseAttribute::ATT, framework::SecValueRatio(1, 20)),
              "Damage +5%");
    for (int language = 0; language < framework::NumberOfLanguages; ++language) {
        framework::LocaleManager::ChangeLanguage(static_cast<framework::SupportedLanguages>(language));
        for (int32_t type = 0; type < RuneModel::NumberOfRuneTypes; ++type) {
            const auto attributes = RuneModel::ToAttributes(type);
            for (const std::string& text : {RuneModel::AttributeString(attributes.first, ratio),
                                            RuneModel::AttributeString(attributes.second, ratio)}) {
                EXPECT_TRUE(text.ends_with(" +12.34%")) << text;
                // A text longer than the suffix has a name in front of the number. The check after
                // it is needed because "No Script +12.34%" would pass this one and the one before.
                EXPECT_GT(text.size(), std::string(" +12.34%").size()) << text;
                EXPECT_EQ(text.find("No Script"), std::string::npos) << type;
            }
        }
    }
}

}  // namespace
}  // namespace game
