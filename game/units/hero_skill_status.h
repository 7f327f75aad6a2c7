#pragma once
// The saved skills: every owned skill (books held and level) keyed by its packed skill key, and
// the skill slots of each hero per battle content.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "framework/values/sec_value_int32.h"
#include "game/core/saved_record.h"

namespace game {

// The packed key of a skill and of its books: hero type, hero tier, skill type and skill tier in
// bytes 0 to 3 (the captain's skills carry hero type and tier 100).
class SkillBookIndex {
public:
    explicit SkillBookIndex(int32_t index = 0) : Index(index) {}
    SkillBookIndex(int32_t heroType, int32_t heroTier, int32_t skillType, int32_t skillTier)
        : Index(static_cast<int32_t>((static_cast<uint32_t>(heroType) & 0xFF) |
                                     (static_cast<uint32_t>(heroTier) & 0xFF) << 8 |
                                     (static_cast<uint32_t>(skillType) & 0xFF) << 16 |
                                     (static_cast<uint32_t>(skillTier) & 0xFF) << 24)) {}

    int32_t HeroType() const { return Byte(0); }
    int32_t HeroTier() const { return Byte(1); }
    int32_t SkillType() const { return Byte(2); }
    int32_t SkillTier() const { return Byte(3); }

    int32_t Index;

private:
    int32_t Byte(int32_t n) const {
        return static_cast<int32_t>(static_cast<uint32_t>(Index) >> (8 * n) & 0xFF);
    }
};

// One owned skill.
class HeroSkill {
public:
    explicit HeroSkill(SkillBookIndex index) : m_index(index) {}

    SkillBookIndex Index() const { return m_index; }

    SkillBookIndex m_index;
    framework::SecValueInt32 BookAmount;
    framework::SecValueInt32 SkillLevel;
};

// One hero's skill slots, one per battle content (dungeon, world, raid, tower).
class HeroSkillEquipStatus {
public:
    static constexpr int32_t NumberOfContents = 4;

    explicit HeroSkillEquipStatus(int32_t heroIndex = 0) : m_heroUUID(heroIndex) { EquipStatus.fill(-1); }

    int32_t HeroIndex() const { return m_heroUUID; }

    std::array<int32_t, NumberOfContents> EquipStatus;
    int32_t m_heroUUID;
};

class HeroSkillStatus : public SavedRecord<HeroSkillStatus> {
public:
    static constexpr uint32_t Signature = 0xE1C0DEAEu;
    static constexpr int32_t CurrentVersion = 0;

    void Initialize() override;

    // The owned skill of a key, made at level 0 when not owned yet.
    HeroSkill& Get(SkillBookIndex index);
    // The slots of a hero index, made empty when it has none yet.
    HeroSkillEquipStatus& GetEquipment(int32_t heroIndex);

    template <typename Io>
    void Transfer(Io& io, int32_t version);

    std::map<int32_t, std::shared_ptr<HeroSkill>> m_skills;
    std::map<int32_t, HeroSkillEquipStatus> m_skilEquipment;
    // Rebuilt from m_skills by the skill model; not saved.
    std::map<int32_t, std::vector<std::shared_ptr<HeroSkill>>> m_skillsForHeros;
};

}  // namespace game
