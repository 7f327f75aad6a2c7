/*
 * Adds up the tap gold of the touch-gold packages by testing each one's bit in PackageStatus; the
 * result is 0 when none is set. PackageStatus::BoughtTouchGold makes the same sum for the tap's
 * worth.
 */
#include "game/progression/package_model.h"

#include "game/balance/common_header.h"
#include "game/progression/package_status.h"

namespace game {

int32_t PackageModel::GetTouchGold() {
    int32_t sum = 0;
    for (const ProductTypes product : {ProductTypes::IAPTouchGoldPackage1, ProductTypes::IAPTouchGoldPackage2,
                                       ProductTypes::IAPTouchGoldPackage3}) {
        const std::optional<framework::SecValueBitwise> bought =
            PackageStatus::Instance().ConsumeMarker(product);
        if (bought && bought->IsSet()) {
            sum += CommonHeader::Products().TouchGold(product);
        }
    }
    return sum;
}

}  // namespace game
