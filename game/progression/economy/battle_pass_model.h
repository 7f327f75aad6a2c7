#pragma once
// The three battle passes: 25 levels each, reached by the dungeon floor, the tower floor and the
// accepted raids. Every level pays a free reward, and two premium rewards once the pass was
// bought (buying late pays every level already reached). What was taken lives in two indexes per
// pass in the player record; whether a pass was bought is its product's bought-once bit.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "framework/values/sec_value_int32.h"
#include "game/balance/balance_types.h"
#include "game/balance/balance_values.h"
#include "game/core/product_types.h"

namespace game {

class BattlePassModel {
public:
    static constexpr int32_t NumberOfLevels = 25;
    static constexpr int32_t NumberOfRewardTypes = 5;
    // Amounts by BattlePassRewardType: -1 for the types a pass lacks.
    using Amounts = std::array<int64_t, NumberOfRewardTypes>;

    struct Reward {
        std::array<BattlePassRewardType, 3> Types;
        std::array<int32_t, 3> Amounts;
        bool IsAchieved;
        bool IsFreeTaken;
        bool IsPremiumTaken;
        bool IsPurchased;
    };

    // The pass's thresholds, counter and taken indexes; none for a product that is no pass.
    static const balance::Ints* Conditions(ProductTypes type);
    static framework::SecValueInt32* ConditionTarget(ProductTypes type);
    static framework::SecValueInt32* FreeRewardTakenIndex(ProductTypes type);
    static framework::SecValueInt32* PremiumRewardTakenIndex(ProductTypes type);

    // The 25 levels; none for a product that is no pass.
    static std::optional<std::vector<Reward>> GetRewards(ProductTypes type);
    // Levels reached: 1 + the highest level whose threshold the counter reaches, or 0.
    static int32_t Progress(ProductTypes type);
    // A reached level has an untaken free reward, or (bought) an untaken premium reward.
    static bool HasReward(ProductTypes type);
    static bool HasReward();
    // What a take would pay now (first) and what the levels not yet reached hold (second); the
    // premium amounts count whether or not the pass was bought.
    static std::pair<Amounts, Amounts> CanTakeRewards(ProductTypes type);
    // Pays every reached level's untaken rewards and raises the indexes; the amounts paid.
    static Amounts TakeRewards(ProductTypes type);
};

}  // namespace game
