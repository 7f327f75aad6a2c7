#pragma once

#include <optional>
#include <vector>

#include "game/balance/balance_types.h"
#include "game/balance/balance_values.h"

namespace game {

// Hero skill constants.
class CommonHeader_HeroSkill {
public:
    CommonHeader_HeroSkill();

    // HeroSkillTier weights of a dropped or drawn skill book.
    balance::Weights BookTierDropRate{60, 27, 9, 3, 1};
    // HP change of passive type 0, ATT change of passive type 1.
    const framework::SecValueRatio Skill0ConstValue = balance::Ratio(-15, 100);
    const framework::SecValueRatio Skill1ConstValue = balance::Ratio(-15, 100);
    // Cool times of the active types 6..11.
    const balance::Ints ActiveSkillCoolTimes = balance::IntArray({30, 30, 5, 10, 15, 30});
    // Values of the active types 6..11 by HeroSkillTier; the power attack (8) has no row.
    const std::vector<std::optional<balance::Ints>> ActiveSkillConstValues;
    // The skill types the captain may use, one bit per type 0..11.
    const framework::SecValueInt32 CaptainAvailableSkill = balance::Int(4095);

    HeroSkillTier ChooseTier();
    // The cool time of an active type; none for other types.
    const framework::SecValueInt32* ActiveSkillCoolTime(HeroSkillType type) const;
    // The value of an active type at a tier; 0 for the power attack and for other types.
    int32_t ActiveSkillConstValue(HeroSkillType type, HeroSkillTier tier) const;
};

}  // namespace game
