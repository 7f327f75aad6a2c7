#pragma once
// The saved attendance: when the normal row was last taken from, whether the premium row was
// bought, and which days of each row were taken (bit d for day d).

#include <cstdint>

#include "framework/values/sec_value_int32.h"
#include "framework/values/sec_value_int64.h"
#include "game/core/saved_record.h"

namespace game {

class AttendanceStatus : public SavedRecord<AttendanceStatus> {
public:
    static constexpr uint32_t Signature = 0xA77E1AD0u;
    static constexpr int32_t CurrentVersion = 0;

    void Initialize() override { Reset(); }
    // The four saved fields back to 0.
    void Reset() override;

    template <typename Io>
    void Transfer(Io& io, int32_t /*version*/) {
        io.I64(LastTakenTime);
        io.I32(PurchaseStatus);
        io.I32(NormalRewardTaken);
        io.I32(PremiumRewardTaken);
    }

    // The premium row was bought (the purchase grant stores 1).
    bool PremiumPurchased() const { return PurchaseStatus.Value() == 1; }
    void SetPremiumPurchased(int32_t value) { PurchaseStatus.SetValue(value); }

    framework::SecValueInt64 LastTakenTime;
    framework::SecValueInt32 PurchaseStatus;
    framework::SecValueInt32 NormalRewardTaken;
    framework::SecValueInt32 PremiumRewardTaken;
};

}  // namespace game
