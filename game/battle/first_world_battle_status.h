#pragma once
// The saved first world: the time of the latest first clear, the cleared stages (31 a word), the
// map's scroll position and the four idle reward stocks.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/values/sec_value_int32.h"
#include "framework/values/sec_value_int64.h"
#include "game/core/saved_record.h"
#include "game/core/zr_resource.h"

namespace game {

// One idle reward stock. The stock counts 1/10000 of a resource unit and fills by the whole
// hours of the server clock (UTC) begun since its start time, at AmountPerDay thousandths of a
// unit a day, up to MaxStock units. Without a server clock nothing moves.
class FirstWorldBattleReward {
public:
    static constexpr int64_t RewardMult = 10000;
    static constexpr int64_t SecondsPerDay = 86400;

    FirstWorldBattleReward(int32_t rewardType = 0, int32_t maxStock = 0)
        : MaxStock(maxStock), m_rewardType(rewardType) {}

    // Whole units in stock.
    int64_t GetRewardAmount() const;
    // "{0}/{1}" of the stock and the maximum, or "[FF0000]MAX[-]/{0}" once full.
    std::string CurrentStockAmountString() const;
    std::string CurrentRewardString() const;
    // The daily amount in units ("200" for 200000).
    std::string AmountPerDayString() const;
    // Accrues the whole hours begun since the start time; lastClearTime starts a stock that has
    // not started yet.
    void Update(int64_t lastClearTime);
    // Starts the stock (empty, from now) unless it has started.
    void InitReward();
    // The resource of this kind with the whole units in stock.
    ZrResource GetReward() const;
    // Takes amount whole units out; the hour count restarts from now.
    void RewardTaken(int32_t amount);
    // The server clock's date-time in ticks plus AddTime seconds; none without a clock.
    std::optional<int64_t> Now() const;

    framework::SecValueInt32 AmountPerDay;
    framework::SecValueInt32 MaxStock;
    // 100-nanosecond ticks since 0001-01-01 UTC; 0 = not started.
    framework::SecValueInt64 RewardStartTime;
    framework::SecValueInt64 CurrentStock;
    int32_t AddTime = 0;
    int32_t m_rewardType;
};

class FirstWorldBattleStatus : public SavedRecord<FirstWorldBattleStatus> {
public:
    static constexpr uint32_t Signature = 0x7D2BA50Fu;
    static constexpr int32_t CurrentVersion = 0;
    static constexpr int32_t NumberOfRewards = 4;
    static constexpr int32_t StagesPerWord = 31;
    // The maximum stock of each reward kind, in whole units.
    static constexpr std::array<int32_t, NumberOfRewards> MaxStocks{20, 500, 50, 50};

    void Initialize() override;

    // A stage's four reward increments, by its row position; none for a stage without a row.
    using StageRewards = std::function<std::optional<std::array<int32_t, NumberOfRewards>>(int32_t stage)>;

    bool IsCleared(int32_t stage);
    void SetCleared(int32_t stage);
    // The stage's bit before the call; sets it when set is true.
    bool TestClearMask(int32_t stage, bool set);
    FirstWorldBattleReward& GetRewardInfo(int32_t idx) { return RewardMarkers[static_cast<size_t>(idx)]; }
    // Records a win: true only for a first clear, which adds the stage's increments to the daily
    // amounts, starts the challenge timer at now and counts the stage (every 50th is reported).
    bool StageClear(int32_t stage, int64_t now, const std::array<int32_t, NumberOfRewards>& increments);
    void AccumulateClearedStageReward(const std::array<int32_t, NumberOfRewards>& increments);
    // The daily amounts and ClearCount from the base amounts and the cleared stages 0..lastStage-1.
    void AnalyzeRewardInfo(int32_t lastStage, const StageRewards& rewards);
    // Starts the stocks of a player who has reached the world map's dungeon floor and cleared
    // nothing yet.
    void TestAndStartRewarding();

    template <typename Io>
    void Transfer(Io& io, int32_t /*version*/) {
        io.I64(LastClearTime);
        io.Float(MapPosition[0]);
        io.Float(MapPosition[1]);
        const int32_t words = io.Count(static_cast<int32_t>(ClearMask.size()), 4, "Cleared stage word");
        if constexpr (Io::Loading) {
            ClearMask.assign(static_cast<size_t>(words), framework::SecValueInt32(0));
        }
        for (framework::SecValueInt32& word : ClearMask) {
            io.I32(word);
        }
        for (FirstWorldBattleReward& reward : RewardMarkers) {
            io.I64(reward.RewardStartTime);
            io.I64(reward.CurrentStock);
        }
    }

    framework::SecValueInt64 LastClearTime;
    std::array<FirstWorldBattleReward, NumberOfRewards> RewardMarkers;
    std::vector<framework::SecValueInt32> ClearMask;
    std::array<float, 2> MapPosition{0.0f, 0.0f};
    // Rebuilt at start-up; not saved.
    framework::SecValueInt32 ClearCount;

private:
    framework::SecValueInt32& Word(int32_t stage);
};

}  // namespace game
