/*
 * Selects the easy or hard daily mission tables and reads one reward entry as either a resource or
 * a buff duration. ResourceReward and BuffTime divide the reward types between them, so for a
 * given type at most one of the two has something to grant.
 */
#include "game/balance/common_header_daily_mission.h"

namespace game {

const balance::Ints& CommonHeader_DailyMission::GetConditionArray(bool isEasy) const {
    return isEasy ? DailyMissionEasyCondition : DailyMissionHardCondition;
}

const balance::Ints& CommonHeader_DailyMission::GetRewardArray(bool isEasy) const {
    return isEasy ? DailyMissionEasyRewardAmount : DailyMissionHardRewardAmount;
}

std::optional<ZrResource> CommonHeader_DailyMission::ResourceReward(DailyMissionRewardType type,
                                                                    bool isEasy) const {
    // Read before the type is checked, so even a buff type must index inside the table.
    const int32_t amount = GetRewardArray(isEasy)[static_cast<size_t>(Index(type))].Value();
    switch (type) {
        case DailyMissionRewardType::Gem:
            return ZrResource(ZrResourceTypes::Gem, amount);
        case DailyMissionRewardType::Soul:
            return ZrResource(ZrResourceTypes::SoulStone, amount);
        default:
            return std::nullopt;
    }
}

int32_t CommonHeader_DailyMission::BuffTime(DailyMissionRewardType type, bool isEasy) const {
    // Keeps a gem or soul amount from being returned as seconds.
    if (type != DailyMissionRewardType::TouchGold && type != DailyMissionRewardType::AutoTouch) {
        return 0;
    }
    return GetRewardArray(isEasy)[static_cast<size_t>(Index(type))].Value();
}

}  // namespace game
