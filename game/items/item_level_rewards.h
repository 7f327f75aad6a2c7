#pragma once
// The last five columns every item table row ends with: the combine success chance in thousandths
// of a percent, the disassemble reward (fame coins), the sell reward, the combine price (soul
// stones) and the reward of a failed combine (fame coins), kept by level.

#include <cstdint>
#include <vector>

#include "framework/data/row_reader.h"
#include "framework/values/sec_value_dice.h"
#include "game/core/zr_resource.h"

namespace game {

class ItemLevelRewards {
public:
    static constexpr ZrResourceTypes SellRewardType = ZrResourceTypes::SoulStone;

    // Reads the five columns of the next level.
    void ReadColumns(framework::RowReader& reader);
    int32_t Count() const { return static_cast<int32_t>(m_levelupProb.size()); }

    // Copies of a level's entries; the caller has checked the level is held.
    framework::SecValueDice LevelupProb(int32_t level) const;
    ZrResource DisassemReward(int32_t level) const;
    ZrResource SellReward(int32_t level) const;
    ZrResource CombinePrice(int32_t level) const;
    ZrResource FailedRewards(int32_t level) const;

    // The same for a table that may not hold the level (rows is none then): amounts of 0 and a
    // chance that never wins.
    static framework::SecValueDice LevelupProbAt(const ItemLevelRewards* rows, int32_t level);
    static ZrResource DisassemRewardAt(const ItemLevelRewards* rows, int32_t level);
    static ZrResource SellRewardAt(const ItemLevelRewards* rows, int32_t level);
    static ZrResource CombinePriceAt(const ItemLevelRewards* rows, int32_t level);
    static ZrResource FailedRewardsAt(const ItemLevelRewards* rows, int32_t level);

private:
    std::vector<framework::SecValueDice> m_levelupProb;
    std::vector<ZrResource> m_disassemReward;
    std::vector<ZrResource> m_sellReward;
    std::vector<ZrResource> m_combinePrice;
    std::vector<ZrResource> m_failedRewards;
};

}  // namespace game

namespace game {

// What one sale of items earns: each item above level 0 its level's sell reward; the level-0
// items one sell-reward unit per full group of `group`, the rest nothing.
template <typename Items, typename SellReward>
ZrResource SellRewardOf(const Items& items, SellReward sellReward, int64_t group) {
    ZrResource total(ItemLevelRewards::SellRewardType, 0);
    int64_t firstLevel = 0;
    for (const auto& item : items) {
        if (item->Level() == 0) {
            ++firstLevel;
        } else {
            total.AddAmount(sellReward(item->Level()));
        }
    }
    if (group > 0) {
        total.AddAmount(firstLevel / group);
    }
    return total;
}

}  // namespace game
