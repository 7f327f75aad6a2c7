/*
 * Keeps five parallel vectors in which the position is the item level, and gives out clones so
 * that a caller changing an amount does not alter the table. The At forms accept the pointer that
 * ItemLevelTable::Rewards returns and replace null with a neutral value.
 */
#include "game/items/item_level_rewards.h"

#include "game/balance/balance_values.h"

namespace game {

// Call this once per row, from level 0 upwards, since each push decides the level of its entry.
// Each getInt takes the next column, so these lines must keep the column order.
void ItemLevelRewards::ReadColumns(framework::RowReader& reader) {
    // A cell of 45500 becomes 45.5 percent.
    m_levelupProb.push_back(balance::Dice(static_cast<float>(reader.getInt()) / 1000.0f));
    m_disassemReward.emplace_back(ZrResourceTypes::FameCoin, reader.getInt());
    m_sellReward.emplace_back(SellRewardType, reader.getInt());
    m_combinePrice.emplace_back(ZrResourceTypes::SoulStone, reader.getInt());
    m_failedRewards.emplace_back(ZrResourceTypes::FameCoin, reader.getInt());
}

// There is no bounds check in this and the next four getters: the level must lie from 0 to Count()
// - 1.
framework::SecValueDice ItemLevelRewards::LevelupProb(int32_t level) const {
    return m_levelupProb[static_cast<size_t>(level)].Clone();
}

ZrResource ItemLevelRewards::DisassemReward(int32_t level) const {
    return m_disassemReward[static_cast<size_t>(level)].Clone();
}

ZrResource ItemLevelRewards::SellReward(int32_t level) const {
    return m_sellReward[static_cast<size_t>(level)].Clone();
}

ZrResource ItemLevelRewards::CombinePrice(int32_t level) const {
    return m_combinePrice[static_cast<size_t>(level)].Clone();
}

ZrResource ItemLevelRewards::FailedRewards(int32_t level) const {
    return m_failedRewards[static_cast<size_t>(level)].Clone();
}

framework::SecValueDice ItemLevelRewards::LevelupProbAt(const ItemLevelRewards* rows, int32_t level) {
    return rows != nullptr ? rows->LevelupProb(level) : framework::SecValueDice(0.0f, 10000);
}

ZrResource ItemLevelRewards::DisassemRewardAt(const ItemLevelRewards* rows, int32_t level) {
    return rows != nullptr ? rows->DisassemReward(level) : ZrResource(ZrResourceTypes::FameCoin, 0);
}

ZrResource ItemLevelRewards::SellRewardAt(const ItemLevelRewards* rows, int32_t level) {
    return rows != nullptr ? rows->SellReward(level) : ZrResource(SellRewardType, 0);
}

ZrResource ItemLevelRewards::CombinePriceAt(const ItemLevelRewards* rows, int32_t level) {
    return rows != nullptr ? rows->CombinePrice(level) : ZrResource(ZrResourceTypes::SoulStone, 0);
}

ZrResource ItemLevelRewards::FailedRewardsAt(const ItemLevelRewards* rows, int32_t level) {
    return rows != nullptr ? rows->FailedRewards(level) : ZrResource(ZrResourceTypes::FameCoin, 0);
}

}  // namespace game
