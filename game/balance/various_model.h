#pragma once

#include <memory>

#include "game/core/product_types.h"
#include "game/core/upgradable.h"

namespace game {

// The capacity upgrades of the shop (tower keys, raid tickets, hard-tower keys) over the capacity
// levels of the player record. Keeps no state: each call makes a new upgradable.
class VariousModel {
public:
    // KeyMax, TicketMax and HardKeyMax give their capacity upgradable; any other product none.
    static std::unique_ptr<Upgradable> GetUpgradable(ProductTypes productType);
    static std::unique_ptr<Upgradable> GetMaxKeyUpgradable();
    static std::unique_ptr<Upgradable> GetMaxTicketUpgradable();
    static std::unique_ptr<Upgradable> GetMaxHardKeyUpgradable();
};

}  // namespace game
