#pragma once
// The saved store upgrades: per hero store its upgrade level, the damage dealt to the level's
// enemy so far and the day's tries, with the date and time of the last daily reset.

#include <cstdint>
#include <vector>

#include "framework/values/sec_value_int32.h"
#include "framework/values/sec_value_int64.h"
#include "game/core/saved_record.h"

namespace game {

class StoreUpgradeProgress {
public:
    explicit StoreUpgradeProgress(int32_t type = 0) : Type(type) {}

    int32_t Type;
    framework::SecValueInt32 Level;
    framework::SecValueInt64 accumulatedDamage;
    framework::SecValueInt32 TryCount;
};

class StoreUpgradeStatus : public SavedRecord<StoreUpgradeStatus> {
public:
    static constexpr uint32_t Signature = 0xAF260BDEu;
    static constexpr int32_t CurrentVersion = 1;
    static constexpr int32_t NumberOfStores = 13;

    void Initialize() override;

    // The progress of a store type; none outside 0..12.
    StoreUpgradeProgress* Get(int32_t type);

    template <typename Io>
    void Transfer(Io& io, int32_t version) {
        io.I32(YearMonthDayNumber);
        const int32_t count = io.Count(NumberOfStores, 16, "Store upgrade");
        if constexpr (Io::Loading) {
            if (count > NumberOfStores) {
                throw framework::SaveDataError("Incompatible SaveData. Store upgrade count " +
                                               std::to_string(count));
            }
        }
        for (int32_t i = 0; i < count; ++i) {
            StoreUpgradeProgress& progress = m_datas[i];
            io.I32(progress.Level);
            io.I32(progress.TryCount);
            io.I64(progress.accumulatedDamage);
        }
        if (version > 0) {
            io.I64(TimeStamp);
        }
    }

    framework::SecValueInt32 YearMonthDayNumber;
    framework::SecValueInt64 TimeStamp;
    std::vector<StoreUpgradeProgress> m_datas;
};

}  // namespace game
