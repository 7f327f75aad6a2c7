#pragma once
// What the dungeon pays for the time another screen hid it, when it shows again: gold at the
// heroes' rate per second, and for every 50 s one repeat-mode kill's chances of a hero piece, a
// tower key or a raid ticket; time is paid up to an hour, and less than 5 s pays nothing. While
// hidden it lets soul stones drop on the dungeon's floor as the dungeon itself would (they lie
// there for the player to collect). The screen changer starts it when the dungeon is hidden, adds
// each hidden frame's scaled delta and finishes it when the dungeon shows again; the returning
// banner reads what was paid.

#include <cstdint>

#include "framework/values/sec_value_int32.h"
#include "framework/values/sec_value_int64.h"

namespace game {

class DungeonHideRewardModel {
public:
    static constexpr int32_t ExpectdMonsterKillTime = 50;
    static constexpr int32_t SoulDropInitialTime = 120;
    static constexpr int32_t SoulDropRetryTime = 5;
    static constexpr int32_t MaxSpendTimeInMinutes = 60;
    static constexpr double MinimumPaidTime = 5.0;

    static void Start();
    static void AddTime(double deltaTime);
    static void Finished();

    static inline bool IsActivated = false;
    static inline double TotalSpendTime = 0.0;
    static inline double StopWatchForSoul = 0.0;
    static inline bool NeedSoulCheck = false;
    static inline bool HasReward = false;
    static inline framework::SecValueInt64 Gold{0};
    static inline framework::SecValueInt32 Soul{0};
    static inline framework::SecValueInt32 Pieces{0};
    static inline framework::SecValueInt32 TowerKey{0};
    static inline framework::SecValueInt32 RaidTicket{0};

    // Back to how the game starts: inactive, nothing counted.
    static void Reset();

    // The hidden time that is paid: none below 5 s, at most an hour.
    static double PaidTime(double hiddenTime);
    // The repeat-mode kills that a paid time counts: one per whole 50 s.
    static int64_t KillsOf(double paidTime);

private:
    static void TrySoulDrop();
    static void PayKills(int64_t kills);
};

}  // namespace game
