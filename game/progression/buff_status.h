#pragma once
// The saved buffs: the seconds left of each of the six timed buffs.

#include <array>
#include <cstdint>

#include "framework/values/sec_value_double.h"
#include "game/balance/balance_types.h"
#include "game/core/saved_record.h"

namespace game {

class BuffStatus : public SavedRecord<BuffStatus> {
public:
    static constexpr uint32_t Signature = 0x0B6FF57Au;
    static constexpr int32_t CurrentVersion = 0;
    static constexpr size_t NumberOfBuffs = 6;

    void Initialize() override;

    framework::SecValueDouble& RemainTime(BuffTypes type) { return RemainTimes[static_cast<size_t>(type)]; }

    template <typename Io>
    void Transfer(Io& io, int32_t /*version*/) {
        for (framework::SecValueDouble& time : RemainTimes) {
            io.F64(time);
        }
    }

    std::array<framework::SecValueDouble, NumberOfBuffs> RemainTimes;
};

}  // namespace game
