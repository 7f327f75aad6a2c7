/*
 * Counts daily mission progress, works out how many rewards wait and starts the missions over at
 * the refresh hour. Progress, flags, drawn reward kinds and time stamps are kept in CommonStatus,
 * while the number of waiting rewards and the last play minute belong to the run. Increase and
 * Init run a recount that also sets the main menu notice. A routine that Init starts on the
 * director keeps the notice and the turnover up to date, and ResetRun stops it.
 */
#include "game/progression/daily_mission_model.h"

#include "engine/core/random.h"
#include "engine/routines/waits.h"
#include "engine/scene/behaviour.h"
#include "framework/singleton/director_base.h"
#include "framework/time/session_clock.h"
#include "game/balance/common_header.h"
#include "game/core/common_status.h"
#include "game/ports/main_menu_port.h"
#include "game/progression/buff_model.h"

namespace game {
namespace {

constexpr int64_t kHour = 3600;
constexpr int64_t kDay = 24 * kHour;
constexpr int32_t kRewardKinds = 4;
// Within the last hour before the turnover the notice routine looks twice a second.
constexpr int32_t kCloseToTurnover = 3600;
constexpr float kSlowWait = 60.0f;
constexpr float kFastWait = 0.5f;

// The notice routine and the director it runs on.
struct Notification {
    engine::Ref<engine::Behaviour> host;
    engine::RoutineHandle routine;
};
Notification g_notification;

bool IsCounted(DailyMissionType type) {
    const auto value = static_cast<int32_t>(type);
    return value >= 0 && value < DailyMissionModel::NumberOfTypes;
}

size_t Index(DailyMissionType type) {
    return static_cast<size_t>(type);
}

const framework::SessionClock* Clock() {
    return framework::SessionClock::Current();
}

std::optional<int64_t> ServerSecond() {
    const framework::SessionClock* clock = Clock();
    return clock != nullptr ? clock->CurrentSecond() : std::nullopt;
}

// Rounds down, where C++ division rounds toward zero: FloorDiv(-1, 86400) is -1 and not 0, so a
// time before second 0 still falls into the right day.
int64_t FloorDiv(int64_t a, int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

}  // namespace

void DailyMissionModel::Increase(DailyMissionType type) {
    if (!IsCounted(type)) {
        return;
    }
    CommonStatus::Instance().DailyMissionProgress[Index(type)].Add(1);
    CheckNumberOfCanTakeReward();
}

// Only a minute above the last one seen counts, so repeated calls within a minute add nothing:
// after 2, the calls 3, 3, 4 add two.
void DailyMissionModel::CountPlayMinutes(int32_t minutesSinceStartup) {
    if (minutesSinceStartup > LastPlayMins) {
        Increase(DailyMissionType::PlayTime);
        LastPlayMins = minutesSinceStartup;
    }
}

std::optional<int32_t> DailyMissionModel::Progress(DailyMissionType type) {
    if (!IsCounted(type)) {
        return std::nullopt;
    }
    return CommonStatus::Instance().DailyMissionProgress[Index(type)].Value();
}

int32_t DailyMissionModel::GetCondition(DailyMissionType type, bool isEasy) {
    if (!IsCounted(type)) {
        return 0;
    }
    return CommonHeader::DailyMission().GetConditionArray(isEasy)[Index(type)].Value();
}

std::optional<DailyMissionStatus> DailyMissionModel::RewardStatus(DailyMissionType type) {
    if (!IsCounted(type)) {
        return std::nullopt;
    }
    return DailyMissionStatus(CommonStatus::Instance().DailyMissionStatus[Index(type)]);
}

// Counts rewards taken, not missions cleared; easy and hard count apart, so one type can add 2.
int32_t DailyMissionModel::NumberOfAchievedMission() {
    int32_t taken = 0;
    for (int32_t type = 0; type < NumberOfTypes; ++type) {
        DailyMissionStatus status(CommonStatus::Instance().DailyMissionStatus[static_cast<size_t>(type)]);
        taken += (status.Easy() ? 1 : 0) + (status.Hard() ? 1 : 0);
    }
    return taken;
}

// Holds from the tenth taken reward, matching DailyMission::TotalCondition; the two must change
// together.
bool DailyMissionModel::AchievedToday() {
    return NumberOfAchievedMission() > 9;
}

// Counts easy and hard of each type, then the all-clear reward, and stores the sum for the notice
// routine. With two missions cleared, one of them taken, and fewer than ten taken overall, the
// result is 1.
int32_t DailyMissionModel::CheckNumberOfCanTakeReward() {
    int32_t count = 0;
    for (int32_t type = 0; type < NumberOfTypes; ++type) {
        for (bool isEasy : {true, false}) {
            DailyMission mission(static_cast<DailyMissionType>(type), isEasy);
            count += mission.IsCleared() && !mission.RewardTaken() ? 1 : 0;
        }
    }
    DailyMission total(DailyMissionType::TotalMission, true);
    count += AchievedToday() && !total.RewardTaken() ? 1 : 0;
    CanTakeRewards = count;
    MainMenuPort::Current().SetDailyMissionNoti(count > 0);
    return count;
}

void DailyMissionModel::Init() {
    MainMenuPort::Current().SetDailyMissionNoti(true);
    // The reset comes before the count, or the previous day's progress would be counted.
    if (NeedReset()) {
        Reset();
    }
    CheckNumberOfCanTakeReward();
    // One notice routine, however often the sign-in brings the clock.
    if (g_notification.host && g_notification.routine.IsRunning()) {
        return;
    }
    if (framework::DirectorBase* director = framework::DirectorBase::Instance()) {
        g_notification.host = engine::Ref<engine::Behaviour>(director);
        g_notification.routine = director->StartRoutine(NotificationRoutine());
    }
}

// Without the server time the answer is false, so an unknown time wipes nothing. A zero stamp
// means that no reset has been recorded with a known time, and asks for one.
bool DailyMissionModel::NeedReset() {
    std::optional<int64_t> now = ServerSecond();
    if (!now) {
        return false;
    }
    const CommonStatus& status = CommonStatus::Instance();
    if (status.DailyMissionStamp.Value() == 0 || status.DailyMissionStampSecond.Value() == 0) {
        return true;
    }
    return *now >= GetNextRefreshTime(status.DailyMissionStampSecond.Value());
}

// If the time is unknown the stamps become 0, and NeedReset then asks for another reset once the
// clock answers.
void DailyMissionModel::Reset() {
    CommonStatus& status = CommonStatus::Instance();
    status.DailyMissionTotalRewardTaken.SetValue(0);
    for (size_t type = 0; type < static_cast<size_t>(NumberOfTypes); ++type) {
        status.DailyMissionProgress[type].SetValue(0);
        status.DailyMissionEasyRewardType[type].SetValue(engine::Random::Range(0, kRewardKinds));
        status.DailyMissionHardRewardType[type].SetValue(engine::Random::Range(0, kRewardKinds));
        DailyMissionStatus taken(status.DailyMissionStatus[type]);
        taken.SetEasy(false);
        taken.SetHard(false);
    }
    const framework::SessionClock* clock = Clock();
    status.DailyMissionStamp.SetValue(clock != nullptr ? clock->TodayNumber().value_or(0) : 0);
    status.DailyMissionStampSecond.SetValue(ServerSecond().value_or(0));
    CanTakeRewards = 0;
}

// Finds the first refresh hour strictly after the stamp. Were RefreshTime 5, a stamp of 100000
// (day 1, hour 3) would give 86400 + 18000 = 104400, and 110000 (hour 6) the next day's 190800.
int64_t DailyMissionModel::GetNextRefreshTime(int64_t timeStamp) {
    const int64_t day = FloorDiv(timeStamp, kDay);
    const int64_t hour = (timeStamp - day * kDay) / kHour;
    const int64_t refreshDay = hour < RefreshTime ? day : day + 1;
    return refreshDay * kDay + RefreshTime * kHour;
}

// Gives -1 when the time is unknown, and carries out a due reset itself, so merely reading the
// countdown can change the saved missions.
int32_t DailyMissionModel::GetRemainTime() {
    if (!ServerSecond()) {
        return -1;
    }
    if (NeedReset()) {
        Reset();
    }
    const int64_t now = *ServerSecond();
    const int64_t intoDay = now - FloorDiv(now, kDay) * kDay;
    const int64_t h = intoDay / kHour;
    const int64_t m = (intoDay % kHour) / 60;
    const int64_t s = intoDay % 60;
    // In the refresh hour itself the count starts again from 24 hours. Were RefreshTime 5,
    // 03:30:10 would give 2 * 3600 - 1800 - 10 = 5390 s.
    const int64_t hoursLeft = h < RefreshTime ? RefreshTime - h : RefreshTime - h + 24;
    return static_cast<int32_t>(hoursLeft * kHour - m * 60 - s);
}

ZrResourceTypes DailyMissionModel::ToResource(DailyMissionRewardType rewardType) {
    switch (rewardType) {
        case DailyMissionRewardType::Gem:
            return ZrResourceTypes::Gem;
        case DailyMissionRewardType::Soul:
            return ZrResourceTypes::SoulStone;
        default:
            return ZrResourceTypes::NumberOfTypes;
    }
}

// Resource kinds give one past the last buff. That value must not reach BuffModel::AddTime, which
// would index past the six stored times.
BuffTypes DailyMissionModel::ToBuffType(DailyMissionRewardType rewardType) {
    switch (rewardType) {
        case DailyMissionRewardType::TouchGold:
            return BuffTypes::TouchGold;
        case DailyMissionRewardType::AutoTouch:
            return BuffTypes::AutoTouch;
        default:
            return static_cast<BuffTypes>(BuffModel::NumberOfTypes);
    }
}

void DailyMissionModel::ResetRun() {
    // The routine is stopped through its host while the handle is still held; once both are
    // cleared there is nothing left to stop it with.
    if (engine::Behaviour* host = g_notification.host.Get()) {
        host->StopRoutine(g_notification.routine);
    }
    g_notification = {};
    CanTakeRewards = 0;
    LastPlayMins = 0;
}

engine::Routine DailyMissionModel::NotificationRoutine() {
    for (bool first = true;; first = false) {
        if (!first) {
            MainMenuPort::Current().SetDailyMissionNoti(CanTakeRewards > 0);
        }
        // An unknown time gives -1 and so takes the quick path, which looks again every half
        // second until the clock answers.
        if (GetRemainTime() > kCloseToTurnover) {
            co_await engine::WaitForSeconds{kSlowWait};
            continue;
        }
        if (NeedReset()) {
            Reset();
        }
        CheckNumberOfCanTakeReward();
        co_await engine::WaitForSeconds{kFastWait};
    }
}

}  // namespace game
