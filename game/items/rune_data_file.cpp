/*
 * Stores the rune table by column, one vector per attribute, and answers lookups by level. Each
 * lookup first calls Reach, which reads further rows through readRow when needed, and indexes the
 * stored data after that succeeds. Rows must arrive in level order, since a row's position is its
 * level.
 */
#include "game/items/rune_data_file.h"

#include "engine/core/log.h"
#include "engine/platform/resources.h"
#include "framework/data/data_file_error.h"
#include "game/balance/balance_values.h"

namespace game {

RuneDataFile::RuneDataFile() : ItemLevelTable(FileName, "rune") {}

RuneDataFile::RuneDataFile(Loader loader) : ItemLevelTable(FileName, "rune", std::move(loader)) {}

void RuneDataFile::readRow(framework::RowReader& reader, bool) {
    // Read and dropped, because the reader has to move past this column before the ranges.
    reader.getInt();  // the level, given by the row's position
    for (std::vector<RuneDataRow>& element : m_datas) {
        const int32_t min = reader.getInt();
        const int32_t max = reader.getInt();
        element.push_back(RuneDataRow{framework::SecValueInt32Range(min, max)});
    }
    m_rewards.ReadColumns(reader);
}

// The element is tested first, so a bad one reads no rows. The pointer goes into a vector that
// grows as rows are read, so use it before asking for a higher level.
const RuneDataRow* RuneDataFile::Element(int32_t element, int32_t level) {
    if (element < 0 || element >= NumberOfElements || !Reach(level)) {
        return nullptr;
    }
    return &m_datas[static_cast<size_t>(element)][static_cast<size_t>(level)];
}

const RuneDataRow* RuneDataFile::GetData(RuneBaseAttribute attr, int32_t level) {
    return Element(static_cast<int32_t>(attr), level);
}

const RuneDataRow* RuneDataFile::GetData(RuneExtraAttribute attr, int32_t level) {
    // The extras follow the two base attributes: AttackSpeed (5) is element 7.
    return Element(static_cast<int32_t>(attr) + 2, level);
}

framework::SecValueDice RuneDataFile::GetLevelupProb(int32_t level) {
    return Reach(level) ? m_rewards.LevelupProb(level) : balance::Dice(0.0f);
}

// The fallback still names a resource type, with amount 0.
ZrResource RuneDataFile::GetDisassemReward(int32_t level) {
    return Reach(level) ? m_rewards.DisassemReward(level) : ZrResource(ZrResourceTypes::FameCoin, 0);
}

ZrResource RuneDataFile::GetSellReward(int32_t level) {
    return Reach(level) ? m_rewards.SellReward(level) : ZrResource(SellRewardType, 0);
}

ZrResource RuneDataFile::GetCombinePrice(int32_t level) {
    return Reach(level) ? m_rewards.CombinePrice(level) : ZrResource(ZrResourceTypes::SoulStone, 0);
}

ZrResource RuneDataFile::GetFailedRewards(int32_t level) {
    return Reach(level) ? m_rewards.FailedRewards(level) : ZrResource(ZrResourceTypes::FameCoin, 0);
}

}  // namespace game

namespace game {}  // namespace game
