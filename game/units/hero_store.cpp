/*
 * Builds the sprite name from the type and the store's cached count of opened heroes: type 0 gives
 * "House_1", or "upgrade_House_1" from three opened heroes on.
 */
#include "game/units/hero_store.h"

#include "engine/text/format.h"
#include "game/units/hero_store_status.h"

namespace game {

std::string HeroStore::GetSpriteName(int32_t type) {
    const HeroStoreStatusData* store = HeroStoreStatus::Instance().Get(type);
    const bool upgraded = store != nullptr && store->NumberOfOpenedHeros() > 2;
    return engine::Format("{0}House_{1}", upgraded ? "upgrade_" : "", type + 1);
}

}  // namespace game
