/*
 * Puts the war tower record in its starting state, with the floor, time, date and win count of
 * each tier at zero.
 */
#include "game/battle/war_tower_status.h"

namespace game {

void WarTowerStatus::Initialize() {
    for (int32_t tier = 0; tier < NumberOfTiers; ++tier) {
        LastPlayTimes[tier] = framework::SecValueInt64(0);
        CurrentFloors[tier] = framework::SecValueInt32(0);
        LastPlayDate[tier] = framework::SecValueInt32(0);
        PlayCount[tier] = framework::SecValueInt32(0);
    }
    RedStonePowder = framework::SecValueInt32(0);
}

}  // namespace game
