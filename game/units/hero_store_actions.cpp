/*
 * Opens one tier of a store and keeps its cached count in step.
 */
#include "game/units/hero_store_status.h"

namespace game {

void HeroStoreStatusData::Open(int32_t tier) {
    HeroStatus* status = GetStatus(tier);
    if (status == nullptr) {
        return;
    }
    // Checked before the status opens, so opening a tier twice counts it once.
    if (!status->IsOpened()) {
        m_openedHeros.Add(1);
    }
    status->Open();
}

}  // namespace game
