#pragma once
// The saved second world: the stages waiting out their time after a win, two flag bits and the
// map's scroll position.

#include <array>
#include <cstdint>
#include <vector>

#include "framework/values/sec_value_int32.h"
#include "framework/values/sec_value_int64.h"
#include "game/core/saved_record.h"

namespace game {

class SecondWorldBattleStatus : public SavedRecord<SecondWorldBattleStatus> {
public:
    static constexpr uint32_t Signature = 0xB2DC0576u;
    static constexpr int32_t CurrentVersion = 1;

    enum class AdditionalStateTypes : int32_t { MapPositionApplied = 0, LastWorldIsSecond = 1 };

    // One waiting stage: until which server second it waits, and its row in the stage table.
    class ClearInfoElement {
    public:
        ClearInfoElement(int64_t waitUntil = 0, int32_t stage = 0) : m_time(waitUntil), Stage(stage) {}
        int64_t WaitUntil() const { return m_time.Value(); }

        framework::SecValueInt64 m_time;
        int32_t Stage;
    };

    void Initialize() override;

    bool GetState(AdditionalStateTypes type) const;
    void SetState(AdditionalStateTypes type, bool value);

    template <typename Io>
    void Transfer(Io& io, int32_t version) {
        io.Float(MapPosition[0]);
        io.Float(MapPosition[1]);
        const int32_t count = io.Count(static_cast<int32_t>(ClearInfos.size()), 12, "Waiting stage");
        if constexpr (Io::Loading) {
            ClearInfos.assign(static_cast<size_t>(count), ClearInfoElement());
        }
        for (ClearInfoElement& element : ClearInfos) {
            io.I64(element.m_time);
            io.Int(element.Stage);
        }
        if (version > 0) {
            io.I32(AdditionalStates);
        }
    }

    std::vector<ClearInfoElement> ClearInfos;
    framework::SecValueInt32 AdditionalStates;
    std::array<float, 2> MapPosition{0.0f, 0.0f};
};

}  // namespace game
