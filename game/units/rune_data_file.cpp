/*
 * Reads the rune table row by row as levels are asked for and keeps what it has read. Level
 * look-ups pass through Reach, which pulls in missing rows and logs a failure instead of letting
 * DataFileError out. Callers then get nullptr or a zero value in place of the data. Ranges and
 * rewards grow together in readRow, so one level indexes both.
 */
#include "game/units/rune_data_file.h"

#include "engine/core/log.h"
#include "engine/platform/resources.h"
#include "framework/data/data_file_error.h"
#include "game/core/balance_values.h"

namespace game {

RuneDataFile::RuneDataFile()
    : DataFile(FileName, [](const std::string& path) { return engine::Resources::Load(path); }) {}

RuneDataFile::RuneDataFile(Loader loader) : DataFile(FileName, std::move(loader)) {}

// Columns are consumed strictly in order: level, a min and max pair for each element, then the
// reward columns. The level must be read although it is dropped, or every later column would shift
// by one.
void RuneDataFile::readRow(framework::RowReader& reader, bool) {
    reader.getInt();  // the level, given by the row's position
    for (std::vector<RuneDataRow>& element : m_datas) {
        const int32_t min = reader.getInt();
        const int32_t max = reader.getInt();
        element.push_back(RuneDataRow{framework::SecValueInt32Range(min, max)});
    }
    m_rewards.ReadColumns(reader);
}

// The count of m_rewards tells how many levels are held. With 5 rows held, level 3 needs no
// reading and level 7 goes through gotoRow.
bool RuneDataFile::Reach(int32_t level) {
    if (level >= 0 && level >= m_rewards.Count()) {
        try {
            gotoRow(level);
        } catch (const framework::DataFileError& error) {
            engine::Log::Error("{}", error.what());
            return false;
        }
    }
    // Negative levels skip the reading above and are refused here, as is a level that is still not
    // held after it.
    if (level < 0 || level >= m_rewards.Count()) {
        engine::Log::Error("The rune table has no level {}", level);
        return false;
    }
    return true;
}

// The pointer leads into a vector that readRow appends to, so use it before looking up a higher
// level.
const RuneDataRow* RuneDataFile::Element(int32_t element, int32_t level) {
    if (element < 0 || element >= NumberOfElements || !Reach(level)) {
        return nullptr;
    }
    return &m_datas[static_cast<size_t>(element)][static_cast<size_t>(level)];
}

const RuneDataRow* RuneDataFile::GetData(RuneBaseAttribute attr, int32_t level) {
    return Element(static_cast<int32_t>(attr), level);
}

// Extra attributes follow the two base ones in the same columns, so extra attribute 0 is element
// 2.
const RuneDataRow* RuneDataFile::GetData(RuneExtraAttribute attr, int32_t level) {
    return Element(static_cast<int32_t>(attr) + 2, level);
}

framework::SecValueDice RuneDataFile::GetLevelupProb(int32_t level) {
    return Reach(level) ? m_rewards.LevelupProb(level) : balance::Dice(0.0f);
}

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

namespace game {

// Length() covers the table, whereas m_rewards.Count() covers the rows read so far. An unreadable
// table counts as 0 rows.
int32_t RuneDataFile::Count() {
    try {
        return Length();
    } catch (const framework::DataFileError& error) {
        engine::Log::Error("{}", error.what());
        return 0;
    }
}

}  // namespace game
