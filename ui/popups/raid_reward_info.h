#pragma once
// The raid's season rewards as the reward information popup lists them: the gems of each rank
// bracket and of each number of tries, from the table compiled into the game, and the rows made
// from them (a bracket a row, titled "6~10" in the texts of "Rank", "999~500" in those of
// "TryCount"; the last rank row open upwards, the last try row down to 1).

#include <cstdint>
#include <string>
#include <vector>

#include "ui/list/reuse_cell_data.h"

namespace ui {

// One key's reward; only the gems are shown.
struct RaidReward {
    int64_t leaf = 0;
    int64_t gem = 0;
};

class RaidRewardInfoPopupCellData : public ReuseCellData {
public:
    // A bracket ends at 0 when it is open: "{0}~" for ranks, "~{0}" for tries (from is then 0).
    static constexpr int32_t kOpen = 0;

    static RaidRewardInfoPopupCellData Ranking(int32_t from, int32_t to, const RaidReward& reward);
    static RaidRewardInfoPopupCellData Ranking(int32_t rank, const RaidReward& reward);
    static RaidRewardInfoPopupCellData Try(int32_t from, int32_t to, const RaidReward& reward);
    static RaidRewardInfoPopupCellData Try(int32_t count, const RaidReward& reward);

    const std::string& Title() const { return m_title; }
    // The gems, "{0:#,##0}".
    const std::string& Gem() const { return m_gem; }

private:
    RaidRewardInfoPopupCellData(std::string title, int64_t gem);

    std::string m_title;
    std::string m_gem;
};

class RaidRewardInfo {
public:
    // The "ranking" keys, lowest first, and the "try" keys, highest first.
    static std::vector<int32_t> RankingRewardKeys();
    static std::vector<int32_t> TryRewardKeys();
    // A key's reward; nothing for a key the table lacks.
    static RaidReward RankingReward(int32_t key);
    static RaidReward TryReward(int32_t key);
    // The popup's rows, in order.
    static std::vector<RaidRewardInfoPopupCellData> MakeRankingRewardCells();
    static std::vector<RaidRewardInfoPopupCellData> MakeTryRewardCells();
};

}  // namespace ui
