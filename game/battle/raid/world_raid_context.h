#pragma once
// The world raid's state as the server last reported it: the player's score, rank and tries in
// the running raid, the dragon kind, its raid token, the seconds left (counted down locally),
// the rewards of ended raids per dragon kind and the top rankers. A successful info answer
// brings a new context; challenge and score answers update the current one.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/json/zr_json.h"
#include "game/battle/raid_type.h"

namespace game {

class WorldRaidContext {
public:
    static constexpr size_t kTypes = static_cast<size_t>(RaidType::NumberOfTypes);

    // Reads each key the reply holds ("score", "ranking", "try_count", "raid_type",
    // "remain_time", "rewards", "raid_token", "rankers").
    void Update(const framework::ZrJson& reply);
    // The reply says the raid has turned over: no score or tries yet, its "new_ranking",
    // "new_remain_time" and "new_raid_type". Rewards and the raid token stay.
    void UpdateNewRaid(const framework::ZrJson& reply);

    // The seconds left, counted down from the last report; never below 0.
    int32_t RemainSeconds() const;
    bool IsCalculating(RaidType type) const;
    bool HasReward(RaidType type) const;
    // The ended raid whose reward waits; 0 while none does.
    int32_t RewardedRaidID(RaidType type) const;
    void RewardClaimed(RaidType type);

    // The last reported rankers, each an object (none for an entry that was not one); built on
    // first use from the list and kept until the next list arrives. Shared by all contexts.
    static std::vector<std::shared_ptr<const framework::ZrJson>> GetRankers();
    // Forgets the rankers (a new run).
    static void ResetRankers();

    int64_t TotalScore = 0;
    int32_t Ranking = 0;
    int32_t TryCount = 0;
    int32_t CurrentRaid = 0;
    int32_t NextRaid = 1;
    std::string RaidToken;

private:
    std::array<int32_t, kTypes> rewardedRaidIds{};
    std::array<bool, kTypes> hasReward{};
    std::array<bool, kTypes> isCalculating{};
    int32_t remainTime_st = 0;
    int64_t time_stamp = 0;
};

}  // namespace game
