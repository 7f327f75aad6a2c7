#pragma once
// The saved skills: every owned skill (books held and level) keyed by its packed skill key, and
// the skill slots of each hero per battle content.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "game/core/saved_record.h"
#include "game/skills/hero_skill.h"
#include "game/skills/hero_skill_equip_status.h"
#include "game/skills/skill_book_index.h"

namespace game {

class HeroBase;

class HeroSkillStatus : public SavedRecord<HeroSkillStatus> {
public:
    static constexpr uint32_t Signature = 0xE1C0DEAEu;
    static constexpr int32_t CurrentVersion = 0;

    // The hero index the skills of a hero type and tier belong to (1000 when either is 100).
    static int32_t HeroIndexOf(int32_t heroType, int32_t heroTier);

    void Initialize() override;

    // The owned skill of a key, made at level 0 (and added to its hero's list) when not owned
    // yet. A key with either hero part 100 is the captain's: both parts become 100.
    HeroSkill& Get(SkillBookIndex index);
    HeroSkill& Get(int32_t heroType, int32_t heroTier, int32_t skillType, int32_t skillTier);
    // The owned skills of a hero; an empty list is made on first use.
    std::vector<std::shared_ptr<HeroSkill>>& GetSkillForHero(const HeroBase& hero);
    std::vector<std::shared_ptr<HeroSkill>>& GetSkillForHero(int32_t heroType, int32_t heroTier);
    // Every owned skill in key order.
    void IterateSkills(const std::function<void(HeroSkill&)>& handler);
    // Builds the per-hero lists from the owned skills.
    void Analyze();

    // The slots of a hero, or of a hero index, made empty when it has none yet.
    HeroSkillEquipStatus& GetEquipStatus(const HeroBase& hero);
    HeroSkillEquipStatus& GetEquipStatus(int32_t heroIndex);
    // The skill a hero has equipped for a battle content; none for an empty slot.
    HeroSkill* GetEquippedSkill(const HeroBase& hero, HeroSkillContents content);

    template <typename Io>
    void Transfer(Io& io, int32_t version);

    std::map<int32_t, std::shared_ptr<HeroSkill>> m_skills;
    std::map<int32_t, HeroSkillEquipStatus> m_skilEquipment;
    // Rebuilt from m_skills by the skill model; not saved.
    std::map<int32_t, std::vector<std::shared_ptr<HeroSkill>>> m_skillsForHeros;
};

}  // namespace game
