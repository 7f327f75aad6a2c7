/*
 * Keeps the town's stores in one list, where a store's index is its place. AddTower refuses a type
 * already listed, and otherwise grows the list and the three decoration layers together.
 * SwitchTower reorders the list alone.
 */
#include "game/town/land_status.h"

#include <utility>

#include "game/town/decoration_status.h"

namespace game {

int32_t LandStatus::TypeForIndex(int32_t idx) {
    const std::vector<int32_t>& stores = Instance().m_stores;
    if (idx < 0 || idx >= static_cast<int32_t>(stores.size())) {
        return NoStore;
    }
    return stores[static_cast<size_t>(idx)];
}

int32_t LandStatus::IndexForType(int32_t type) {
    const std::vector<int32_t>& stores = Instance().m_stores;
    for (size_t i = 0; i < stores.size(); ++i) {
        if (stores[i] == type) {
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

int32_t LandStatus::AddTower(int32_t type) {
    if (IndexForType(type) != -1) {
        return -1;
    }
    Instance().m_stores.push_back(type);
    // A store brings 3 front slots, 2 back and 1 sky, so adding three stores adds 9, 6 and 3.
    for (int32_t i = 0; i < FrontDecoPerCell; ++i) {
        DecorationStatus::Front().Add(-1);
    }
    for (int32_t i = 0; i < BackDecoPerCell; ++i) {
        DecorationStatus::Back().Add(-1);
    }
    for (int32_t i = 0; i < SkyDecoPerCell; ++i) {
        DecorationStatus::Sky().Add(-1);
    }
    // This is a count, not a position: the new store's index is one less.
    return Size();
}

void LandStatus::SwitchTower(int32_t lhs, int32_t rhs) {
    std::vector<int32_t>& stores = Instance().m_stores;
    const int32_t count = static_cast<int32_t>(stores.size());
    if (lhs < 0 || rhs < 0 || lhs >= count || rhs >= count) {
        return;
    }
    std::swap(stores[static_cast<size_t>(lhs)], stores[static_cast<size_t>(rhs)]);
}

}  // namespace game
