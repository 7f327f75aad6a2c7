/*
 * Builds the shop's capacity upgrades by joining three things for each resource: its level in the
 * player record, a capacity array and a price array. The lookup by product forwards to the three
 * makers, and these share one helper that turns the arrays into a function from level to capacity
 * and price.
 */
#include "game/balance/various_model.h"

#include <vector>

#include "game/balance/common_header.h"
#include "game/core/common_status.h"

namespace game {

namespace {
using framework::SecValueInt32;

// Level lv has the capacity at lv and costs the gem price at lv to leave; the top level, which
// has no price entry, costs an empty set.
std::unique_ptr<Upgradable> Capacity(SecValueInt32& level, const std::vector<SecValueInt32>& amounts,
                                     const std::vector<SecValueInt32>& prices) {
    // The lambda holds references, so both arrays must outlive the upgradable that is given this
    // function.
    auto pair = [&amounts, &prices](int32_t lv) -> std::optional<Upgradable::Pair> {
        if (lv < 0 || lv >= static_cast<int32_t>(amounts.size())) {
            return std::nullopt;
        }
        ZrResourceSet price;
        // With the shop's arrays, level 0 gives 50 and asks 50 gems; level 15 gives 200 with an
        // empty price, as there are only 15 prices; level 16 has already returned nullopt above.
        if (lv < static_cast<int32_t>(prices.size())) {
            price.Add(ZrResourceTypes::Gem, prices[lv].Value());
        }
        return Upgradable::Pair(framework::SecValueInt64(amounts[lv].Value()), std::move(price));
    };
    return std::make_unique<Upgradable>(level, Upgradable::PairFunction(pair),
                                        static_cast<int32_t>(amounts.size()));
}
}  // namespace

std::unique_ptr<Upgradable> VariousModel::GetUpgradable(ProductTypes productType) {
    switch (productType) {
        case ProductTypes::KeyMax:
            return GetMaxKeyUpgradable();
        case ProductTypes::TicketMax:
            return GetMaxTicketUpgradable();
        case ProductTypes::HardKeyMax:
            return GetMaxHardKeyUpgradable();
        default:
            // This is a null pointer, so a caller must test the result before using it.
            return nullptr;
    }
}

std::unique_ptr<Upgradable> VariousModel::GetMaxKeyUpgradable() {
    const CommonHeader_Products& products = CommonHeader::Products();
    return Capacity(CommonStatus::Instance().MaxKeyLevel, products.MaxKeyAmounts, products.MaxKeyPrices);
}

std::unique_ptr<Upgradable> VariousModel::GetMaxTicketUpgradable() {
    const CommonHeader_Products& products = CommonHeader::Products();
    return Capacity(CommonStatus::Instance().MaxTicketLevel, products.MaxTicketAmounts,
                    products.MaxTicketPrices);
}

std::unique_ptr<Upgradable> VariousModel::GetMaxHardKeyUpgradable() {
    const CommonHeader_Products& products = CommonHeader::Products();
    return Capacity(CommonStatus::Instance().MaxHardTowerKeyLevel, products.MaxHardKeyAmounts,
                    products.MaxHardKeyPrices);
}

}  // namespace game
