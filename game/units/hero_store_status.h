#pragma once
// The saved record of the 13 hero stores, each holding the status of its five heroes (tiers C to
// SS), saved in type order then tier order.

#include <cstdint>
#include <vector>

#include "game/core/saved_record.h"
#include "game/units/hero_status.h"
#include "game/units/hero_store.h"

namespace game {

class HeroStoreStatusData {
public:
    explicit HeroStoreStatusData(int32_t type);

    int32_t Type() const { return m_type; }
    int32_t NumberOfOpenedHeros() const { return m_openedHeros.Value(); }
    // None outside tiers 0..4.
    HeroStatus* GetStatus(int32_t tier);
    bool IsOpened(int32_t tier) const;
    // Recounts the opened heroes (after loading).
    void CountOpened();
    // Opens a tier (0..4) and counts it when it was not open.
    void Open(int32_t tier);
    HeroStore GetStore() const { return HeroStore(m_type); }

    std::vector<HeroStatus> m_heros;
    int32_t m_type;
    framework::SecValueInt32 m_openedHeros;
};

class HeroStoreStatus : public SavedRecord<HeroStoreStatus> {
public:
    static constexpr uint32_t Signature = 0xCA106BEFu;
    static constexpr int32_t CurrentVersion = 3;

    void Initialize() override;

    // The store of a type; none outside 0..12.
    HeroStoreStatusData* Get(int32_t type);
    // A hero's status; the captain's for (Captain, any tier); none outside the stores.
    HeroStatus* Get(int32_t type, int32_t tier);

    static bool IsPurchased(int32_t type);
    static bool IsPurchased(int32_t type, int32_t tier);
    static int32_t GetOpenedHerosNumber();
    static int32_t GetOpenedTowerNumber();

    template <typename Io>
    void Transfer(Io& io, int32_t version) {
        for (HeroStoreStatusData& store : m_heroStores) {
            for (HeroStatus& status : store.m_heros) {
                status.Transfer(io, version);
            }
        }
    }
    void AfterLoad(int32_t version);

    std::vector<HeroStoreStatusData> m_heroStores;
};

}  // namespace game
