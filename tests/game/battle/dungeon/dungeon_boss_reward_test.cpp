/*
 * Draws 400 lists of three boss rewards and checks the shape of each: grades 0 to 4, a reward
 * behind every entry, and slot i holding type i unless it holds a red stone. The draw is random,
 * so the share of red stones is only held between wide bounds.
 */
#include "game/battle/dungeon/dungeon_boss_reward.h"

#include <gtest/gtest.h>

#include "game/balance/common_header.h"

namespace game {
namespace {

TEST(DungeonBossRewardTest, ThreeRewardsOfGoldGemsAndSoulStonesOneOfThemSometimesRedStone) {
    framework::HookHandle tapGold = CommonHeader::Inputs().CurrentTouchGoldPure.Install([] { return 10.0f; });
    int redStoneLists = 0;
    for (int draw = 0; draw < 400; ++draw) {
        const std::vector<DungeonBossReward> rewards = DungeonBossRewardModel::MakeRewards(3);
        ASSERT_EQ(rewards.size(), 3u);
        int redStones = 0;
        for (size_t i = 0; i < rewards.size(); ++i) {
            const DungeonBossReward& reward = rewards[i];
            ASSERT_GE(reward.Grade, 0);
            ASSERT_LT(reward.Grade, 5);
            ASSERT_TRUE(reward.GetReward().has_value());
            if (reward.Type == DungeonBossRewardType::RedStone) {
                ++redStones;
            } else {
                EXPECT_EQ(static_cast<size_t>(reward.Type), i);
            }
        }
        ASSERT_LE(redStones, 1);
        redStoneLists += redStones;
    }
    // A one-in-five chance over 400 lists.
    EXPECT_GT(redStoneLists, 40);
    // The mean is 80 and the deviation 8 (root of 400 * 0.2 * 0.8), so both bounds lie at least
    // five deviations out.
    EXPECT_LT(redStoneLists, 130);

    const DungeonBossReward gold{DungeonBossRewardType::Gold, 4};
    EXPECT_EQ(gold.GetReward()->Amount(), 72000);
}

}  // namespace
}  // namespace game
