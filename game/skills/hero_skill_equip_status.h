#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "framework/save/memory_stream.h"
#include "game/units/hero_skill_contents.h"

namespace game {

class HeroBase;
class HeroSkill;

// One hero's skill slots, one per battle content (dungeon, world, raid, tower), each the packed
// key of the equipped skill or -1 for an empty slot.
class HeroSkillEquipStatus {
public:
    static constexpr int32_t NumberOfContents = 4;

    explicit HeroSkillEquipStatus(int32_t heroIndex = 0) : m_heroUUID(heroIndex) { EquipStatus.fill(-1); }

    int32_t HeroIndex() const { return m_heroUUID; }
    // The hero of these slots, made on first use; none when the tables or stores lack it.
    HeroBase* TargetHero();

    // The equipped skill of a content (made at level 0 when its key is not owned); none for an
    // empty slot or a content outside 0..3.
    HeroSkill* Get(HeroSkillContents content) const;
    // Equips a skill of this slot set's hero, keeping the unequipped-slot notices right.
    void Set(HeroSkillContents content, const HeroSkill& skill);

    // The hero index and the four slots.
    void Save(framework::MemoryStream& stream) const;
    // The four slots (the record reads the hero index first).
    void Load(framework::MemoryStream& stream);

    std::array<int32_t, NumberOfContents> EquipStatus;
    int32_t m_heroUUID;

private:
    std::shared_ptr<HeroBase> m_hero;
};

}  // namespace game
