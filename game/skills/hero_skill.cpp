/*
 * Holds one hero skill's saved state, its book index, book amount and level, and answers for its
 * effect, description and cooldown from the balance data. The stream constructor and Save must
 * handle the three values in the same order, or saved skills load wrongly.
 */
#include "game/skills/hero_skill.h"

#include "game/balance/balance_types.h"

#include <array>

#include "framework/save/status.h"
#include "game/balance/common_header.h"
#include "game/skills/hero_skill_model.h"

namespace game {

HeroSkill::HeroSkill(framework::MemoryStream& stream) {
    std::array<uint8_t, 16> buffer{};
    m_index = SkillBookIndex(framework::Status::LoadInt(stream, buffer));
    BookAmount.SetValue(framework::Status::LoadInt(stream, buffer));
    SkillLevel.SetValue(framework::Status::LoadInt(stream, buffer));
}

const framework::SecValueInt32* HeroSkill::CoolTime() const {
    return CommonHeader::HeroSkill().ActiveSkillCoolTime(Type());
}

// The effect is looked up again only when the level differs from the cached one. A skill without
// an effect gets the identity ratio. The returned reference points at the cache, so its value
// changes when a later call sees a new level.
const framework::SecValueRatio& HeroSkill::MainEffect() {
    const int32_t level = SkillLevel.Value();
    if (!m_mainEffect || m_befSkillLevel != level) {
        m_mainEffect = HeroSkillModel::SkillEffect(*this).value_or(framework::SecValueRatio::Identity());
        m_befSkillLevel = level;
    }
    return *m_mainEffect;
}

std::string HeroSkill::GetSkillDesc() {
    return HeroSkillModel::SkillDesc(*this);
}

void HeroSkill::Save(framework::MemoryStream& stream) const {
    framework::Status::Save(stream, m_index.Index);
    framework::Status::Save(stream, BookAmount);
    framework::Status::Save(stream, SkillLevel);
}

}  // namespace game
