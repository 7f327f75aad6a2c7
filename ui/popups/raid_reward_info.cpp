/*
 * Reads the season reward table from JSON text held in the program and turns it into sorted keys,
 * single rewards and finished display rows. Each query parses the text again and nothing is
 * cached, so the calls depend on no earlier call and share no state. A bracket's other end isn't
 * stored: the row builders work it out from the neighbouring key, which is why the key order
 * matters. If the table can't be read, the result is empty lists and zero rewards rather than an
 * error.
 */
#include "ui/popups/raid_reward_info.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>

#include "engine/text/format.h"
#include "framework/json/zr_json.h"
#include "framework/text/text_manager.h"

namespace ui {

namespace {

// The season rewards: per rank bracket (its highest rank as the key) and per number of tries
// (its lowest count as the key).
constexpr std::string_view kRewardInfo = R"({
"ranking": {"1": {"leaf": 2000, "gem": 500}, "2": {"leaf": 1600, "gem": 400},
            "3": {"leaf": 1400, "gem": 350}, "4": {"leaf": 1200, "gem": 300},
            "5": {"leaf": 1000, "gem": 250}, "10": {"leaf": 800, "gem": 200},
            "20": {"leaf": 700, "gem": 175}, "30": {"leaf": 600, "gem": 150},
            "40": {"leaf": 500, "gem": 125}, "50": {"leaf": 400, "gem": 100},
            "100": {"leaf": 300, "gem": 75}, "500": {"leaf": 200, "gem": 50},
            "1000": {"leaf": 160, "gem": 40}, "2000": {"leaf": 120, "gem": 30},
            "5000": {"leaf": 80, "gem": 20}, "10000": {"leaf": 40, "gem": 10}},
"try": {"10": {"leaf": 60, "gem": 15}, "20": {"leaf": 120, "gem": 30}, "30": {"leaf": 200, "gem": 50},
        "50": {"leaf": 280, "gem": 70}, "100": {"leaf": 400, "gem": 100}, "200": {"leaf": 600, "gem": 150},
        "300": {"leaf": 800, "gem": 200}, "500": {"leaf": 1000, "gem": 250},
        "1000": {"leaf": 1200, "gem": 300}}
})";

// Text keys, not shown text: each is looked up with the number as its argument, so the wording
// comes from the text tables.
constexpr const char* kRankText = "Rank";
constexpr const char* kTryText = "TryCount";

// Null when the text doesn't parse; both callers test for that before they use the table.
std::shared_ptr<const framework::ZrJson> Table(std::string_view name) {
    const std::shared_ptr<const framework::ZrJson> info = framework::ZrJson::ParseJson(kRewardInfo);
    return info ? info->GetJson(name) : nullptr;
}

// The order is a parameter because ranks are read upwards and tries downwards.
template <typename Order>
std::vector<int32_t> SortedKeys(std::string_view name, Order order) {
    std::vector<int32_t> keys;
    if (const std::shared_ptr<const framework::ZrJson> table = Table(name)) {
        for (const std::string& key : table->Keys()) {
            // Keys become numbers before the sort, since as text "10" would come before "2".
            // std::stoi throws on a key that doesn't start with a number, so table keys have to be
            // plain decimal integers.
            keys.push_back(std::stoi(key));
        }
    }
    std::sort(keys.begin(), keys.end(), order);
    return keys;
}

RaidReward RewardOf(std::string_view name, int32_t key) {
    const std::shared_ptr<const framework::ZrJson> table = Table(name);
    // The number is turned back into text for the lookup, so a key must be written the way
    // std::to_string writes it: "05" would be listed as 5 and then not found.
    const std::shared_ptr<const framework::ZrJson> row =
        table ? table->GetJson(std::to_string(key)) : nullptr;
    // A row without "gem" counts as no reward at all, and its "leaf" is dropped too.
    if (!row || !row->HasKey("gem")) {
        return {};
    }
    return {row->GetInt64("leaf"), row->GetInt64("gem")};
}

std::string Text(const char* key, int32_t value) {
    return framework::TextManager::Get(key, value);
}

}  // namespace

// The gems are formatted once, here, with grouped thousands: 1500 becomes "1,500" and 0 stays "0".
// The cells then only copy text.
RaidRewardInfoPopupCellData::RaidRewardInfoPopupCellData(std::string title, int64_t gem)
    : m_title(std::move(title)), m_gem(engine::Format("{0:#,##0}", gem)) {}

