/*
 * Keeps the packed skill keys a hero has equipped, one slot per battle content, and resolves a key
 * to the owned skill through HeroSkillStatus on each Get. Set writes a slot inside a
 * HeroSkillModel callback so the unequipped counters follow the change. Save writes the hero index
 * before the slots, while Load starts at the slots.
 */
#include "game/skills/hero_skill_equip_status.h"

#include "framework/save/status.h"
#include "game/skills/hero_skill_model.h"
#include "game/skills/hero_skill_status.h"
#include "game/units/hero_base.h"
#include "game/units/hero_types.h"

namespace game {

HeroBase* HeroSkillEquipStatus::TargetHero() {
    if (!m_hero) {
        if (m_heroUUID == CaptainDataIndex) {
            m_hero = HeroBase::Make(CaptainTypeValue, CaptainTypeValue);
        } else if (m_heroUUID >= 0 && m_heroUUID < NumberOfHeros) {
            // The index packs type * NumberOfHeroTiers + tier. If there were 5 tiers, index 13
            // would split into type 2 and tier 3.
            m_hero = HeroBase::Make(m_heroUUID / NumberOfHeroTiers, m_heroUUID % NumberOfHeroTiers);
        }
    }
    return m_hero.get();
}

HeroSkill* HeroSkillEquipStatus::Get(HeroSkillContents content) const {
    const int32_t c = static_cast<int32_t>(content);
    if (c < 0 || c >= NumberOfContents || EquipStatus[static_cast<size_t>(c)] == -1) {
        return nullptr;
    }
    return &HeroSkillStatus::Instance().Get(SkillBookIndex(EquipStatus[static_cast<size_t>(c)]));
}

void HeroSkillEquipStatus::Set(HeroSkillContents content, const HeroSkill& skill) {
    const int32_t c = static_cast<int32_t>(content);
    if (c < 0 || c >= NumberOfContents) {
        return;
    }
    std::shared_ptr<HeroBase> hero = HeroBase::Make(skill.HeroType(), skill.HeroTier());
    const int32_t key = skill.Index().Index;
    // The slot is written only when the model runs the callback, so if no hero could be made the
    // old key stays.
    HeroSkillModel::AnalyzeHeroSkillEquipped(hero.get(), content,
                                             [this, c, key] { EquipStatus[static_cast<size_t>(c)] = key; });
}

void HeroSkillEquipStatus::Save(framework::MemoryStream& stream) const {
    framework::Status::Save(stream, m_heroUUID);
    for (int32_t slot : EquipStatus) {
        framework::Status::Save(stream, slot);
    }
}

void HeroSkillEquipStatus::Load(framework::MemoryStream& stream) {
    std::array<uint8_t, 16> buffer{};
    for (int32_t& slot : EquipStatus) {
        slot = framework::Status::LoadInt(stream, buffer);
    }
}

}  // namespace game
