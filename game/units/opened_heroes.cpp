/*
 * Walks the stores by type and then tier, calling the handler at once for each opened hero.
 */
#include "game/units/opened_heroes.h"

#include "game/units/hero_store_status.h"
#include "game/units/hero_types.h"

namespace game {

void ForEachOpenedHero(const std::function<void(int32_t type, int32_t tier)>& handler) {
    HeroStoreStatus& stores = HeroStoreStatus::Instance();
    for (int32_t type = 0; type < NumberOfHeroTypes; ++type) {
        HeroStoreStatusData* store = stores.Get(type);
        // Before the stores are initialized Get finds none, so the walk ends without a call.
        if (store == nullptr) {
            continue;
        }
        for (int32_t tier = 0; tier < NumberOfHeroTiers; ++tier) {
            if (store->IsOpened(tier)) {
                handler(type, tier);
            }
        }
    }
}

}  // namespace game
