/*
 * Rebuilds the saved store list with one entry per type in type order, so that a checked store
 * type can serve directly as its index.
 */
#include "game/battle/store_upgrade_status.h"

namespace game {

void StoreUpgradeStatus::Initialize() {
    YearMonthDayNumber = framework::SecValueInt32(0);
    TimeStamp = framework::SecValueInt64(0);
    m_datas.clear();
    for (int32_t type = 0; type < NumberOfStores; ++type) {
        m_datas.emplace_back(type);
    }
}

StoreUpgradeProgress* StoreUpgradeStatus::Get(int32_t type) {
    if (type < 0 || type >= static_cast<int32_t>(m_datas.size())) {
        return nullptr;
    }
    return &m_datas[type];
}

}  // namespace game
