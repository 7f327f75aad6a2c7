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

    // Decoration slots each store's cell adds to the front, back and sky layers.
    static constexpr int32_t FrontDecoPerCell = 3;
    static constexpr int32_t BackDecoPerCell = 2;
    static constexpr int32_t SkyDecoPerCell = 1;
    // The type read for a position without a store.
    static constexpr int32_t NoStore = 13;

    void Initialize() override { m_stores.clear(); }

    const std::vector<int32_t>& Stores() const { return m_stores; }

    static int32_t Size() { return static_cast<int32_t>(Instance().m_stores.size()); }
    static int32_t TypeForIndex(int32_t idx);
    // The first position of the type; -1 when it is not on the land.
    static int32_t IndexForType(int32_t type);
    // Appends a store with its cell of decoration slots and gives the new store count; -1 (and
    // nothing added) when the type is already on the land.
    static int32_t AddTower(int32_t type);
    // Swaps two positions when both exist; the decoration slots stay where they are.
    static void SwitchTower(int32_t lhs, int32_t rhs);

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
