/*
 * Draws equipment and pet tiers by casting the weighted dice result directly, so the weights must
 * follow the tier enums' order.
 */
#include "game/balance/common_header_items.h"

#include <span>

namespace game {

EquipmentTier CommonHeader_Equipment::ChooseTier() {
    return static_cast<EquipmentTier>(framework::SecValueDice::Test(std::span<float>(EquipmentTierRatio)));
}

PetTier CommonHeader_Pet::ChooseTier() {
    return static_cast<PetTier>(framework::SecValueDice::Test(std::span<float>(TierRatio)));
}

}  // namespace game
