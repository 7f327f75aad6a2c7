/*
 * Holds the per-level odds, rewards and prices of an item table as parallel columns, one entry per
 * row read. Rows have to be read in level order, because an entry's position is its level.
 */
#include "game/units/item_level_rewards.h"

#include "game/core/balance_values.h"

namespace game {

void ItemLevelRewards::ReadColumns(framework::RowReader& reader) {
    // The table gives the chance in thousandths: 250 becomes 0.25. The five reads follow the
    // column order of the table and can't be swapped.
    m_levelupProb.push_back(balance::Dice(static_cast<float>(reader.getInt()) / 1000.0f));
    m_disassemReward.emplace_back(ZrResourceTypes::FameCoin, reader.getInt());
    m_sellReward.emplace_back(SellRewardType, reader.getInt());
    m_combinePrice.emplace_back(ZrResourceTypes::SoulStone, reader.getInt());
    m_failedRewards.emplace_back(ZrResourceTypes::FameCoin, reader.getInt());
}

framework::SecValueDice ItemLevelRewards::LevelupProb(int32_t level) const {
    // The level is not checked here, so it must belong to a row already read; PetDataFile::Reach
    // sees to that for pets.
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

}  // namespace game
