/*
 * Keeps the hero stores in one shared record, each with a status per tier and a cached count of
 * the open ones. Initialize has to run first: until then there are no stores and Get(type) finds
 * nothing. Open raises the count one hero at a time, while AfterLoad recounts, because Transfer
 * fills the statuses without touching the count.
 */
#include "game/units/hero_store_status.h"

#include "game/units/captain_status.h"

namespace game {

HeroStoreStatusData::HeroStoreStatusData(int32_t type) : m_type(type) {
    // Room for all tiers is taken up front, so adding a status never moves those already made.
    m_heros.reserve(HeroIdentity::NumberOfTiers);
    for (int32_t tier = 0; tier < HeroIdentity::NumberOfTiers; ++tier) {
        m_heros.emplace_back(type, tier);
    }
}

HeroStatus* HeroStoreStatusData::GetStatus(int32_t tier) {
    if (tier < 0 || tier >= HeroIdentity::NumberOfTiers) {
        return nullptr;
    }
    return &m_heros[tier];
}

bool HeroStoreStatusData::IsOpened(int32_t tier) const {
    if (tier < 0 || tier >= HeroIdentity::NumberOfTiers) {
        return false;
    }
    return m_heros[tier].IsOpened();
}

void HeroStoreStatusData::CountOpened() {
    int32_t opened = 0;
    for (const HeroStatus& status : m_heros) {
        opened += status.IsOpened() ? 1 : 0;
    }
    m_openedHeros.SetValue(opened);
}

void HeroStoreStatus::Initialize() {
    // Once made, the statuses are given back their start values in place: hero objects and
    // level lines hold the statuses' own guarded numbers, which must stay where they are.
    if (m_heroStores.size() == static_cast<size_t>(HeroIdentity::NumberOfTypes)) {
        for (HeroStoreStatusData& store : m_heroStores) {
            for (HeroStatus& status : store.m_heros) {
                status = HeroStatus(status.Type(), status.Tier());
            }
            // The count is cached apart from the statuses, so it has to go back with them.
            store.m_openedHeros.SetValue(0);
        }
        return;
    }
    m_heroStores.clear();
    m_heroStores.reserve(HeroIdentity::NumberOfTypes);
    for (int32_t type = 0; type < HeroIdentity::NumberOfTypes; ++type) {
        m_heroStores.emplace_back(type);
    }
}

HeroStoreStatusData* HeroStoreStatus::Get(int32_t type) {
    if (type < 0 || type >= static_cast<int32_t>(m_heroStores.size())) {
        return nullptr;
    }
    return &m_heroStores[type];
}

HeroStatus* HeroStoreStatus::Get(int32_t type, int32_t tier) {
    if (type == HeroIdentity::Captain) {
        // The captain belongs to no store, so the tier is ignored and this test comes before the
        // store lookup, which would find nothing.
        return &CaptainStatus::Instance().m_status;
    }
    HeroStoreStatusData* store = Get(type);
    return store != nullptr ? store->GetStatus(tier) : nullptr;
}

bool HeroStoreStatus::IsPurchased(int32_t type) {
    return IsPurchased(type, 0);
}

bool HeroStoreStatus::IsPurchased(int32_t type, int32_t tier) {
    HeroStoreStatusData* store = Instance().Get(type);
    // False for the captain too, since Get(type) covers the stores alone.
    return store != nullptr && store->IsOpened(tier);
}

int32_t HeroStoreStatus::GetOpenedHerosNumber() {
    int32_t sum = 0;
    for (const HeroStoreStatusData& store : Instance().m_heroStores) {
        sum += store.NumberOfOpenedHeros();
    }
    return sum;
}

int32_t HeroStoreStatus::GetOpenedTowerNumber() {
    int32_t count = 0;
    for (const HeroStoreStatusData& store : Instance().m_heroStores) {
        // A store counts by its lowest tier alone: one store with tiers 0 and 1 open and another
        // with just tier 2 open give 1.
        count += store.IsOpened(0) ? 1 : 0;
    }
    return count;
}

void HeroStoreStatus::AfterLoad(int32_t /*version*/) {
    for (HeroStoreStatusData& store : m_heroStores) {
        store.CountOpened();
    }
}

}  // namespace game
