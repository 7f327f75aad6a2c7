#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/routines/routine.h"
#include "framework/data/data_file.h"
#include "framework/singleton/model_base.h"
#include "framework/text/language_free_text.h"
#include "framework/values/sec_value_range.h"
#include "framework/values/sec_value_ratio.h"
#include "game/balance/balance_types.h"
#include "game/skills/hero_skill.h"
#include "game/skills/hero_skill_book.h"
#include "game/skills/hero_skill_detail.h"
#include "game/skills/hero_skill_info.h"
#include "game/units/hero_skill_contents.h"
#include "game/units/unit_links.h"

namespace game {

class HeroBase;
class HeroDataRow;

// The skill model: the skill and skill-level tables, levelling, effects and descriptions, the
// choice of a hero and a skill for new books, the notice counters the menus read and automatic
// equipping.
class HeroSkillModel : public framework::ModelBase<HeroSkillModel> {
public:
    static constexpr int32_t NumberOfTiers = 5;

    engine::Routine loadDataFile() override;
    engine::Routine parseData() override;
    // The same steps at once. The loader reads the tables' bytes (tests give their own).
    void LoadTables();
    void LoadTables(framework::DataFile::Loader loader);
    void ParseTables();

    // The skill a hero has equipped for a battle content, with its main effect, for the stats.
    static std::optional<EquippedSkillEffect> EquippedSkillOf(int32_t type, int32_t tier,
                                                              HeroSkillContents content);

    // The row count of the skill-level table: the highest level.
    static int32_t MaxLevel();
    // Books needed to go from a level to the next; 0 from MaxLevel on.
    static int32_t NeedSkillBooks(int32_t level, int32_t skillTier);
    // The effect of a skill at its level (level 0 shows level 1's).
    static std::optional<framework::SecValueRatio> SkillEffect(const HeroSkill& skill);
    // The effect of detail row `level`; none from MaxLevel on.
    static std::optional<framework::SecValueRatio> SkillEffect(int32_t level, int32_t type, int32_t tier);
    static std::string SkillDesc(HeroSkill& skill);
    static bool CanLevelUp(const HeroSkill& skill);
    // Raises the level by one and spends its books; false when it cannot.
    static bool LevelUpSkill(HeroSkill* skill);
    static bool IsPassiveType(int32_t type) { return static_cast<uint32_t>(type) < 6u; }
    static std::string TierSprite(int32_t tier);
    static std::string SkillIconSprite(int32_t type);
    // The skill's table entry for that hero exists and allows the content.
    static bool HeroSkillSupportContent(const HeroDataRow& hero, int32_t type, int32_t tier,
                                        HeroSkillContents content);
    static bool HeroSkillSupportContent(const HeroSkill& skill, HeroSkillContents content);

    // A uniform pick among the captain (first) and every opened hero.
    std::shared_ptr<HeroBase> ChooseOpenedHero();
    // A skill type for the hero drawn by one generation column.
    int32_t ChooseHeroSkill(const HeroBase& hero, int32_t skillTier, SKillBookGenType by);
    // Books of a random hero, tier and type in an amount of the range; the caller earns them.
    HeroSkillBook MakeSkillBookForDrop(const framework::SecValueInt32Range& bookRange);

    // Notice counters.
    static int32_t EnoughSkillBooks() { return s_enoughSkillBooks; }
    static void SetEnoughSkillBooks(int32_t value) { s_enoughSkillBooks = value; }
    static int32_t UnEquippedSkills() { return s_unEquippedSkills; }
    static void SetUnEquippedSkills(int32_t value) { s_unEquippedSkills = value; }
    static const std::array<int32_t, NumberOfTiers>& EnoughSkillBooksWithTiers() { return s_enoughWithTiers; }
    static const std::array<int32_t, NumberOfTiers>& UnEquippedSkillsWithTiers() {
        return s_unEquippedWithTiers;
    }
    static bool HasEnoughSkillBooks(int32_t tier);
    static bool HasUnEquippedSkills(int32_t tier);
    // Runs a change of one skill's books or level and keeps the level-up counters right; a
    // skill just learnt recounts everything.
    static void AnalyzeHeroSkillEnough(HeroSkill& skill, const std::function<void()>& change);
    // Recounts both counter families.
    static void AnalyzeHeroSkillEnough();
    // Runs a change of one slot of a hero and keeps the unequipped counters right; with no hero
    // nothing runs.
    static void AnalyzeHeroSkillEquipped(HeroBase* hero, HeroSkillContents content,
                                         const std::function<void()>& change);
    // Equips the best learnt skills of every opened hero of a hero tier and of the captain.
    static void AutoApplySkills(int32_t tier);

    const HeroSkillInfoDataFile* skillInfos() const { return m_skillInfos.get(); }
    HeroSkillDetail* skillDetails() { return m_skillDetails.get(); }

private:
    static int32_t TierEntry(int32_t heroTier);

    std::unique_ptr<HeroSkillInfoDataFile> m_skillInfos;
    std::unique_ptr<HeroSkillDetail> m_skillDetails;
    std::vector<framework::LanguageFreeText> m_txtSkillDescs;

    static inline int32_t s_enoughSkillBooks = 0;
    static inline int32_t s_unEquippedSkills = 0;
    static inline std::array<int32_t, NumberOfTiers> s_enoughWithTiers{};
    static inline std::array<int32_t, NumberOfTiers> s_unEquippedWithTiers{};
};

}  // namespace game
