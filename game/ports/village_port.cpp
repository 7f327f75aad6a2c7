/*
 * Lays out a headless village as one horizontal strip, where x follows from the slot or store
 * count and z always repeats y.
 */
#include "game/ports/village_port.h"

#include "engine/core/random.h"

namespace game {

engine::Vector3 VillagePort::GetPosition(int32_t slot) {
    // Half a cell centres the spot: slot 2 gives 650 + 444 + 111 = 1205.
    const float x = StoreHeaderWidth + static_cast<float>(slot) * StoreCellWidth + StoreCellWidth / 2.0f;
    return {x, StoreSpotY, StoreSpotY};
}

engine::Vector3 VillagePort::GenNovicePosition() {
    const int32_t offset = engine::Random::Range(-NoviceAreaHeight / 2, NoviceAreaHeight / 2);
    const float y = NoviceAreaCentreY + static_cast<float>(offset);
    return {NoviceAreaX, y, y};
}

engine::Vector3 VillagePort::GetEntrancePosition(int32_t stores) {
    const float x = StoreHeaderWidth + static_cast<float>(stores) * StoreCellWidth + 150.0f;
    return {x, NoviceAreaCentreY, NoviceAreaCentreY};
}

}  // namespace game
