/*
 * Starts the attendance record over, with no day taken, no last take and no premium purchase.
 */
#include "game/progression/attendance_status.h"

namespace game {

void AttendanceStatus::Reset() {
    LastTakenTime = framework::SecValueInt64(0);
    PurchaseStatus = framework::SecValueInt32(0);
    NormalRewardTaken = framework::SecValueInt32(0);
    PremiumRewardTaken = framework::SecValueInt32(0);
}

}  // namespace game
