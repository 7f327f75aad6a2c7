#pragma once
// The saved war tower: per hero tier the next floor to clear, the time and date of the last won
// battle and the wins counted that day, and the red-stone powder not yet exchanged.

#include <array>
#include <cstdint>

#include "framework/values/sec_value_int32.h"
#include "framework/values/sec_value_int64.h"
#include "game/core/saved_record.h"

namespace game {

class WarTowerStatus : public SavedRecord<WarTowerStatus> {
public:
    static constexpr uint32_t Signature = 0xA0E2B921u;
    static constexpr int32_t CurrentVersion = 0;
    static constexpr int32_t NumberOfTiers = 5;

    void Initialize() override;

    // Saved in an order of its own: powder, floors, times, dates, counts.
    template <typename Io>
    void Transfer(Io& io, int32_t /*version*/) {
        io.I32(RedStonePowder);
        for (framework::SecValueInt32& floor : CurrentFloors) {
            io.I32(floor);
        }
        for (framework::SecValueInt64& time : LastPlayTimes) {
            io.I64(time);
        }
        for (framework::SecValueInt32& date : LastPlayDate) {
            io.I32(date);
        }
        for (framework::SecValueInt32& count : PlayCount) {
            io.I32(count);
        }
    }

    std::array<framework::SecValueInt64, NumberOfTiers> LastPlayTimes;
    std::array<framework::SecValueInt32, NumberOfTiers> CurrentFloors;
    std::array<framework::SecValueInt32, NumberOfTiers> LastPlayDate;
    std::array<framework::SecValueInt32, NumberOfTiers> PlayCount;
    framework::SecValueInt32 RedStonePowder;
};

}  // namespace game
