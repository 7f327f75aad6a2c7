/*
 * Keeps the skills in one map by packed key and shares the same objects with per-hero lists, so a
 * level changed through either is seen in both. Get adds a new skill to both places, while loading
 * fills just the map and leaves the lists empty until Analyze runs. Slot sets live in a separate
 * map by hero index and are made on first request. Transfer writes and reads the skills first,
 * then the slot sets.
 */
#include "game/skills/hero_skill_status.h"

#include "game/units/hero_base.h"
#include "game/units/hero_types.h"

namespace game {

void HeroSkillStatus::Initialize() {
    m_skills.clear();
    m_skilEquipment.clear();
    m_skillsForHeros.clear();
}

// Indexes stay distinct as long as the tier is below NumberOfHeroTiers; a larger one would run
// into the next type's range.
int32_t HeroSkillStatus::HeroIndexOf(int32_t heroType, int32_t heroTier) {
    if (heroType == CaptainTypeValue || heroTier == CaptainTypeValue) {
        return CaptainDataIndex;
    }
    return heroType * NumberOfHeroTiers + heroTier;
}

HeroSkill& HeroSkillStatus::Get(SkillBookIndex index) {
    // Done before the lookup so that all spellings of a captain key meet in one entry: hero type
    // 100 with tier 3 becomes 100 and 100.
    if (index.HeroType() == CaptainTypeValue || index.HeroTier() == CaptainTypeValue) {
        index.SetHeroType(CaptainTypeValue);
        index.SetHeroTier(CaptainTypeValue);
    }
    auto found = m_skills.find(index.Index);
    if (found == m_skills.end()) {
        found = m_skills.emplace(index.Index, std::make_shared<HeroSkill>(index)).first;
        // Reached just when the key is new, so repeated calls do not list a skill twice.
        GetSkillForHero(index.HeroType(), index.HeroTier()).push_back(found->second);
    }
    return *found->second;
}

HeroSkill& HeroSkillStatus::Get(int32_t heroType, int32_t heroTier, int32_t skillType, int32_t skillTier) {
    return Get(SkillBookIndex(heroType, heroTier, skillType, skillTier));
}

std::vector<std::shared_ptr<HeroSkill>>& HeroSkillStatus::GetSkillForHero(const HeroBase& hero) {
    return GetSkillForHero(hero.Type(), hero.Tier());
}

std::vector<std::shared_ptr<HeroSkill>>& HeroSkillStatus::GetSkillForHero(int32_t heroType,
                                                                          int32_t heroTier) {
    return m_skillsForHeros[HeroIndexOf(heroType, heroTier)];
}

void HeroSkillStatus::IterateSkills(const std::function<void(HeroSkill&)>& handler) {
    for (auto& [index, skill] : m_skills) {
        handler(*skill);
    }
}

// Appends without clearing, so the lists must be empty beforehand; a second run in a row would
// list each skill twice.
void HeroSkillStatus::Analyze() {
    for (auto& [index, skill] : m_skills) {
        GetSkillForHero(skill->HeroType(), skill->HeroTier()).push_back(skill);
    }
}

HeroSkillEquipStatus& HeroSkillStatus::GetEquipStatus(const HeroBase& hero) {
    return GetEquipStatus(hero.HeroIndex());
}

HeroSkillEquipStatus& HeroSkillStatus::GetEquipStatus(int32_t heroIndex) {
    return m_skilEquipment.try_emplace(heroIndex, heroIndex).first->second;
}

HeroSkill* HeroSkillStatus::GetEquippedSkill(const HeroBase& hero, HeroSkillContents content) {
    return GetEquipStatus(hero).Get(content);
}

template <typename Io>
void HeroSkillStatus::Transfer(Io& io, int32_t /*version*/) {
    const int32_t skills = io.Count(static_cast<int32_t>(m_skills.size()), 12, "Skill");
    if constexpr (Io::Loading) {
        // Loading replaces what was held. The lists go too, as they would otherwise keep the old
        // skill objects.
        m_skills.clear();
        m_skillsForHeros.clear();
        for (int32_t i = 0; i < skills; ++i) {
            int32_t index = 0;
            io.Int(index);
            auto skill = std::make_shared<HeroSkill>(SkillBookIndex(index));
            io.I32(skill->BookAmount);
            io.I32(skill->SkillLevel);
            // If a key occurs twice in the record, the later entry wins; the same holds for the
            // slot sets below.
            m_skills.insert_or_assign(index, std::move(skill));
        }
    } else {
        for (const auto& [index, skill] : m_skills) {
            io.Int(index);
            io.I32(skill->BookAmount);
            io.I32(skill->SkillLevel);
        }
    }
    const int32_t sets = io.Count(static_cast<int32_t>(m_skilEquipment.size()), 20, "Skill slot set");
    if constexpr (Io::Loading) {
        m_skilEquipment.clear();
        for (int32_t i = 0; i < sets; ++i) {
            int32_t heroIndex = 0;
            io.Int(heroIndex);
            HeroSkillEquipStatus slots(heroIndex);
            for (int32_t& slot : slots.EquipStatus) {
                io.Int(slot);
            }
            m_skilEquipment.insert_or_assign(heroIndex, slots);
        }
    } else {
        for (const auto& [heroIndex, slots] : m_skilEquipment) {
            io.Int(heroIndex);
            for (int32_t slot : slots.EquipStatus) {
                io.Int(slot);
            }
        }
    }
}

// The template's body is in this source file, so the reader and writer versions are instantiated
// here for other sources to link to.
template void HeroSkillStatus::Transfer(record_io::Reader&, int32_t);
template void HeroSkillStatus::Transfer(record_io::Writer&, int32_t);

}  // namespace game
