#pragma once

#include <optional>
#include <vector>

#include "game/balance/balance_values.h"
#include "game/core/product_types.h"
#include "game/core/zr_resource_set.h"

namespace game {

// Shop constants: what each product grants and what the gem-priced ones cost.
class CommonHeader_Products {
public:
    using R = ZrResourceTypes;

    CommonHeader_Products();

    const ZrResource SpecialGemEvent1 = balance::Resource(R::Gem, 1500);
    const ZrResource SpecialGemEvent2 = balance::Resource(R::Gem, 4500);
    const ZrResource SpecialGemEvent3 = balance::Resource(R::Gem, 7500);
    const ZrResource SpecialGemEvent4 = balance::Resource(R::Gem, 15000);
    const ZrResource Gem1 = balance::Resource(R::Gem, 300);
    const ZrResource Gem2 = balance::Resource(R::Gem, 630);
    const ZrResource Gem3 = balance::Resource(R::Gem, 1320);
    const ZrResource Gem4 = balance::Resource(R::Gem, 3450);
    // Taps' worth of gold of the bought gold products.
    const framework::SecValueInt32 IAPGold = balance::Int(216000);
    const ZrResource SpecialSoulEvent1 = balance::Resource(R::SoulStone, 2200);
    const ZrResource SpecialSoulEvent2 = balance::Resource(R::SoulStone, 7000);
    // Seconds of automatic touch.
    const framework::SecValueInt32 BuffAutoTouchPackage = balance::Int(21600);
    // Pieces of each hero type at the package's tier, and captain pieces.
    const framework::SecValueInt32 HeroPiecePackageAmount = balance::Int(45);
    const framework::SecValueInt32 CaptainPiecePackageAmount = balance::Int(100);
    const std::vector<ZrResource> TicketKeyPackage{balance::Resource(R::TowerKey, 200),
                                                   balance::Resource(R::RaidTicket, 200)};
    const ZrResource TouchGold1Rewards = balance::Resource(R::Gem, 75);
    const ZrResource TouchGold2Rewards = balance::Resource(R::Gem, 150);
    const ZrResource TouchGold3Rewards = balance::Resource(R::Gem, 300);
    // Gold the touch-gold packages add to every tap for good.
    const framework::SecValueInt32 TouchGold1 = balance::Int(35);
    const framework::SecValueInt32 TouchGold2 = balance::Int(75);
    const framework::SecValueInt32 TouchGold3 = balance::Int(150);
    const std::vector<ZrResource> NewbiePackage2{balance::Resource(R::RuneTicketPremium, 5),
                                                 balance::Resource(R::EquipmentTicketPremium, 5)};
    const ZrResource RedStone1 = balance::Resource(R::RedStone, 500);
    const ZrResource RedStone2 = balance::Resource(R::RedStone, 1100);
    const ZrResource Soul1 = balance::Resource(R::SoulStone, 100);
    const ZrResource Soul1Price = balance::Resource(R::Gem, 100);
    const ZrResource Soul2 = balance::Resource(R::SoulStone, 550);
    const ZrResource Soul2Price = balance::Resource(R::Gem, 500);
    const framework::SecValueInt32 Gold = balance::Int(54000);
    const ZrResource GoldPrice = balance::Resource(R::Gem, 50);
    // Buff seconds and their gem prices.
    const framework::SecValueInt32 BuffAutoTouch = balance::Int(1800);
    const ZrResource BuffAutoTouchPrice = balance::Resource(R::Gem, 25);
    const framework::SecValueInt32 BuffTouchGold = balance::Int(1800);
    const ZrResource BuffTouchGoldPrice = balance::Resource(R::Gem, 25);
    const framework::SecValueInt32 BuffShopGold = balance::Int(1800);
    const ZrResource BuffShopGoldPrice = balance::Resource(R::Gem, 25);
    const framework::SecValueInt32 BuffDungeonATT = balance::Int(1800);
    const ZrResource BuffDungeonATTPrice = balance::Resource(R::Gem, 25);
    const framework::SecValueInt32 BuffDungeonBarrier = balance::Int(1800);
    const ZrResource BuffDungeonBarrierPrice = balance::Resource(R::Gem, 25);
    const framework::SecValueInt32 BuffTicketKey = balance::Int(1800);
    const ZrResource BuffTicketKeyPrice = balance::Resource(R::Gem, 25);
    const ZrResource Key = balance::Resource(R::TowerKey, 50);
    const ZrResource KeyPrice = balance::Resource(R::Gem, 50);
    const ZrResource Ticket = balance::Resource(R::RaidTicket, 50);
    const ZrResource TicketPrice = balance::Resource(R::Gem, 50);
    const ZrResource HardKey = balance::Resource(R::HardTowerKey, 50);
    const ZrResource HardKeyPrice = balance::Resource(R::Gem, 50);

    // Capacity of raid tickets, tower keys and hard-tower keys at capacity level 0..15.
    const balance::Ints MaxTicketAmounts;
    const balance::Ints MaxKeyAmounts;
    const balance::Ints MaxHardKeyAmounts;
    // Gem price of the capacity level-up from each level 0..14.
    const balance::Ints MaxTicketPrices;
    const balance::Ints MaxKeyPrices;
    const balance::Ints MaxHardKeyPrices;
    // Price of an evolution skin by hero tier C, B, A.
    const std::vector<ZrResource> EvolutionSkinPrice{balance::Resource(R::RedStone, 2000),
                                                     balance::Resource(R::RedStone, 2500),
                                                     balance::Resource(R::RedStone, 3000)};

    // A new resource of what the product grants: the fixed rewards copied, the gold products
    // made from the tap gold now. None for products without a single-resource reward.
    std::optional<ZrResource> GetResourceReward(ProductTypes type) const;
    // The tower keys and raid tickets of the ticket-and-key package; none for other products.
    std::optional<ZrResourceSet> GetResourceRewardSet(ProductTypes type) const;
    // The gem price of an in-game product; none for the others.
    std::optional<ZrResource> GetResourcePrice(ProductTypes type) const;
    // Buff seconds the product grants; 0 for other products.
    int32_t GetIntegerReward(ProductTypes type) const;
    // Gold a touch-gold package adds to every tap; 0 for other products.
    int32_t TouchGold(ProductTypes type) const;
    ZrResource GetEvolutionSkinPrice(int32_t tier) const;
};

}  // namespace game
