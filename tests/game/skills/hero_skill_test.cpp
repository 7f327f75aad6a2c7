/*
 * Checks hero skills from the packed key that names them, through the books that level them, to
 * the text that describes them. CaptainSkill and Get hand back references into the shared
 * HeroSkillStatus record, so a level or book count set through one is what HeroSkillModel and
 * HeroSkillBook then work on. The skill tables are the packaged ones, so many expectations are
 * relations between rows instead of fixed numbers. The description test has its own fixture and
 * loads texts and tables itself before it builds a skill.
 */
#include <gtest/gtest.h>

#include "tests/game/skills/skills_fixture.h"
#include "tests/support/text_fixture.h"

namespace game {
namespace {

using testing_units::SkillsFixture;

class HeroSkillTest : public SkillsFixture {};

// Applies the ratio to 10000 so that effects compare as whole numbers: 15 % becomes 1500.
int64_t Permyriad(const framework::SecValueRatio& ratio) {
    return ratio.Get(int64_t{10000});
}

TEST_F(HeroSkillTest, PackedKeyHoldsItsFourPartsByteByByte) {
    SkillBookIndex index(3, 2, 7, 4);
    // The hero type sits in the lowest byte, then hero tier, skill type and skill tier upwards, so
    // 3, 2, 7, 4 reads 04 07 02 03 from the top.
    EXPECT_EQ(static_cast<uint32_t>(index.Index), 0x04070203u);
    EXPECT_EQ(index.HeroType(), 3);
    EXPECT_EQ(index.HeroTier(), 2);
    EXPECT_EQ(index.SkillType(), 7);
    EXPECT_EQ(index.SkillTier(), 4);
    // 300 is 0x12C, so 0x2C (44) is kept. The extra bit must not carry into the skill type in the
    // next byte.
    index.SetHeroTier(300);
    EXPECT_EQ(index.HeroTier(), 300 & 0xFF);
    EXPECT_EQ(index.SkillType(), 7);
}

TEST_F(HeroSkillTest, ACaptainKeyWithOneCaptainPartIsStoredAsTheCaptainsOwn) {
    HeroSkill& skill = Skills().Get(100, 0, 2, 1);
    EXPECT_EQ(skill.HeroType(), 100);
    EXPECT_EQ(skill.HeroTier(), 100);
    EXPECT_EQ(&Skills().Get(0, 100, 2, 1), &skill);
    // A size of one shows that the two half-captain lookups above did not store a second skill.
    ASSERT_EQ(Skills().GetSkillForHero(100, 100).size(), 1u);
    EXPECT_EQ(Skills().GetSkillForHero(100, 100)[0].get(), &skill);
}

TEST_F(HeroSkillTest, LevelsZeroAndOneShowRowZeroAndLaterLevelsTheRowBelow) {
    HeroSkill& skill = CaptainSkill(HeroSkillType::PassiveATTIncrease, 1);
    const int64_t row0 = Permyriad(*HeroSkillModel::SkillEffect(0, 2, 1));
    const int64_t row1 = Permyriad(*HeroSkillModel::SkillEffect(1, 2, 1));
    // If the two rows were equal, the checks below could not tell which one was read.
    ASSERT_NE(row0, row1);
    EXPECT_EQ(Permyriad(skill.MainEffect()), row0);
    skill.SkillLevel.SetValue(1);
    EXPECT_EQ(Permyriad(skill.MainEffect()), row0);
    skill.SkillLevel.SetValue(2);
    EXPECT_EQ(Permyriad(skill.MainEffect()), row1);
    // Rows run from 0 to MaxLevel() - 1, so the optional is empty at MaxLevel() and must not be
    // dereferenced there.
    EXPECT_FALSE(HeroSkillModel::SkillEffect(HeroSkillModel::MaxLevel(), 2, 1).has_value());
}

TEST_F(HeroSkillTest, LevellingSpendsExactlyTheNeedAndStopsAtTheLastRow) {
    HeroSkill& skill = CaptainSkill(HeroSkillType::ActiveShield, 2);
    const int32_t need = HeroSkillModel::NeedSkillBooks(0, 2);
    ASSERT_GT(need, 0);
    skill.BookAmount.SetValue(need - 1);
    EXPECT_FALSE(HeroSkillModel::LevelUpSkill(&skill));
    skill.BookAmount.SetValue(need);
    EXPECT_TRUE(HeroSkillModel::LevelUpSkill(&skill));
    EXPECT_EQ(skill.SkillLevel.Value(), 1);
    EXPECT_EQ(skill.BookAmount.Value(), 0);
    EXPECT_FALSE(HeroSkillModel::LevelUpSkill(nullptr));

    const int32_t max = HeroSkillModel::MaxLevel();
    skill.SkillLevel.SetValue(max);
    // The need at the last level is 0 and the books are plentiful, so the refusal has to come from
    // the level itself, not from a shortage.
    skill.BookAmount.SetValue(1'000'000);
    EXPECT_EQ(HeroSkillModel::NeedSkillBooks(max, 2), 0);
    EXPECT_FALSE(HeroSkillModel::CanLevelUp(skill));
    EXPECT_FALSE(HeroSkillModel::LevelUpSkill(&skill));
    EXPECT_EQ(skill.SkillLevel.Value(), max);
}

TEST_F(HeroSkillTest, BooksAreEarnedIntoTheOwnedSkillAndSpentOnlyWhenHeld) {
    HeroSkillBook book(CaptainTypeValue, CaptainTypeValue, 4, 0, 7);
    book.Earn();
    HeroSkill& skill = CaptainSkill(HeroSkillType::PassiveATTIncSingleEnemy);
    EXPECT_EQ(skill.BookAmount.Value(), 7);
    EXPECT_EQ(skill.SkillLevel.Value(), 0);
    HeroSkillBook more(CaptainTypeValue, CaptainTypeValue, 4, 0, 8);
    EXPECT_FALSE(more.IsEnoughtForConsume());
    // Asking for 8 with 7 held takes nothing; the count neither drops to 0 nor goes negative.
    more.Consume();
    EXPECT_EQ(skill.BookAmount.Value(), 7);
    book.Consume();
    EXPECT_EQ(book.TargetAmount().Value(), 0);
}

TEST_F(HeroSkillTest, AContentOutsideTheFourTestsTheDungeonBit) {
    // Content n is tested by bit n. 0b1010 sets bits 1 and 3, while contents such as -1, 4 and 9
    // fall back to bit 0, which is clear here and set in dungeonOnly.
    const HeroSkillInfo worldAndTower(1, 1, 1, 0b1010);
    const HeroSkillInfo dungeonOnly(1, 1, 1, 0b0001);
    for (int32_t c : {0, -1, 4, 9}) {
        EXPECT_FALSE(worldAndTower.SupportContent(static_cast<HeroSkillContents>(c))) << c;
        EXPECT_TRUE(dungeonOnly.SupportContent(static_cast<HeroSkillContents>(c))) << c;
    }
    EXPECT_TRUE(worldAndTower.SupportContent(HeroSkillContents::World));
    EXPECT_FALSE(worldAndTower.SupportContent(HeroSkillContents::Raid));
    EXPECT_TRUE(worldAndTower.SupportContent(HeroSkillContents::Tower));
    EXPECT_EQ(worldAndTower.GenRate(static_cast<SKillBookGenType>(7)), 0);
}

TEST_F(HeroSkillTest, EveryLevelNeedsBooksAndNoLevelWeakensASkill) {
    const int32_t max = HeroSkillModel::MaxLevel();
    ASSERT_GT(max, 1);
    for (int32_t level = 0; level < max; ++level) {
        for (int32_t tier = 0; tier < 5; ++tier) {
            EXPECT_GT(HeroSkillModel::NeedSkillBooks(level, tier), 0) << level << " " << tier;
            for (int32_t type = 0; type < 12; ++type) {
                const int64_t effect = Permyriad(*HeroSkillModel::SkillEffect(level, type, tier));
                EXPECT_GT(effect, 0);
                // Equal neighbours are allowed, only a drop fails. Level 0 has no row below it to
                // compare with.
                if (level > 0) {
                    EXPECT_GE(effect, Permyriad(*HeroSkillModel::SkillEffect(level - 1, type, tier)));
                }
            }
        }
    }
}

class HeroSkillTextTest : public testsupport::TextFixture {};

TEST_F(HeroSkillTextTest, DescriptionsCarryTheConstantTheCoolTimeAndTheEffect) {
    UseRows(
        {{"HeroSkillDesc0", {"{0}|{1}", "{0}|{1}", "{0}|{1}", "{0}|{1}", "{0}|{1}"}},
         {"HeroSkillDesc8", {"{0}|{1}|{2}", "{0}|{1}|{2}", "{0}|{1}|{2}", "{0}|{1}|{2}", "{0}|{1}|{2}"}},
         {"HeroSkillDesc11", {"{0}|{1}|{2}", "{0}|{1}|{2}", "{0}|{1}|{2}", "{0}|{1}|{2}", "{0}|{1}|{2}"}}},
        framework::SupportedLanguages::English);
    framework::TextManager::LoadScript(1.0f);
    HeroSkillModel::Instance().LoadTables();
    HeroSkill passive(SkillBookIndex(100, 100, 0, 0));
    // The effect is shown as a percentage with two decimals: 1250 parts in 10000 would read 12.50.
    const std::string effect =
        engine::Format("{0:#,##0.00}", static_cast<double>(passive.MainEffect().Get(int64_t{10000})) / 100.0);
    EXPECT_EQ(passive.GetSkillDesc(), "15.00|" + effect);
    HeroSkill power(SkillBookIndex(100, 100, 8, 3));
    // Only the constant and the cool time are compared, because the effect after them comes from
    // the packaged table.
    EXPECT_EQ(power.GetSkillDesc().substr(0, 4), "5|1|");
    HeroSkill shield(SkillBookIndex(100, 100, 11, 4));
    EXPECT_EQ(shield.GetSkillDesc().substr(0, 6), "30|15|");
}

}  // namespace
}  // namespace game
