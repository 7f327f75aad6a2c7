#pragma once

#include <optional>

#include "game/balance/balance_types.h"
#include "game/balance/balance_values.h"

namespace game {

// Daily mission constants. Conditions are indexed by DailyMissionType (play time in minutes),
// rewards by DailyMissionRewardType (gems and soul stones as amounts, the two buffs as seconds).
class CommonHeader_DailyMission {
public:
    const ZrResource ClearReward = balance::Resource(ZrResourceTypes::Gem, 20);
    const balance::Ints DailyMissionEasyCondition = balance::IntArray({10, 10, 1000, 1, 5, 3});
    const balance::Ints DailyMissionHardCondition = balance::IntArray({50, 60, 5000, 3, 30, 10});
    const balance::Ints DailyMissionEasyRewardAmount = balance::IntArray({2, 300, 2, 300});
    const balance::Ints DailyMissionHardRewardAmount = balance::IntArray({5, 900, 5, 900});

    const balance::Ints& GetConditionArray(bool isEasy) const;
    const balance::Ints& GetRewardArray(bool isEasy) const;
    // Gems or soul stones of the row; none for the buff rewards.
    std::optional<ZrResource> ResourceReward(DailyMissionRewardType type, bool isEasy) const;
    // Seconds of the touch-gold or auto-touch buff; 0 for the resource rewards.
    int32_t BuffTime(DailyMissionRewardType type, bool isEasy) const;
};

}  // namespace game
