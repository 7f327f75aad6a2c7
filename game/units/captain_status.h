#pragma once
// The captain's saved record: the captain's hero status (opened from the start), the levels of
// the 11 costumes, the costume worn and the revive time still to wait.

#include <array>
#include <cstdint>

#include "framework/values/sec_value_float.h"
#include "game/core/saved_record.h"
#include "game/units/hero_status.h"

namespace game {

class CaptainStatus : public SavedRecord<CaptainStatus> {
public:
    static constexpr uint32_t Signature = 0xCAA17ACDu;
    static constexpr int32_t CurrentVersion = 3;
    static constexpr int32_t NumberOfCostumes = 11;

    void Initialize() override;

    template <typename Io>
    void Transfer(Io& io, int32_t version) {
        m_status.Transfer(io, version);
        for (framework::SecValueInt32& level : m_costumeLevels) {
            io.I32(level);
        }
        io.I32(CurrentCostume);
        io.F32(ReviveTime);
    }

    HeroStatus m_status{HeroIdentity::Captain, HeroIdentity::Captain, true};
    std::array<framework::SecValueInt32, NumberOfCostumes> m_costumeLevels;
    framework::SecValueFloat ReviveTime;
    framework::SecValueInt32 CurrentCostume;
};

}  // namespace game
