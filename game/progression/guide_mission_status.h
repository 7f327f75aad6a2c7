#pragma once
// The saved guide: the counters the guide missions measure, the current mission and its progress.

#include <cstdint>

#include "framework/values/sec_value_int32.h"
#include "game/core/saved_record.h"

namespace game {

class GuideMissionStatus : public SavedRecord<GuideMissionStatus> {
public:
    static constexpr uint32_t Signature = 0x661DECBFu;
    static constexpr int32_t CurrentVersion = 1;

    void Initialize() override { Reset(); }
    // All five fields back to 0.
    void Reset() override;

    template <typename Io>
    void Transfer(Io& io, int32_t /*version*/) {
        io.I32(PieceGotcha);
        io.I32(AchievemntComplete);
        io.I32(PieceUpgrade);
        io.I32(CurrentMission);
        io.I32(ProgressCounter);
    }

    framework::SecValueInt32 PieceGotcha;
    framework::SecValueInt32 AchievemntComplete;
    framework::SecValueInt32 PieceUpgrade;
    framework::SecValueInt32 CurrentMission;
    framework::SecValueInt32 ProgressCounter;
};

}  // namespace game
