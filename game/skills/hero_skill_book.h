#pragma once

#include <cstdint>
#include <memory>

#include "framework/values/sec_value_int32.h"
#include "game/skills/skill_book_index.h"

namespace game {

class HeroBase;
class HeroSkill;

// An amount of books for one skill (not saved): earned into, or spent from, the owned skill.
class HeroSkillBook {
public:
    HeroSkillBook(SkillBookIndex index, int32_t amount) : m_index(index), BookAmount(amount) {}
    HeroSkillBook(int32_t heroType, int32_t heroTier, int32_t skillType, int32_t skillTier, int32_t amount)
        : m_index(heroType, heroTier, skillType, skillTier), BookAmount(amount) {}
    HeroSkillBook(const HeroBase& hero, int32_t skillType, int32_t skillTier, int32_t amount);

    int32_t HeroType() const { return m_index.HeroType(); }
    int32_t HeroTier() const { return m_index.HeroTier(); }
    int32_t SkillType() const { return m_index.SkillType(); }
    int32_t SkillTier() const { return m_index.SkillTier(); }
    SkillBookIndex Index() const { return m_index; }
    int32_t Amount() const { return BookAmount.Value(); }

    // A new hero object of the books' hero; none when the tables or stores lack it.
    std::shared_ptr<HeroBase> Hero() const;
    // The books held by the owned skill (made at level 0 when not owned yet). Looked up on each
    // call, so a reloaded record is never read through a stale skill.
    framework::SecValueInt32& TargetAmount();
    HeroSkill& GetTargetSkill() const;
    // Adds the amount to the owned skill, keeping the notice counters right.
    void Earn();
    bool IsEnoughtForConsume();
    // Spends the amount from the owned skill when it holds enough; otherwise changes nothing.
    void Consume();

    SkillBookIndex m_index;
    framework::SecValueInt32 BookAmount;
};

}  // namespace game
