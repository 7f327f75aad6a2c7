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
    bool MapPositionApplied() const { return GetState(AdditionalStateTypes::MapPositionApplied); }
    void SetMapPositionApplied(bool value) { SetState(AdditionalStateTypes::MapPositionApplied, value); }
    bool LastWorldIsSecond() const { return GetState(AdditionalStateTypes::LastWorldIsSecond); }
    void SetLastWorldIsSecond(bool value) { SetState(AdditionalStateTypes::LastWorldIsSecond, value); }

    // The first element of a stage; none when the stage is not waiting.
    const ClearInfoElement* Get(int32_t stage) const;
    // Replaces the element of the same stage in its place, or appends it.
    void Set(const ClearInfoElement& info);
    // A win of the stage at server second now: it waits waitingTime seconds from now.
    const ClearInfoElement& NowCleared(int32_t stage, int64_t now, int32_t waitingTime);
    // Forgets the stage's element, if any.
    void WaitingTimeExpired(int32_t stage);
    // How many stages still wait at server second now.
    int32_t NumberOfClearedStages(int64_t now) const;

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
