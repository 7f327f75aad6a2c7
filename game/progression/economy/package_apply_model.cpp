/*
 * Turns a bought product into what it gives: resources, hero pieces, equipment, buff time, or an
 * opened or evolved hero. Each Try routine tests the product first and returns false for a foreign
 * one, which lets PackageModel::PurchaseResult try them in turn. Hero and skin packages learn
 * their hero from the pending payload in PackageStatus, so that payload must be recorded before
 * the grant runs. The same PackageStatus holds the bought-once bits set here.
 */
#include "game/progression/economy/package_apply_model.h"

#include <memory>
#include <optional>
#include <string>

#include "game/balance/common_header.h"
#include "game/core/zr_resource.h"
#include "game/core/zr_resource_set.h"
#include "game/items/equipment_model.h"
#include "game/progression/buff_model.h"
#include "game/progression/economy/package_model.h"
#include "game/progression/economy/products.h"
#include "game/progression/economy/purchase_links.h"
#include "game/progression/package_status.h"
#include "game/units/captain_model.h"
#include "game/units/hero_base.h"
#include "game/units/hero_store_status.h"
#include "game/units/hero_types.h"
#include "game/units/unit_model.h"

namespace game {
namespace {

using P = ProductTypes;

int32_t Number(ProductTypes product) {
    return static_cast<int32_t>(product);
}

// Sets the bought-once bit that PackageModel::CanPurchase reads; a product without such a bit is
// passed over.
void SetBit(ProductTypes product) {
    if (std::optional<framework::SecValueBitwise> bit = PackageStatus::Instance().ConsumeMarker(product)) {
        bit->Set();
    }
}

// The resource is bought for real-money products and earned for gem-priced ones.
void Grant(ZrResource& resource, ProductTypes product) {
    if (Products::IsIAP(product)) {
        resource.Buy();
    } else {
        resource.Earn();
    }
}

}  // namespace

int32_t PackageApplyModel::ToEvolutionStep(ProductTypes product) {
    return Products::IsHeroSkinPackage(product) ? 1 : 0;
}

bool PackageApplyModel::TryApplyNewbiePackage(ProductTypes product) {
    if (product == P::IAPNewbiePackage2) {
        for (const ZrResource& resource : CommonHeader::Products().NewbiePackage2) {
            // The loop sees the balance entry through a const reference, so a clone is bought and
            // the table keeps its own resource.
            resource.Clone().Buy();
        }
        SetBit(product);
        return true;
    }
    if (product == P::IAPNewbiePackage1) {
        EquipmentModel::MakeForNewbiePackage1();
        framework::SecValueInt32& costume = CaptainModel::CostumeLevel(CaptainCostumeTypes::Costume2);
        // The reference writes straight to the captain's level. Only 0 is raised to 1, so a
        // costume already at level 3 stays there.
        if (costume.Value() == 0) {
            costume.SetValue(1);
        }
        SetBit(product);
        return true;
    }
    return false;
}

bool PackageApplyModel::TryApplyTouchGoldPackage(ProductTypes product) {
    if (product != P::IAPTouchGoldPackage1 && product != P::IAPTouchGoldPackage2 &&
        product != P::IAPTouchGoldPackage3) {
        return false;
    }
    // The result is true even when the balance data holds no gems for the product, because the
    // caller must still announce the changed touch gold.
    SetBit(product);
    if (std::optional<ZrResource> gems = CommonHeader::Products().GetResourceReward(product)) {
        gems->Buy();
    }
    return true;
}

bool PackageApplyModel::TryApplyHeroPackage(ProductTypes product) {
    if (!Products::IsHeroPackage(product)) {
        return false;
    }
    PackageStatus& status = PackageStatus::Instance();
    // PurchaseFlow::Buy recorded this text under the product number when the purchase was asked
    // for.
    const std::optional<std::string> payload = status.GetIAPPayload(Number(product));
    if (!payload) {
        return false;
    }
    const int32_t type = PackageModel::GetHeroTypeFromHeroPackagePayload(*payload);
    // A type without a store entry ends here, with the payload still pending.
    HeroStoreStatusData* store = HeroStoreStatus::Instance().Get(type);
    if (store == nullptr) {
        return false;
    }
    // The product number gives the tier: 11 opens tier 1 and 14 opens tier 4, the same result as
    // Products::ToHeroTier. Renumbering the products would break this offset.
    store->Open(Number(product) - 10);
    // Removed only after the hero is open, so the early returns above leave the payload in place.
    status.DeleteIAPPayload(Number(product));
    PurchaseLinks::Links().updateHeroStoreCells();
    return true;
}

bool PackageApplyModel::TryApplyHeroSkinPackage(ProductTypes product) {
    if (!Products::IsHeroSkinPackage(product)) {
        return false;
    }
    PackageStatus& status = PackageStatus::Instance();
    const std::optional<std::string> payload = status.GetIAPPayload(Number(product));
    if (!payload) {
        return false;
    }
    const std::optional<PackageHero> named = PackageModel::GetHeroFromHeroSkinPackagePayload(*payload);
    // An unusable payload gives a null hero without calling Make, so the one check below covers
    // both a bad payload and a hero that could not be made.
    std::shared_ptr<HeroBase> hero = named ? HeroBase::Make(named->heroType, named->heroTier) : nullptr;
    if (!hero) {
        return false;
    }
    status.DeleteIAPPayload(Number(product));
    PurchaseLinks::Links().updateHeroStoreCells();
    // Only a hero still at evolution 0 goes on; by now the payload is already gone.
    if (hero->Evolution() != 0) {
        return false;
    }
    return UnitModel::Instance().EvolutionHero(*hero, ToEvolutionStep(product));
}

bool PackageApplyModel::TryApplyHeroPiecePackage(ProductTypes product) {
    if (!Products::IsHeroPiecePackage(product)) {
        return false;
    }
    const CommonHeader_Products& products = CommonHeader::Products();
    // The captain is handled before the tier is worked out, since ToHeroTier has no tier for this
    // product and would return 5.
    if (product == P::IAPCaptainPiecePackage) {
        ZrResource::Buy(ZrResource::PieceType(ZrResource::CaptainHeroType, 0),
                        products.CaptainPiecePackageAmount.Value());
        return true;
    }
    const int32_t tier = Products::ToHeroTier(product);
    // Each hero type gets the full amount, not a share of it. Product 20, for example, has tier 2
    // and buys tier 2 pieces once per type.
    for (int32_t type = 0; type < NumberOfHeroTypes; ++type) {
        ZrResource::Buy(ZrResource::PieceType(type, tier), products.HeroPiecePackageAmount.Value());
    }
    return true;
}

bool PackageApplyModel::TryApplyBuffPackage(ProductTypes product) {
    if (product != P::IAPAutoTouchPackage) {
        return false;
    }
    BuffModel::AddTime(BuffTypes::AutoTouch,
                       static_cast<float>(CommonHeader::Products().GetIntegerReward(product)));
    return true;
}

bool PackageApplyModel::TryApplyResourcePackage(ProductTypes product) {
    const CommonHeader_Products& products = CommonHeader::Products();
    // A single reward wins: the reward set is looked up only for a product that has none.
    if (std::optional<ZrResource> reward = products.GetResourceReward(product)) {
        Grant(*reward, product);
        return true;
    }
    if (std::optional<ZrResourceSet> set = products.GetResourceRewardSet(product)) {
        set->DoAct([product](ZrResource& resource) { Grant(resource, product); });
        return true;
    }
    return false;
}

}  // namespace game
