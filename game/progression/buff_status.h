#pragma once
// The saved buffs: the seconds left of each of the six timed buffs.

#include <array>
#include <cstdint>

#include "framework/values/sec_value_double.h"
#include "game/core/saved_record.h"

namespace game {

enum class BuffTypes : int32_t {
    TouchGold = 0,
    AutoTouch = 1,
    HeroDamage = 2,
    Barrier = 3,
    ShopGold = 4,
    TicketKey = 5,
    NumberOfTypes = 6,
};

class BuffStatus : public SavedRecord<BuffStatus> {
public:
    static constexpr uint32_t Signature = 0x0B6FF57Au;
    static constexpr int32_t CurrentVersion = 0;

    void Initialize() override;

    framework::SecValueDouble& RemainTime(BuffTypes type) { return RemainTimes[static_cast<size_t>(type)]; }

    template <typename Io>
    void Transfer(Io& io, int32_t /*version*/) {
        for (framework::SecValueDouble& time : RemainTimes) {
            io.F64(time);
        }
    }

    std::array<framework::SecValueDouble, static_cast<size_t>(BuffTypes::NumberOfTypes)> RemainTimes;
};

}  // namespace game