RaidRewardInfoPopupCellData RaidRewardInfoPopupCellData::Ranking(int32_t from, int32_t to,
                                                                 const RaidReward& reward) {
    // With an open end only the lower rank is named, as in the text for 5001 followed by "~". Zero
    // can mark this because ranks start at 1.
    const std::string title = to == kOpen
                                  ? engine::Format("{0}~", Text(kRankText, from))
                                  : engine::Format("{0}~{1}", Text(kRankText, from), Text(kRankText, to));
    return {title, reward.gem};
}

RaidRewardInfoPopupCellData RaidRewardInfoPopupCellData::Ranking(int32_t rank, const RaidReward& reward) {
    return {engine::Format("{0}", Text(kRankText, rank)), reward.gem};
}

RaidRewardInfoPopupCellData RaidRewardInfoPopupCellData::Try(int32_t from, int32_t to,
                                                             const RaidReward& reward) {
    // Tries run downwards, so "from" is the higher count: 999 and 500 give the text for 999, "~",
    // then the text for 500. When "from" is open, only the lower end is printed, after the "~".
    const std::string title = from == kOpen
                                  ? engine::Format("~{0}", Text(kTryText, to))
                                  : engine::Format("{0}~{1}", Text(kTryText, from), Text(kTryText, to));
    return {title, reward.gem};
}

RaidRewardInfoPopupCellData RaidRewardInfoPopupCellData::Try(int32_t count, const RaidReward& reward) {
    return {engine::Format("{0}", Text(kTryText, count)), reward.gem};
}

std::vector<int32_t> RaidRewardInfo::RankingRewardKeys() {
    return SortedKeys("ranking", std::less<int32_t>());
}

std::vector<int32_t> RaidRewardInfo::TryRewardKeys() {
    return SortedKeys("try", std::greater<int32_t>());
}

RaidReward RaidRewardInfo::RankingReward(int32_t key) {
    return RewardOf("ranking", key);
}

RaidReward RaidRewardInfo::TryReward(int32_t key) {
    return RewardOf("try", key);
}

// Ascending keys are the last rank of each bracket, so a bracket starts one past the key before
// it. Keys 1 to 5 give single ranks, 10 gives 6~10, 20 gives 11~20, and the final key gives 5001
// with an open end.
std::vector<RaidRewardInfoPopupCellData> RaidRewardInfo::MakeRankingRewardCells() {
    using Cell = RaidRewardInfoPopupCellData;
    const std::vector<int32_t> keys = RankingRewardKeys();
    std::vector<Cell> cells;
    for (size_t n = 0; n < keys.size(); ++n) {
        const RaidReward reward = RankingReward(keys[n]);
        // Tested first, so the later branches can read keys[n - 1], and a table with one key gives
        // a single closed row.
        if (n == 0) {
            cells.push_back(Cell::Ranking(keys[n], reward));
        } else if (n + 1 == keys.size()) {
            // The last key's own number never appears in a title; it only selects the reward.
            cells.push_back(Cell::Ranking(keys[n - 1] + 1, Cell::kOpen, reward));
        } else if (keys[n] - keys[n - 1] < 2) {
            // A gap of one leaves a single rank in the bracket: after 2, key 3 would otherwise
            // read 3~3.
            cells.push_back(Cell::Ranking(keys[n], reward));
        } else {
            cells.push_back(Cell::Ranking(keys[n - 1] + 1, keys[n], reward));
        }
    }
    return cells;
}

// The mirror image of the rank rows: keys descend and are the lowest count of their bracket, so a
// bracket begins one below the key before it. Key 1000 stands alone, 500 gives 999~500 and 300
// gives 499~300.
std::vector<RaidRewardInfoPopupCellData> RaidRewardInfo::MakeTryRewardCells() {
    using Cell = RaidRewardInfoPopupCellData;
    const std::vector<int32_t> keys = TryRewardKeys();
    std::vector<Cell> cells;
    for (size_t n = 0; n < keys.size(); ++n) {
        const RaidReward reward = TryReward(keys[n]);
        if (n == 0) {
            cells.push_back(Cell::Try(keys[n], reward));
        } else if (n + 1 == keys.size()) {
            // The closing row is titled down to 1 whatever its key is; the key only picks the
            // reward.
            cells.push_back(Cell::Try(Cell::kOpen, 1, reward));
        } else if (keys[n - 1] - keys[n] >= 2) {
            cells.push_back(Cell::Try(keys[n - 1] - 1, keys[n], reward));
        } else {
            cells.push_back(Cell::Try(keys[n], reward));
        }
    }
    return cells;
}

}  // namespace ui
