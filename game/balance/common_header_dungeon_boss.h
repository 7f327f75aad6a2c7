#pragma once

#include <optional>

#include "game/balance/balance_types.h"
#include "game/balance/balance_values.h"

namespace game {

// Dungeon boss constants: when the fight is offered and what each reward grade pays.
class CommonHeader_DungeonBoss {
public:
    // Offered once dungeon floor + 1 reaches this.
    const framework::SecValueInt32 MinFloor = balance::Int(100);
    // Seconds of total play time between boss fights.
    const framework::SecValueInt32 TimeLimit = balance::Int(900);
    // Gold per grade, in taps' worth of gold.
    const balance::Ints GoldRewards = balance::IntArray({4800, 5280, 5760, 6240, 7200});
    balance::Weights GoldRewardsProbs{35, 30, 20, 10, 5};
    const balance::Ints GemRewards = balance::IntArray({2, 3, 4, 6, 9});
    balance::Weights GemRewardsProbs{50, 42, 5, 2, 1};
    const balance::Ints SoulRewards = balance::IntArray({4, 5, 7, 9, 13});
    balance::Weights SoulRewardsProbs{50, 42, 5, 2, 1};
    const balance::Ints RedStoneRewards = balance::IntArray({15, 25, 35, 50, 75});
    balance::Weights RedStoneRewardsProbs{50, 42, 5, 2, 1};
    const framework::SecValueRatio ATTIncrease = balance::Ratio(100, 100);
    const framework::SecValueRatio HPIncrease = balance::Ratio(150, 100);

    // A weighted pick of the grade of that reward; 0 for another type.
    int32_t ChooseRewardGrade(DungeonBossRewardType type);
    // 5 for each reward type; 0 for another type.
    int32_t NumberOfGrade(DungeonBossRewardType type) const;
    // The reward of a grade; none for another type or a grade outside the table.
    std::optional<ZrResource> GetReward(DungeonBossRewardType type, int32_t grade) const;
    std::optional<ZrResource> GetGoldReward(int32_t grade) const;
    std::optional<ZrResource> GetGemReward(int32_t grade) const;
    std::optional<ZrResource> GetSoulReward(int32_t grade) const;
    std::optional<ZrResource> GetRedStoneReward(int32_t grade) const;

private:
    balance::Weights* WeightsOf(DungeonBossRewardType type);
    const balance::Ints* TableOf(DungeonBossRewardType type) const;
};

}  // namespace game
