#pragma once
// Rune, equipment and pet constants: inventories, rune deck slots and item tiers.

#include <vector>

#include "game/balance/balance_types.h"
#include "game/balance/balance_values.h"

namespace game {

// What the three item inventories share.
struct ItemInventoryConstants {
    const framework::SecValueInt32 MaxInventorySize = balance::Int(1000);
    // Slots added by one inventory purchase, and its price.
    const framework::SecValueInt32 InventoryIncreaseUnit = balance::Int(25);
    const ZrResource InventoryIncreasePrice = balance::Resource(ZrResourceTypes::SoulStone, 50);
    // Items of level 0 sell in groups of this many.
    const framework::SecValueInt32 Lv1SellAmount = balance::Int(10);
};

class CommonHeader_Rune : public ItemInventoryConstants {
public:
    // Reinforce level that opens each of the five normal rune slots.
    const balance::Ints DeckOpenConditions = balance::IntArray({0, 2, 4, 6, 8});
    // Prices of the three soul slots and the two gem slots.
    const std::vector<ZrResource> DeckSoulPrices{balance::Resource(ZrResourceTypes::SoulStone, 200),
                                                 balance::Resource(ZrResourceTypes::SoulStone, 200),
                                                 balance::Resource(ZrResourceTypes::SoulStone, 200)};
    const std::vector<ZrResource> DeckGemPrices{balance::Resource(ZrResourceTypes::Gem, 200),
                                                balance::Resource(ZrResourceTypes::Gem, 200)};
};

class CommonHeader_Equipment : public ItemInventoryConstants {
public:
    balance::Weights EquipmentTierRatio{50, 20, 15, 10, 5};
    EquipmentTier ChooseTier();
};

class CommonHeader_Pet : public ItemInventoryConstants {
public:
    balance::Weights TierRatio{50, 20, 15, 10, 5};
    PetTier ChooseTier();
};

}  // namespace game
