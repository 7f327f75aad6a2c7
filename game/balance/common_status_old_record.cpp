#include "game/balance/common_header.h"
#include "game/balance/various_model.h"
#include "game/core/common_status.h"
#include "game/core/zr_resource.h"

// The one step of loading the player record that reads balance constants. The record sits below
// the constants, so this part of it is built here, beside them.

namespace game {

// Records before the hard tower had no keys for it: a player who can already enter it gets a full
// stock, as clearing the opening floor would have given.
void CommonStatus::GrantHardTowerKeysOfOldRecord() {
    const bool canEnterHardTower = TowerFloor.Value() + 1 >= CommonHeader::Tower().HardTowerCondition.Value();
    if (canEnterHardTower) {
        ZrResource::Earn(ZrResourceTypes::HardTowerKey,
                         VariousModel::GetMaxHardKeyUpgradable()->EffectLong());
    }
}

}  // namespace game
