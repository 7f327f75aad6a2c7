/*
 * Maps a shop product to what it grants and what it costs, with a separate lookup for each kind of
 * answer. A lookup that does not apply to a product answers none or 0, so a caller may need
 * several to learn the whole grant. Fixed resources go out as clones, which leaves the constants
 * untouched, while gold rewards are computed at each call from the current tap gold.
 */
#include "game/balance/common_header_products.h"

#include "game/balance/common_header.h"

namespace game {

namespace {
using P = ProductTypes;

// Level lv holds 50 + 10 * lv, so level 3 gives 80 and the top level, 15, gives 200.
balance::Ints Capacities() {
    return balance::IntArray({50, 60, 70, 80, 90, 100, 110, 120, 130, 140, 150, 160, 170, 180, 190, 200});
}

// One entry fewer than the capacities, because the top level has nothing to move up to;
// VariousModel relies on this to give that level an empty price.
balance::Ints CapacityPrices() {
    return balance::IntArray({50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50});
}

// The cast drops any fraction of a gold piece instead of rounding.
ZrResource GoldOf(float gold) {
    return ZrResource(ZrResourceTypes::Gold, static_cast<int64_t>(gold));
}
}  // namespace

CommonHeader_Products::CommonHeader_Products()
    : MaxTicketAmounts(Capacities()),
      MaxKeyAmounts(Capacities()),
      MaxHardKeyAmounts(Capacities()),
      MaxTicketPrices(CapacityPrices()),
      MaxKeyPrices(CapacityPrices()),
      MaxHardKeyPrices(CapacityPrices()) {}

std::optional<ZrResource> CommonHeader_Products::GetResourceReward(ProductTypes type) const {
    switch (type) {
        case P::IAPSpecialGem1:
            return SpecialGemEvent1.Clone();
        case P::IAPSpecialGem2:
            return SpecialGemEvent2.Clone();
        case P::IAPSpecialGem3:
            return SpecialGemEvent3.Clone();
        case P::IAPSpecialGem4:
            return SpecialGemEvent4.Clone();
        case P::IAPGem1:
            return Gem1.Clone();
        case P::IAPGem2:
            return Gem2.Clone();
        case P::IAPGem3:
            return Gem3.Clone();
        case P::IAPGem4:
            return Gem4.Clone();
        case P::IAPGold:
            return GoldOf(CommonHeader::Inputs().CurrentTouchGoldPure() *
                          static_cast<float>(IAPGold.Value()));
        // The 5.5 is applied in double and the result goes straight to int64_t, since GoldOf would
        // narrow it to float first. A tap gold of 10 gives 10 * 216000 = 2160000, then 11880000.
        case P::IAPGold2: {
            const float gold =
                CommonHeader::Inputs().CurrentTouchGoldPure() * static_cast<float>(IAPGold.Value());
            return ZrResource(ZrResourceTypes::Gold, static_cast<int64_t>(static_cast<double>(gold) * 5.5));
        }
        // This is 23 times the IAPGold reward: a tap gold of 10 gives 49680000.
        case P::IAPGold3:
            return GoldOf(CommonHeader::Inputs().CurrentTouchGoldPure() *
                          static_cast<float>(IAPGold.Value()) * 23.0f);
        case P::IAPSpecialSoul1:
            return SpecialSoulEvent1.Clone();
        case P::IAPSpecialSoul2:
            return SpecialSoulEvent2.Clone();
        case P::IAPTouchGoldPackage1:
            return TouchGold1Rewards.Clone();
        case P::IAPTouchGoldPackage2:
            return TouchGold2Rewards.Clone();
        case P::IAPTouchGoldPackage3:
            return TouchGold3Rewards.Clone();
        case P::IAPRedStone1:
            return RedStone1.Clone();
        case P::IAPRedStone2:
            return RedStone2.Clone();
        case P::Soul1:
            return Soul1.Clone();
        case P::Soul2:
            return Soul2.Clone();
        // Uses its own count of 54000 taps, a quarter of IAPGold's, so a tap gold of 10 gives
        // 540000.
        case P::Gold:
            return GoldOf(CommonHeader::Inputs().CurrentTouchGoldPure() * static_cast<float>(Gold.Value()));
        case P::Key:
            return Key.Clone();
        case P::Ticket:
            return Ticket.Clone();
        case P::HardKey:
            return HardKey.Clone();
        default:
            return std::nullopt;
    }
}

std::optional<ZrResourceSet> CommonHeader_Products::GetResourceRewardSet(ProductTypes type) const {
    if (type != P::IAPTicketKeyPackage) {
        return std::nullopt;
    }
    ZrResourceSet set;
    for (const ZrResource& resource : TicketKeyPackage) {
        set.Add(resource);
    }
    return set;
}

std::optional<ZrResource> CommonHeader_Products::GetResourcePrice(ProductTypes type) const {
    switch (type) {
        case P::Soul1:
            return Soul1Price.Clone();
        case P::Soul2:
            return Soul2Price.Clone();
        case P::Gold:
            return GoldPrice.Clone();
        case P::BuffAutoTouch:
            return BuffAutoTouchPrice.Clone();
        case P::BuffTouchGold:
            return BuffTouchGoldPrice.Clone();
        case P::BuffShopGold:
            return BuffShopGoldPrice.Clone();
        case P::BuffDungeonATT:
            return BuffDungeonATTPrice.Clone();
        case P::BuffDungeonBarrier:
            return BuffDungeonBarrierPrice.Clone();
        // The BuffTicket product uses the constants named BuffTicketKey, here and in
        // GetIntegerReward.
        case P::BuffTicket:
            return BuffTicketKeyPrice.Clone();
        case P::Key:
            return KeyPrice.Clone();
        case P::Ticket:
            return TicketPrice.Clone();
        case P::HardKey:
            return HardKeyPrice.Clone();
        default:
            return std::nullopt;
    }
}

// The auto-touch package grants 21600 seconds, six hours, against 1800, half an hour, for the
// BuffAutoTouch product.
int32_t CommonHeader_Products::GetIntegerReward(ProductTypes type) const {
    switch (type) {
        case P::IAPAutoTouchPackage:
            return BuffAutoTouchPackage.Value();
        case P::BuffAutoTouch:
            return BuffAutoTouch.Value();
        case P::BuffTouchGold:
            return BuffTouchGold.Value();
        case P::BuffShopGold:
            return BuffShopGold.Value();
        case P::BuffDungeonATT:
            return BuffDungeonATT.Value();
        case P::BuffDungeonBarrier:
            return BuffDungeonBarrier.Value();
        case P::BuffTicket:
            return BuffTicketKey.Value();
        default:
            return 0;
    }
}

// Covers only the tap bonus of these packages; their gems come from GetResourceReward. Package 2
// gives 75 gold per tap here and 150 gems there.
int32_t CommonHeader_Products::TouchGold(ProductTypes type) const {
    switch (type) {
        case P::IAPTouchGoldPackage1:
            return TouchGold1.Value();
        case P::IAPTouchGoldPackage2:
            return TouchGold2.Value();
        case P::IAPTouchGoldPackage3:
            return TouchGold3.Value();
        default:
            return 0;
    }
}

// The tier must be 0 to 2: at() throws std::out_of_range otherwise, also for a negative tier,
// which the cast turns into a huge index.
ZrResource CommonHeader_Products::GetEvolutionSkinPrice(int32_t tier) const {
    return EvolutionSkinPrice.at(static_cast<size_t>(tier)).Clone();
}

}  // namespace game
