#pragma once
// The saved first world: the time of the latest first clear, the cleared stages (31 a word), the
// map's scroll position and the four idle reward stocks.

#include <array>
#include <cstdint>
#include <vector>

#include "framework/values/sec_value_int32.h"
#include "framework/values/sec_value_int64.h"
#include "game/core/saved_record.h"

namespace game {

// One idle reward stock. The stock counts 1/10000 of a resource unit.
class FirstWorldBattleReward {
public:
    static constexpr int64_t RewardMult = 10000;

    FirstWorldBattleReward(int32_t rewardType = 0, int32_t maxStock = 0)
        : MaxStock(maxStock), m_rewardType(rewardType) {}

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

    bool IsCleared(int32_t stage);
    void SetCleared(int32_t stage);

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
