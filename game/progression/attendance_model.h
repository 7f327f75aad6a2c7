#pragma once
// Attendance: a row of 15 daily rewards, one more day opened per calendar day (device-local
// date of the server clock) on which the player takes the row, and a premium row of 15 richer
// rewards that the premium-attendance purchase unlocks and that can be taken up to the last
// opened normal day. Missed days are not made up; once both rows are complete the next day
// starts them over. The state is AttendanceStatus's.

#include <cstdint>
#include <optional>

#include "game/balance/balance_types.h"
#include "game/core/zr_resource.h"

namespace game {

class AttendanceModel {
public:
    static constexpr int32_t MaxReward = 15;

    // NumberOfTypes outside days 0..14.
    static AttendanceRewardType RewardType(bool isNormal, int32_t idx);
    // 0 outside days 0..14.
    static int32_t RewardAmount(bool isNormal, int32_t idx);
    // Gems or soul stones; none for the buff days.
    static std::optional<ZrResource> GetReward(bool isNormal, int32_t idx);

    static bool CanTakeReward(bool isNormal, int32_t idx);
    static bool CanTakeReward(bool isNormal);
    static bool TakeReward(bool isNormal, int32_t idx);
    // Takes every day of the row that can be taken now.
    static void TakeReward(bool isNormal);
    // Clears both rows once the cycle is complete.
    static void TestAndResetStatus();

    // The device-local date (yyyymmdd) of the last normal take; 0 when never taken.
    static int32_t LastTakenYMD();
    // Today's device-local date of the server clock; 0 without the clock.
    static int32_t CurrentTimeYMD();
    // Whether a new day has begun since the last normal take (clearing a complete cycle first).
    static bool IsNewDay();
    // The last normal day open for taking.
    static int32_t LastOpenedRewards();
    static bool PremiumPurchased();
    static void SetPremiumPurchased(int32_t value);
    static bool GetRewardStatus(bool isNormal, int32_t idx);
    static void SetRewardStatus(bool isNormal, int32_t idx, bool value);
};

}  // namespace game
