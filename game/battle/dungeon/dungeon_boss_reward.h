#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "game/balance/balance_types.h"
#include "game/core/zr_resource.h"

namespace game {

// One reward shown after a boss fight: a kind and the grade drawn for it.
struct DungeonBossReward {
    DungeonBossRewardType Type = DungeonBossRewardType::Gold;
    int32_t Grade = 0;

    // What the reward pays now (gold follows the tap's gold); none for a grade the kind lacks.
    std::optional<ZrResource> GetReward() const;
};

class DungeonBossRewardModel {
public:
    // sz rewards: gold, gems and soul stones with drawn grades in the first three places, one of
    // which is a red-stone reward instead on a 20 % chance. Places past the third are gold of
    // grade 0; with fewer than three places only those that fit are drawn.
    static std::vector<DungeonBossReward> MakeRewards(int32_t sz);
};

}  // namespace game
