/*
 * Decides whether a hero store can be bought and, if so, takes the price and opens the type's tier
 * C hero. Purchase runs Check itself, so callers need not call it first. Both look the price up
 * afresh in the hero table.
 */
#include "game/town/hero_store_purchase.h"

#include <optional>

#include "game/core/zr_resource.h"
#include "game/town/decoration_model.h"
#include "game/units/hero_data_row.h"
#include "game/units/hero_store_status.h"
#include "game/units/hero_types.h"
#include "game/units/unit_model.h"

namespace game {

namespace {

constexpr int32_t kTierC = static_cast<int32_t>(HeroTier::TierC);

std::optional<ZrResource> PriceOf(int32_t type) {
    const HeroDataRow* row = UnitModel::Instance().GetData(type, kTierC);
    return row != nullptr ? row->BuildPrice() : std::nullopt;
}

}  // namespace

bool HeroStorePurchase::EnoughDecoPoint() {
    DecorationModel& model = DecorationModel::Instance();
    return model.HasTables() && model.IsEnoughDecoPoint();
}

// The order of the tests picks the reason given: with decoration points and gold both short, the
// answer is kDecoPointShort.
CheckResult HeroStorePurchase::Check(int32_t type) {
    if (HeroStoreStatus::IsPurchased(type)) {
        return CheckResult::Refused(kAlreadyBought);
    }
    if (!EnoughDecoPoint()) {
        return CheckResult::Refused(kDecoPointShort);
    }
    std::optional<ZrResource> price = PriceOf(type);
    if (!price) {
        return CheckResult::Refused();
    }
    if (!price->IsEnoughForConsume()) {
        return CheckResult::Refused(kGoldShort);
    }
    return CheckResult::Allowed();
}

CheckResult HeroStorePurchase::Purchase(int32_t type) {
    CheckResult check = Check(type);
    if (!check) {
        return check;
    }
    // Check has just found a price, which is what allows this dereference.
    PriceOf(type)->Consume();
    if (HeroStoreStatusData* store = HeroStoreStatus::Instance().Get(type)) {
        store->Open(kTierC);
    }
    return check;
}

}  // namespace game
