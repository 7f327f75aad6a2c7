/*
 * Decides which attendance days can be taken, pays them and keeps the taken flags in the saved
 * AttendanceStatus. A take passes through CanTakeReward, which finds the last open day from the
 * highest normal flag and the date, then grants a resource or buff time and sets the day's flag.
 * The row-wide take also stamps the server second, which closes the normal row until the date
 * changes. Asking can change the record too: the new-day test clears a finished cycle.
 */
#include "game/progression/attendance_model.h"

#include <chrono>

#include "framework/time/network_time.h"
#include "framework/time/session_clock.h"
#include "game/balance/common_header.h"
#include "game/progression/attendance_status.h"
#include "game/progression/buff_model.h"

namespace game {
namespace {

// Bits above 29 are never read or written.
constexpr int32_t kHighestBit = 29;

// Guards the balance arrays: the callers cast the index to size_t, where -1 would become a huge
// offset.
bool IsDay(int32_t idx) {
    return idx >= 0 && idx < AttendanceModel::MaxReward;
}

framework::SecValueInt32& Bits(bool isNormal) {
    AttendanceStatus& status = AttendanceStatus::Instance();
    return isNormal ? status.NormalRewardTaken : status.PremiumRewardTaken;
}

// Packs a date so that plain integer order is calendar order: 7 March 2024 gives 2024 * 10000 + 3
// * 100 + 7 = 20240307.
int32_t DayNumber(std::chrono::local_seconds time) {
    const std::chrono::year_month_day date{std::chrono::floor<std::chrono::days>(time)};
    return static_cast<int32_t>(date.year()) * 10000 +
           static_cast<int32_t>(static_cast<unsigned>(date.month())) * 100 +
           static_cast<int32_t>(static_cast<unsigned>(date.day()));
}

}  // namespace

AttendanceRewardType AttendanceModel::RewardType(bool isNormal, int32_t idx) {
    if (!IsDay(idx)) {
        return AttendanceRewardType::NumberOfTypes;
    }
    const CommonHeader_Attendance& header = CommonHeader::Attendance();
    return (isNormal ? header.NormalRewardTypes : header.PremiumRewardTypes)[static_cast<size_t>(idx)];
}

int32_t AttendanceModel::RewardAmount(bool isNormal, int32_t idx) {
    if (!IsDay(idx)) {
        return 0;
    }
    const CommonHeader_Attendance& header = CommonHeader::Attendance();
    return (isNormal ? header.NormalRewardAmounts : header.PremiumRewardAmounts)[static_cast<size_t>(idx)]
        .Value();
}

std::optional<ZrResource> AttendanceModel::GetReward(bool isNormal, int32_t idx) {
    switch (RewardType(isNormal, idx)) {
        case AttendanceRewardType::Gem:
            return ZrResource(ZrResourceTypes::Gem, RewardAmount(isNormal, idx));
        case AttendanceRewardType::Soul:
            return ZrResource(ZrResourceTypes::SoulStone, RewardAmount(isNormal, idx));
        default:
            return std::nullopt;
    }
}

int32_t AttendanceModel::LastTakenYMD() {
    const int64_t last = AttendanceStatus::Instance().LastTakenTime.Value();
    return last <= 0 ? 0 : DayNumber(framework::LocalDateTimeOf(last));
}

int32_t AttendanceModel::CurrentTimeYMD() {
    const framework::SessionClock* clock = framework::SessionClock::Current();
    return clock != nullptr ? clock->TodayNumber().value_or(0) : 0;
}

// A player who never took anything has 0 here, below a real date, so a known clock makes the day
// new. Without a clock today is 0 and the answer is false, as it is when the clock stands before
// the last take.
bool AttendanceModel::IsNewDay() {
    if (LastTakenYMD() < CurrentTimeYMD()) {
        TestAndResetStatus();
        return true;
    }
    return false;
}

// Looks only at the last day's flag of a row. The premium row holds the cycle back only if it was
// bought; otherwise the normal row alone ends it.
void AttendanceModel::TestAndResetStatus() {
    const int32_t last = MaxReward - 1;
    if (!GetRewardStatus(true, last) || (PremiumPurchased() && !GetRewardStatus(false, last))) {
        return;
    }
    for (int32_t idx = 0; idx < MaxReward; ++idx) {
        SetRewardStatus(true, idx, false);
        SetRewardStatus(false, idx, false);
    }
}

// With days 0 to 2 taken the highest flag is 2: on the same date the result is 2, on a new date 3.
// An empty row gives -1 or 0.
int32_t AttendanceModel::LastOpenedRewards() {
    int32_t highest = -1;
    for (int32_t idx = kHighestBit; idx >= 0; --idx) {
        if (GetRewardStatus(true, idx)) {
            highest = idx;
            break;
        }
    }
    return IsNewDay() ? highest + 1 : highest;
}

// Can clear both rows on the way, since LastOpenedRewards runs IsNewDay; the premium test comes
// first and returns before that.
bool AttendanceModel::CanTakeReward(bool isNormal, int32_t idx) {
    if (!isNormal && !PremiumPurchased()) {
        return false;
    }
    if (LastOpenedRewards() < idx) {
        return false;
    }
    return !GetRewardStatus(isNormal, idx);
}

bool AttendanceModel::CanTakeReward(bool isNormal) {
    for (int32_t idx = 0; idx < MaxReward; ++idx) {
        if (CanTakeReward(isNormal, idx)) {
            return true;
        }
    }
    return false;
}

bool AttendanceModel::TakeReward(bool isNormal, int32_t idx) {
    if (!CanTakeReward(isNormal, idx)) {
        return false;
    }
    if (std::optional<ZrResource> reward = GetReward(isNormal, idx)) {
        reward->Earn();
    } else {
        // For the buff kinds the table amount is a time in seconds.
        const auto seconds = static_cast<float>(RewardAmount(isNormal, idx));
        switch (RewardType(isNormal, idx)) {
            case AttendanceRewardType::AutoTouch:
                BuffModel::AddTime(BuffTypes::AutoTouch, seconds);
                break;
            case AttendanceRewardType::TouchGold:
                BuffModel::AddTime(BuffTypes::TouchGold, seconds);
                break;
            default:
                break;
        }
    }
    SetRewardStatus(isNormal, idx, true);
    return true;
}

void AttendanceModel::TakeReward(bool isNormal) {
    for (int32_t idx = 0; idx < MaxReward; ++idx) {
        // A normal take moves the stamp to today, so the next index finds no new day and fails.
        // Premium takes leave the stamp alone and go on through the open days.
        if (!TakeReward(isNormal, idx) || !isNormal) {
            continue;
        }
        // The day's take ends the new day: later days wait for the next one.
        const framework::SessionClock* clock = framework::SessionClock::Current();
        if (std::optional<int64_t> now = clock != nullptr ? clock->CurrentSecond() : std::nullopt) {
            AttendanceStatus::Instance().LastTakenTime.SetValue(*now);
        }
    }
}

bool AttendanceModel::PremiumPurchased() {
    return AttendanceStatus::Instance().PremiumPurchased();
}

void AttendanceModel::SetPremiumPurchased(int32_t value) {
    AttendanceStatus::Instance().SetPremiumPurchased(value);
}

// A shift by at most 29 stays clear of the sign bit; an index outside reads as not taken.
bool AttendanceModel::GetRewardStatus(bool isNormal, int32_t idx) {
    if (idx < 0 || idx > kHighestBit) {
        return false;
    }
    return (Bits(isNormal).Value() & (1 << idx)) != 0;
}

void AttendanceModel::SetRewardStatus(bool isNormal, int32_t idx, bool value) {
    if (idx < 0 || idx > kHighestBit) {
        return;
    }
    framework::SecValueInt32& bits = Bits(isNormal);
    bits.SetValue(value ? (bits.Value() | (1 << idx)) : (bits.Value() & ~(1 << idx)));
}

}  // namespace game
