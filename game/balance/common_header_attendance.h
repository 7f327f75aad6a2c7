/*
 * Holds two reward tracks, normal and premium, each as a list of kinds and a list of amounts that
 * are read at the same position.
 */
#pragma once

#include <vector>

#include "game/balance/balance_types.h"
#include "game/balance/balance_values.h"

namespace game {

// The 15 days of attendance rewards; the buff kinds are in seconds.
class CommonHeader_Attendance {
public:
    using R = AttendanceRewardType;

    // Day 3 is position 2: AutoTouch with amount 1200, which is 20 minutes. A change to the number
    // of days must be made in both lists.
    const std::vector<AttendanceRewardType> NormalRewardTypes{
        R::Gem, R::Soul, R::AutoTouch, R::TouchGold, R::Gem, R::Soul, R::AutoTouch, R::TouchGold,
        R::Gem, R::Soul, R::AutoTouch, R::TouchGold, R::Gem, R::Soul, R::Gem};
    const balance::Ints NormalRewardAmounts =
        balance::IntArray({20, 20, 1200, 1200, 30, 30, 1800, 1800, 40, 40, 2400, 2400, 50, 50, 100});
    const std::vector<AttendanceRewardType> PremiumRewardTypes{R::Gem,  R::Soul, R::Gem,  R::Soul, R::Gem,
                                                               R::Soul, R::Gem,  R::Soul, R::Gem,  R::Soul,
                                                               R::Gem,  R::Soul, R::Gem,  R::Soul, R::Gem};
    // Has no buff kinds, so no amount here is a time; the last day gives 500 gems.
    const balance::Ints PremiumRewardAmounts =
        balance::IntArray({20, 20, 25, 25, 30, 30, 35, 35, 40, 40, 45, 45, 50, 50, 500});
};

}  // namespace game
