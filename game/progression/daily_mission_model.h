#pragma once
// The six daily missions (monsters killed, minutes played, dungeon taps, bosses killed, tower
// wins, raids finished), each with an easy and a hard target, and the all-clear reward for ten
// of the twelve rewards. They turn over at 20:00 UTC of the server clock, and only once that
// clock is known; each turnover draws every reward's kind anew. The state is CommonStatus's;
// the main menu's notice shows while a reward waits.

#include <cstdint>
#include <optional>

#include "engine/routines/routine.h"
#include "game/balance/balance_types.h"
#include "game/core/resource_types.h"
#include "game/progression/daily_mission.h"

namespace game {

class DailyMissionModel {
public:
    static constexpr int32_t RefreshTime = 20;
    static constexpr int32_t NumberOfTypes = static_cast<int32_t>(DailyMissionType::NumberOfTypes);

    // Rewards waiting, as last counted.
    static inline int32_t CanTakeRewards = 0;
    // Whole minutes of real time since start-up already counted for PlayTime.
    static inline int32_t LastPlayMins = 0;

    // Adds 1 to a mission's count (types 0..5; others change nothing) and recounts.
    static void Increase(DailyMissionType type);
    // The director's fixed step: each new whole minute of real time counts once.
    static void CountPlayMinutes(int32_t minutesSinceStartup);
    static std::optional<int32_t> Progress(DailyMissionType type);
    static int32_t GetCondition(DailyMissionType type, bool isEasy);
    static std::optional<DailyMissionStatus> RewardStatus(DailyMissionType type);
    // Easy and hard rewards taken today.
    static int32_t NumberOfAchievedMission();
    static bool AchievedToday();
    static int32_t CheckNumberOfCanTakeReward();

    // The sign-in brought the server clock: shows the notice, turns the day over when due,
    // recounts and keeps one notice routine running on the director.
    static void Init();
    static bool NeedReset();
    static void Reset();
    // The epoch second of the first 20:00 UTC after the given second (a stamp at 20:00 gives
    // the next day's).
    static int64_t GetNextRefreshTime(int64_t timeStamp);
    // Seconds to the next 20:00 UTC, turning the day over first when due; -1 without the clock.
    static int32_t GetRemainTime();

    static ZrResourceTypes ToResource(DailyMissionRewardType rewardType);
    static BuffTypes ToBuffType(DailyMissionRewardType rewardType);

    // Stops the notice routine and forgets the minutes counted (a new run).
    static void ResetRun();

private:
    static engine::Routine NotificationRoutine();
};

}  // namespace game
