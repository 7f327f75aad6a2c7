#pragma once
// An item table whose row index is the item level and whose rows end with that level's amounts
// (ItemLevelRewards). Rows are read on demand, up to the highest level asked for; runes,
// equipment and pets each derive their table from it.

#include <cstdint>
#include <string>

#include "framework/data/data_file.h"
#include "game/items/item_level_rewards.h"

namespace game {

class ItemLevelTable : public framework::DataFile {
public:
    static constexpr ZrResourceTypes SellRewardType = ItemLevelRewards::SellRewardType;

    // The number of levels; 0, logged, when the table cannot be read.
    int32_t Count();
    // The level's amounts (the level is read first); none (logged) for a level not held.
    const ItemLevelRewards* Rewards(int32_t level);

protected:
    // kind names the items in log lines ("rune", "equipment", "pet"). Without a loader the
    // table is read from the packaged resources.
    ItemLevelTable(std::string fname, std::string kind);
    ItemLevelTable(std::string fname, std::string kind, Loader loader);

    // Reads rows up to the level; false (logged) when the table does not hold it.
    bool Reach(int32_t level);

    ItemLevelRewards m_rewards;

private:
    std::string m_kind;
};

}  // namespace game
