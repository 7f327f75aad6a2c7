/*
 * Holds the raid's standing as taken from server replies and answers questions about time, rewards
 * and rankers. Update overwrites just the fields whose keys a reply has, while UpdateNewRaid
 * starts the score and tries over. Reward data sits in arrays indexed by dragon kind and is
 * reached through Slot, so a kind out of range reads as having nothing. The rankers live apart, in
 * one static object that outlasts a single context.
 */
#include "game/battle/raid/world_raid_context.h"

#include <algorithm>
#include <optional>

#include "framework/util/util.h"

namespace game {
namespace {

constexpr int32_t kTypes = static_cast<int32_t>(RaidType::NumberOfTypes);

// The raw list and what is built from it. An empty optional means not built yet, which differs
// from a built list with no entries.
struct Rankers {
    std::shared_ptr<const framework::ZrJson::List> topRankerInfo;
    std::optional<std::vector<std::shared_ptr<const framework::ZrJson>>> rankerInfo;
};

Rankers& SharedRankers() {
    static Rankers rankers;
    return rankers;
}

std::optional<size_t> Slot(RaidType type) {
    const int32_t value = static_cast<int32_t>(type);
    if (value < 0 || value >= kTypes) {
        return std::nullopt;
    }
    return static_cast<size_t>(value);
}

}  // namespace

void WorldRaidContext::Update(const framework::ZrJson& reply) {
    if (reply.HasKey("score")) {
        TotalScore = reply.GetInt64("score");
    }
    if (reply.HasKey("ranking")) {
        Ranking = reply.GetInt32("ranking");
    }
    if (reply.HasKey("try_count")) {
        TryCount = reply.GetInt32("try_count");
    }
    if (reply.HasKey("raid_type")) {
        CurrentRaid = reply.GetInt32("raid_type");
        // Wraps round the kinds and stays in range for a negative value too: with four kinds, 3
        // gives 0 and -2 gives 3.
        NextRaid = ((CurrentRaid + 1) % kTypes + kTypes) % kTypes;
    }
    if (reply.HasKey("remain_time")) {
        remainTime_st = reply.GetInt32("remain_time");
        // The seconds and the moment they arrived are stored together; RemainSeconds needs the
        // pair.
        time_stamp = framework::Util::GetTickCount();
    }
    if (reply.HasKey("rewards")) {
        // The new list replaces the old one, so a kind it leaves out has no reward waiting.
        hasReward.fill(false);
        if (const std::shared_ptr<const framework::ZrJson::List> rewards = reply.GetList("rewards")) {
            for (const framework::ZrJson::Value& item : *rewards) {
                const auto* entry = std::get_if<std::shared_ptr<const framework::ZrJson>>(&item.data);
                if (entry == nullptr || !*entry) {
                    continue;
                }
                const std::optional<size_t> slot =
                    Slot(static_cast<RaidType>((*entry)->GetInt32("raid_type")));
                if (!slot) {
                    continue;
                }
                // While "calc" is 1 the reward is still being worked out and is not offered.
                isCalculating[*slot] = (*entry)->GetInt32("calc") == 1;
                hasReward[*slot] = !isCalculating[*slot];
                rewardedRaidIds[*slot] = (*entry)->GetInt32("raid_id");
            }
        }
    }
    if (reply.HasKey("raid_token")) {
        RaidToken = reply.GetString("raid_token");
    }
    if (reply.HasKey("rankers")) {
        Rankers& rankers = SharedRankers();
        rankers.topRankerInfo = reply.GetList("rankers");
        // Drops the built list, so that GetRankers makes it again from the new one.
        rankers.rankerInfo.reset();
    }
}

// Reads its keys without asking whether they are there, so call it just for a reply that announces
// a new raid.
void WorldRaidContext::UpdateNewRaid(const framework::ZrJson& reply) {
    TotalScore = 0;
    TryCount = 0;
    Ranking = reply.GetInt32("new_ranking");
    remainTime_st = reply.GetInt32("new_remain_time");
    time_stamp = framework::Util::GetTickCount();
    CurrentRaid = reply.GetInt32("new_raid_type");
    NextRaid = ((CurrentRaid + 1) % kTypes + kTypes) % kTypes;
}

// The stamp is in milliseconds: with 90 s reported and 30500 ms passed, 30 whole seconds are taken
// off and 60 remain.
int32_t WorldRaidContext::RemainSeconds() const {
    const int64_t passed = (framework::Util::GetTickCount() - time_stamp) / 1000;
    return static_cast<int32_t>(std::max<int64_t>(0, remainTime_st - passed));
}

bool WorldRaidContext::IsCalculating(RaidType type) const {
    const std::optional<size_t> slot = Slot(type);
    return slot && isCalculating[*slot];
}

bool WorldRaidContext::HasReward(RaidType type) const {
    const std::optional<size_t> slot = Slot(type);
    return slot && hasReward[*slot];
}

// The stored id outlives the claim, so it is given out just while hasReward is set.
int32_t WorldRaidContext::RewardedRaidID(RaidType type) const {
    const std::optional<size_t> slot = Slot(type);
    return slot && hasReward[*slot] ? rewardedRaidIds[*slot] : 0;
}

void WorldRaidContext::RewardClaimed(RaidType type) {
    if (const std::optional<size_t> slot = Slot(type)) {
        hasReward[*slot] = false;
    }
}

std::vector<std::shared_ptr<const framework::ZrJson>> WorldRaidContext::GetRankers() {
    Rankers& rankers = SharedRankers();
    if (!rankers.rankerInfo) {
        std::vector<std::shared_ptr<const framework::ZrJson>> built;
        if (rankers.topRankerInfo) {
            for (const framework::ZrJson::Value& item : *rankers.topRankerInfo) {
                const auto* entry = std::get_if<std::shared_ptr<const framework::ZrJson>>(&item.data);
                // A null stands in for an entry that is no object, so the other entries keep their
                // places in the list.
                built.push_back(entry != nullptr ? *entry : nullptr);
            }
        }
        rankers.rankerInfo = std::move(built);
    }
    return *rankers.rankerInfo;
}

void WorldRaidContext::ResetRankers() {
    SharedRankers() = Rankers{};
}

}  // namespace game
