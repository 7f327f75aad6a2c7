/*
 * Checks the four equip slots of a hero, one for each content, and the notice counts that depend
 * on them. A slot holds only the index of a skill, or -1 when empty, while the level and the books
 * are kept in the skill record and found through that index. LevelUpSkill spends earned books and
 * brings the counts up to date, and Set puts a skill into a slot and adjusts the count of slots
 * left to fill. AutoApplySkills chooses among the owned skills, and the stats read the chosen one
 * through a link.
 */
#include <gtest/gtest.h>

#include "game/session/game_root.h"
#include "game/units/hero_base.h"
#include "tests/game/skills/skills_fixture.h"

namespace game {
namespace {

using testing_units::SkillsFixture;

class HeroSkillEquipTest : public SkillsFixture {
protected:
    static std::shared_ptr<HeroBase> Captain() { return HeroBase::Make(CaptainTypeValue, CaptainTypeValue); }
    static HeroSkillEquipStatus& CaptainSlots() { return Skills().GetEquipStatus(CaptainDataIndex); }
    // Gives the books of `levels` levels from level 0 and spends them, as the player would.
    static HeroSkill& Learn(HeroSkillType type, int32_t skillTier, int32_t levels) {
        HeroSkill& skill = CaptainSkill(type, skillTier);
        for (int32_t level = 0; level < levels; ++level) {
            HeroSkillBook(SkillBookIndex(skill.Index()), HeroSkillModel::NeedSkillBooks(level, skillTier))
                .Earn();
            EXPECT_TRUE(HeroSkillModel::LevelUpSkill(&skill));
        }
        return skill;
    }
};

TEST_F(HeroSkillEquipTest, SlotsOutsideTheFourAreNoneAndAnUnownedKeyIsMadeAtLevelZero) {
    HeroSkillEquipStatus& slots = CaptainSlots();
    EXPECT_EQ(slots.Get(static_cast<HeroSkillContents>(-1)), nullptr);
    EXPECT_EQ(slots.Get(HeroSkillContents::NumberOfTypes), nullptr);
    EXPECT_EQ(slots.Get(HeroSkillContents::Raid), nullptr);
    const SkillBookIndex key(100, 100, 9, 3);
    // Writes the key straight into the slot, since Set takes a skill that already exists and would
    // not leave an unowned key behind.
    slots.EquipStatus[Index(HeroSkillContents::Raid)] = key.Index;
    HeroSkill* skill = Skills().GetEquippedSkill(*Captain(), HeroSkillContents::Raid);
    ASSERT_NE(skill, nullptr);
    EXPECT_EQ(skill->Index().Index, key.Index);
    EXPECT_EQ(skill->SkillLevel.Value(), 0);
    // The lookup itself has added the missing skill, so reading an equipped slot can make the
    // record grow.
    EXPECT_EQ(Skills().m_skills.count(key.Index), 1u);
}

TEST_F(HeroSkillEquipTest, LearningRecountsTheSlotsAndEquippingIntoAnEmptySlotLowersTheCount) {
    EXPECT_EQ(HeroSkillModel::UnEquippedSkills(), 0);
    HeroSkill& skill = Learn(HeroSkillType::PassiveATTIncrease, 0, 1);
    // Usable in all four contents, so every captain slot could hold it; captain slots count in
    // tier entry 0.
    EXPECT_EQ(HeroSkillModel::UnEquippedSkills(), 4);
    EXPECT_EQ(HeroSkillModel::UnEquippedSkillsWithTiers()[0], 4);
    CaptainSlots().Set(HeroSkillContents::Dungeon, skill);
    EXPECT_EQ(HeroSkillModel::UnEquippedSkills(), 3);
    // Learn runs before Set, and its recount still finds three empty slots. Set then replaces the
    // skill in a filled slot, so the count stays at 3.
    CaptainSlots().Set(HeroSkillContents::Dungeon, Learn(HeroSkillType::PassiveHPIncrease, 0, 1));
    EXPECT_EQ(HeroSkillModel::UnEquippedSkills(), 3);
    EXPECT_EQ(CaptainSlots().Get(HeroSkillContents::Dungeon)->SkillType(), 3);
}

TEST_F(HeroSkillEquipTest, ALevelUpLowersTheBookNoticeOnlyWhenItUsesTheBooksUp) {
    HeroSkill& skill = CaptainSkill(HeroSkillType::ActiveShield, 1);
    HeroSkillBook(skill.Index(), HeroSkillModel::NeedSkillBooks(0, 1) + HeroSkillModel::NeedSkillBooks(1, 1))
        .Earn();
    // The notice counts skills, not possible level-ups: books for two levels still count once.
    // After the first level-up the rest pays for the second, so the count stays 1, and it drops to
    // 0 when nothing is left.
    EXPECT_EQ(HeroSkillModel::EnoughSkillBooks(), 1);
    // The captain is looked up under tier entry 0, whatever the tier of the skill, which is 1
    // here.
    EXPECT_TRUE(HeroSkillModel::HasEnoughSkillBooks(0));
    ASSERT_TRUE(HeroSkillModel::LevelUpSkill(&skill));
    EXPECT_EQ(HeroSkillModel::EnoughSkillBooks(), 1);
    ASSERT_TRUE(HeroSkillModel::LevelUpSkill(&skill));
    EXPECT_EQ(HeroSkillModel::EnoughSkillBooks(), 0);
    EXPECT_EQ(HeroSkillModel::EnoughSkillBooksWithTiers()[0], 0);
}

TEST_F(HeroSkillEquipTest, AutoApplyTakesTheHighestLevelThenTheLowerTypeThenTheLargerEffectOfThatType) {
    OpenHero(0, 0);
    Learn(HeroSkillType::PassiveHPIncrease, 0, 2);
    Learn(HeroSkillType::PassiveATTIncrease, 0, 2);
    HeroSkill& strongerTier = Learn(HeroSkillType::PassiveATTIncrease, 4, 1);
    HeroSkill& raidOnly = Learn(HeroSkillType::PassiveATTIncSingleEnemy, 0, 3);
    // The last rule can only be seen if the tier 4 skill at level 1 has a larger effect than the
    // tier 0 skill of the same type at level 2.
    ASSERT_GT(strongerTier.MainEffect().Get(int64_t{10000}),
              CaptainSkill(HeroSkillType::PassiveATTIncrease, 0).MainEffect().Get(int64_t{10000}));

    HeroSkillModel::AutoApplySkills(0);
    // The single-enemy skill has the highest level, 3, but fits only the last two slots. In the
    // first two, HP and ATT tie at level 2 and the lower type, ATT, wins. Among the ATT skills the
    // larger effect then decides, so the tier 4 skill is taken although its level is only 1.
    const std::array<int32_t, 4> expected{strongerTier.Index().Index, strongerTier.Index().Index,
                                          raidOnly.Index().Index, raidOnly.Index().Index};
    EXPECT_EQ(CaptainSlots().EquipStatus, expected);
    EXPECT_EQ(HeroSkillModel::UnEquippedSkills(), 0);
    // The opened hero owns no skill and keeps its empty slots.
    EXPECT_EQ(Skills().GetEquipStatus(0).EquipStatus, (std::array<int32_t, 4>{-1, -1, -1, -1}));
}

TEST_F(HeroSkillEquipTest, StatsReadTheEquippedSkillOfTheirContent) {
    HeroSkill& skill = Learn(HeroSkillType::ActiveATTInc, 2, 1);
    CaptainSlots().Set(HeroSkillContents::Tower, skill);
    GameRoot root({.session = false});
    auto& link = Model().Links().EquippedSkill;
    // The link answers for each content separately: the skill sits in the Tower slot, so World
    // gives no value rather than an effect of zero.
    EXPECT_FALSE(link(CaptainTypeValue, CaptainTypeValue, HeroSkillContents::World).has_value());
    std::optional<EquippedSkillEffect> equipped =
        link(CaptainTypeValue, CaptainTypeValue, HeroSkillContents::Tower);
    ASSERT_TRUE(equipped.has_value());
    EXPECT_EQ(equipped->Type, HeroSkillType::ActiveATTInc);
    // Effects are compared by what they make of the same base, 10000, so the link must pass on the
    // effect at the skill's current level.
    EXPECT_EQ(equipped->MainEffect.Get(int64_t{10000}), skill.MainEffect().Get(int64_t{10000}));
}

}  // namespace
}  // namespace game
