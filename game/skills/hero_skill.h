#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/save/memory_stream.h"
#include "framework/values/sec_value_int32.h"
#include "framework/values/sec_value_ratio.h"
#include "game/skills/skill_book_index.h"

namespace game {

// Declared here so the saved record does not pull in the balance enumerations.
enum class HeroSkillType : int32_t;
enum class HeroSkillTier : int32_t;

// One owned skill: the books held for it and its level (a skill counts as learnt from level 1).
class HeroSkill {
public:
    explicit HeroSkill(SkillBookIndex index) : m_index(index) {}
    HeroSkill(int32_t heroType, int32_t heroTier, int32_t skillType, int32_t skillTier)
        : m_index(heroType, heroTier, skillType, skillTier) {}
    // Reads the packed key, the books and the level.
    explicit HeroSkill(framework::MemoryStream& stream);

    int32_t HeroType() const { return m_index.HeroType(); }
    int32_t HeroTier() const { return m_index.HeroTier(); }
    int32_t SkillType() const { return m_index.SkillType(); }
    int32_t SkillTier() const { return m_index.SkillTier(); }
    HeroSkillType Type() const { return static_cast<HeroSkillType>(SkillType()); }
    HeroSkillTier Tier() const { return static_cast<HeroSkillTier>(SkillTier()); }
    SkillBookIndex Index() const { return m_index; }

    // The cool time of the skill's type in seconds; none for a passive skill.
    const framework::SecValueInt32* CoolTime() const;
    // The effect at the current level (level 0 shows the effect of level 1); recomputed only when
    // the level has changed since it was last asked. Zero when the level is beyond the table.
    const framework::SecValueRatio& MainEffect();
    std::string GetSkillDesc();
    // The packed key, the books and the level.
    void Save(framework::MemoryStream& stream) const;
    bool IsSameSkill(const HeroSkill& other) const { return m_index == other.m_index; }

    SkillBookIndex m_index;
    framework::SecValueInt32 BookAmount;
    framework::SecValueInt32 SkillLevel;

private:
    std::optional<framework::SecValueRatio> m_mainEffect;
    int32_t m_befSkillLevel = -1;
};

}  // namespace game
