/*
 * Decides whether a package may be bought, runs its grant, and writes and reads the JSON payloads
 * that name a hero. CanPurchase reads the day markers and bought-once bits in PackageStatus, and
 * PurchaseResult sets them after the grant. The payload texts made here come back through the same
 * PackageStatus, so the keys written and the keys read must stay equal.
 */
#include "game/progression/economy/package_model.h"

#include <fmt/format.h>

#include "framework/json/zr_json.h"
#include "game/progression/economy/package_apply_model.h"
#include "game/progression/economy/products.h"
#include "game/progression/economy/purchase_links.h"
#include "game/progression/package_status.h"
#include "game/progression/touch_gold_model.h"
#include "game/units/hero_types.h"

namespace game {
namespace {

// Refused in a skin payload both as hero type and as tier.
constexpr int32_t kCaptain = 100;

// A payload's integer, or the fallback when the text is not JSON or the key is missing or not
// an integer.
int32_t PayloadInt(const std::string& payload, const char* key, int32_t fallback) {
    std::shared_ptr<const framework::ZrJson> json = framework::ZrJson::ParseJson(payload);
    if (!json || !json->HasKey(key)) {
        return fallback;
    }
    // HasKey says nothing about the value's type; a text or fraction under the key makes the read
    // throw, and the fallback is returned.
    try {
        return json->GetInt32(key);
    } catch (const std::exception&) {
        return fallback;
    }
}

}  // namespace

int32_t PackageModel::GetTouchGold() {
    return PackageStatus::Instance().BoughtTouchGold();
}

bool PackageModel::CanHandle(ProductTypes product) {
    const auto n = static_cast<int32_t>(product);
    // Product 28 lies inside the range 11 to 36 below, so it has to be refused first;
    // PurchaseModel grants it instead.
    if (product == ProductTypes::IAPPremiumAttendance) {
        return false;
    }
    return (n >= 0 && n <= 3) || (n >= 11 && n <= 36);
}

bool PackageModel::CanPurchase(ProductTypes product) {
    if (!CanHandle(product)) {
        return false;
    }
    PackageStatus& status = PackageStatus::Instance();
    // A product with a day marker is decided by that marker alone; the bought-once bit is read
    // only for products without one.
    if (framework::YearMonthDateChecker* marker = status.YMDMarker(product)) {
        return marker->IsNewer();
    }
    if (std::optional<framework::SecValueBitwise> bit = status.ConsumeMarker(product)) {
        return bit->IsClear();
    }
    return true;
}

void PackageModel::PurchaseResult(ProductTypes product) {
    PurchaseLinks& links = PurchaseLinks::Links();
    // This test stands outside the chain below, so a newbie package also runs through the other
    // routines, down to the resource lookup.
    if (PackageApplyModel::TryApplyNewbiePackage(product)) {
        links.updateShopTab();
    }
    // The first routine that returns true ends the chain. The buff branch is empty because it
    // refreshes no view, yet it must stay: without it the auto-touch package would go on to the
    // resource lookup.
    if (PackageApplyModel::TryApplyTouchGoldPackage(product)) {
        TouchGoldModel::NotifyTouchGoldIsChanged();
        links.updateShopTab();
    } else if (PackageApplyModel::TryApplyHeroPackage(product)) {
        links.updateShopTab();
        links.updateDecorationPointView();
    } else if (PackageApplyModel::TryApplyHeroSkinPackage(product)) {
        links.updateShopTab();
        links.updateStoreUpgradeCells();
    } else if (PackageApplyModel::TryApplyHeroPiecePackage(product)) {
        links.updateShopTab();
        links.checkPieceIsEnough();
    } else if (PackageApplyModel::TryApplyBuffPackage(product)) {
    } else if (PackageApplyModel::TryApplyResourcePackage(product)) {
        links.updateShopTab();
    }
    PackageStatus& status = PackageStatus::Instance();
    // Marked here for each kind of package, so a routine need not know about day markers. Setting
    // a bit that a routine has already set changes nothing.
    if (framework::YearMonthDateChecker* marker = status.YMDMarker(product)) {
        marker->MarkToday();
    }
    if (std::optional<framework::SecValueBitwise> bit = status.ConsumeMarker(product)) {
        bit->Set();
    }
}

std::string PackageModel::MakeHeroPackagePayload(int32_t heroType) {
    // fmt prints a doubled brace as a single one, so hero type 3 gives {"hero_type":3}.
    return fmt::format(R"({{"hero_type":{}}})", heroType);
}

std::string PackageModel::MakeHeroSkinPackagePayload(int32_t heroType, int32_t heroTier) {
    return fmt::format(R"({{"hero_type":{},"hero_tier":{}}})", heroType, heroTier);
}

int32_t PackageModel::GetHeroTypeFromHeroPackagePayload(const std::string& payload) {
    return PayloadInt(payload, "hero_type", NoHeroType);
}

std::optional<PackageHero> PackageModel::GetHeroFromHeroSkinPackagePayload(const std::string& payload) {
    const int32_t type = PayloadInt(payload, "hero_type", NoHeroType);
    const int32_t tier = PayloadInt(payload, "hero_tier", NoHeroTier);
    // A missing key arrives here as type 13 or tier 5 and is refused like any number outside the
    // ranges, negative ones included.
    if (type == kCaptain || tier == kCaptain || !IsHeroType(type) || tier < 0 || tier >= NumberOfHeroTiers) {
        return std::nullopt;
    }
    return PackageHero{type, tier};
}

// PurchaseFlow::Buy asks this before the store is called, and PurchaseModel asks it again when the
// purchase completes.
bool PackageModel::HasUsablePayload(ProductTypes product, const std::string& payload) {
    if (Products::IsHeroPackage(product)) {
        return IsHeroType(GetHeroTypeFromHeroPackagePayload(payload));
    }
    if (Products::IsHeroSkinPackage(product)) {
        return GetHeroFromHeroSkinPackagePayload(payload).has_value();
    }
    return true;
}

}  // namespace game
