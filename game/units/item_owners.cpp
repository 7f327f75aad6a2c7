#include "game/units/item_owners.h"

#include "engine/core/log.h"
#include "game/core/captain_data_row.h"

namespace game {

ItemOwners& ItemOwners::Current() {
    static ItemOwners owners;
    return owners;
}

int32_t ItemOwners::ReinforceLevelOf(int32_t heroIndex) const {
    if (!ReinforceLevel) {
        engine::Log::Error("The reinforce level of hero {} was asked before the heroes were set up",
                           heroIndex);
        return -1;
    }
    return ReinforceLevel(heroIndex);
}

int32_t ItemOwners::TierOf(int32_t heroIndex) const {
    if (heroIndex == CaptainDataRow::CaptainIndex) {
        return CaptainTier;
    }
    if (!HeroTier) {
        engine::Log::Error("The tier of hero {} was asked before the heroes were set up", heroIndex);
        return 0;
    }
    return HeroTier(heroIndex);
}

bool ItemOwners::IsOpenedHero(int32_t heroIndex) const {
    if (heroIndex == CaptainDataRow::CaptainIndex) {
        return true;
    }
    if (!IsOpened) {
        engine::Log::Error("Whether hero {} is opened was asked before the heroes were set up", heroIndex);
        return false;
    }
    return IsOpened(heroIndex);
}

void ItemOwners::NotifyCombined(ItemKind kind) const {
    if (Combined) {
        Combined(kind);
    }
}

}  // namespace game
