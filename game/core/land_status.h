#pragma once
// The saved order of the hero stores in the town, from left to right.

#include <cstdint>
#include <vector>

#include "game/core/saved_record.h"

namespace game {

class LandStatus : public SavedRecord<LandStatus> {
public:
    static constexpr uint32_t Signature = 0x1A2D682Fu;
    static constexpr int32_t CurrentVersion = 0;

    void Initialize() override { m_stores.clear(); }

    const std::vector<int32_t>& Stores() const { return m_stores; }

    template <typename Io>
    void Transfer(Io& io, int32_t /*version*/) {
        const int32_t count = io.Count(static_cast<int32_t>(m_stores.size()), 4, "Store");
        if constexpr (Io::Loading) {
            m_stores.assign(static_cast<size_t>(count), 0);
        }
        for (int32_t& store : m_stores) {
            io.Int(store);
        }
    }

    std::vector<int32_t> m_stores;
};

}  // namespace game
