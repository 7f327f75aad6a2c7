#pragma once
// The saved decorations of the town: the slots of the front, back and sky layers, the road shown,
// the time left of automatic soul collection and the levels of the 13 dungeon decorations.

#include <array>
#include <cstdint>
#include <vector>

#include "framework/values/sec_value_int32.h"
#include "framework/values/sec_value_int64.h"
#include "game/core/saved_record.h"

namespace game {

// The slots of one layer: per slot the index of the decoration whose first slot it is, or -1
// for a slot that is empty or covered by a decoration starting earlier.
class DecoIndexWrapper {
public:
    std::vector<int32_t> m_data;

    template <typename Io>
    void Transfer(Io& io) {
        const int32_t count = io.Count(static_cast<int32_t>(m_data.size()), 4, "Decoration slot");
        if constexpr (Io::Loading) {
            m_data.assign(static_cast<size_t>(count), -1);
        }
        for (int32_t& slot : m_data) {
            io.Int(slot);
        }
    }
};

class DecorationStatus : public SavedRecord<DecorationStatus> {
public:
    static constexpr uint32_t Signature = 0xDEC0D60Fu;
    static constexpr int32_t CurrentVersion = 1;
    static constexpr int32_t NumberOfDungeonDecorations = 13;

    void Initialize() override;

    template <typename Io>
    void Transfer(Io& io, int32_t version) {
        io.I32(CurrentRoad);
        m_front.Transfer(io);
        m_back.Transfer(io);
        m_sky.Transfer(io);
        if (version >= 1) {
            io.I64(AutoCollectTimems);
        } else if constexpr (Io::Loading) {
            // The first records kept the collection time in seconds.
            float seconds = 0.0f;
            io.Float(seconds);
            AutoCollectTimems.SetValue(static_cast<int64_t>(seconds * 1000.0f));
        } else {
            io.Float(static_cast<float>(AutoCollectTimems.Value()) / 1000.0f);
        }
        for (framework::SecValueInt32& level : DungeonDecoLevels) {
            io.I32(level);
        }
    }

    DecoIndexWrapper m_front;
    DecoIndexWrapper m_back;
    DecoIndexWrapper m_sky;
    framework::SecValueInt64 AutoCollectTimems;
    framework::SecValueInt32 CurrentRoad;
    std::array<framework::SecValueInt32, NumberOfDungeonDecorations> DungeonDecoLevels;
};

}  // namespace game
