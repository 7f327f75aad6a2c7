/*
 * Grants completed real-money purchases and sells the goods that are paid for with resources.
 * IAPPurchaseResult sends a product to the package sequence, to ApplyPurchase or to GrantOther,
 * then shows the result, saves the page and starts the cloud copy. ApplyPurchase asks GetPrice,
 * checks that the player can pay, and grants by kind of good. The order in IAPPurchaseResult
 * matters, because a grant uses up the payload and the whenSaved callback belongs between the save
 * and the cloud copy.
 */
#include "game/progression/economy/purchase_model.h"

#include <memory>
#include <string>

#include "engine/core/log.h"
#include "framework/text/text_manager.h"
#include "game/balance/common_header.h"
#include "game/balance/various_model.h"
#include "game/core/common_status.h"
#include "game/core/upgradable.h"
#include "game/ports/dialog_port.h"
#include "game/ports/shop_port.h"
#include "game/progression/attendance_status.h"
#include "game/progression/buff_model.h"
#include "game/progression/economy/package_model.h"
#include "game/progression/economy/products.h"
#include "game/progression/economy/purchase_links.h"
#include "game/progression/package_status.h"
#include "game/town/decoration_model.h"

namespace game {
namespace {

using P = ProductTypes;

// Capacity goods have levels: their price and their grant come from an Upgradable, not from the
// product tables.
bool IsCapacity(ProductTypes product) {
    return product == P::KeyMax || product == P::TicketMax || product == P::HardKeyMax;
}

void SetBit(ProductTypes product) {
    if (std::optional<framework::SecValueBitwise> bit = PackageStatus::Instance().ConsumeMarker(product)) {
        bit->Set();
    }
}

// A hero or skin package whose pending payload names no hero its grant can use.
bool LacksPayload(ProductTypes product) {
    // Other products need no payload, so nothing is missing for them.
    if (!Products::IsHeroPackage(product) && !Products::IsHeroSkinPackage(product)) {
        return false;
    }
    const std::optional<std::string> payload =
        PackageStatus::Instance().GetIAPPayload(static_cast<int32_t>(product));
    return !payload || !PackageModel::HasUsablePayload(product, *payload);
}

// What a completed product that is no package and no gem good grants.
void GrantOther(ProductTypes product) {
    PurchaseLinks& links = PurchaseLinks::Links();
    // A resource reward in the balance data settles the product; the cases below are reached only
    // without one.
    if (std::optional<ZrResource> reward = CommonHeader::Products().GetResourceReward(product)) {
        reward->Buy();
        return;
    }
    switch (product) {
        case P::IAPPremiumAttendance:
            // The purchase is recorded before the views are refreshed, so a view that reads it
            // shows the new state; the cases below keep the same order.
            AttendanceStatus::Instance().PurchaseStatus.SetValue(1);
            links.updateAttendancePremium();
            links.updateMainMenuInfo();
            break;
        case P::SoulShrine:
            DecorationModel::Instance().AutoCollectPurchased();
            break;
        case P::IAPFreeChargePremium:
            SetBit(product);
            links.freeGeneratorPremiumPurchased();
            links.updateFreeGenerator();
            break;
        case P::BattlePass1:
        case P::BattlePass2:
        case P::BattlePass3:
            SetBit(product);
            links.closeBattlePassGuide();
            links.refreshBattlePass();
            links.updateMainMenuInfo();
            break;
        default:
            break;
    }
}

}  // namespace

bool PurchaseModel::IAPPurchaseResult(ProductTypes product, bool succeeded,
                                      const std::function<void()>& whenSaved) {
    // A failed purchase changes nothing, saves nothing and does not call whenSaved.
    if (!succeeded) {
        return false;
    }
    CommonStatus::SetIsPurchasedUser(true);
    // This must be read before the grant, which deletes the payload; read afterwards, a hero
    // package just granted would look as if it had none.
    const bool lacksPayload = LacksPayload(product);
    // The packages are 0 to 3 and 11 to 36 without 28. Numbers above BattlePass3 are goods with a
    // resource price, and the rest, such as gem product 4 or premium attendance, go to GrantOther.
    if (PackageModel::CanHandle(product)) {
        PackageModel::PurchaseResult(product);
    } else if (static_cast<int32_t>(product) > static_cast<int32_t>(P::BattlePass3)) {
        ApplyPurchase(product);
    } else {
        GrantOther(product);
    }
    PurchaseLinks& links = PurchaseLinks::Links();
    if (lacksPayload) {
        engine::Log::Error("Purchase {} completed without a hero to grant", static_cast<int32_t>(product));
    } else {
        ShopPort::Current().ShowPurchaseResult(Products::ProductName(product));
    }
    const bool saved = links.savePage();
    // The callback runs only once a page was really stored. It may be empty, and calling an empty
    // std::function would throw.
    if (saved && whenSaved) {
        whenSaved();
    }
    links.cloudSave();
    links.updateShopTab();
    // Tells whether the page was stored, not whether something was granted; PurchaseFlow::Deliver
    // logs a completed purchase that was not saved.
    return saved;
}

bool PurchaseModel::ApplyPurchase(ProductTypes product) {
    std::optional<ZrResource> price = GetPrice(product);
    // No price also covers a capacity already at its last level. Nothing has been taken yet when
    // this returns.
    if (!price || !price->IsEnoughForConsume()) {
        return false;
    }
    const CommonHeader_Products& products = CommonHeader::Products();
    if (std::optional<ZrResource> reward = products.GetResourceReward(product)) {
        price->Consume();
        reward->Earn();
        if (product == P::Key || product == P::Ticket) {
            PurchaseLinks::Links().updateMainMenuInfo();
        }
    } else if (IsBuff(product)) {
        price->Consume();
        BuffModel::AddTime(Products::ToBuffType(product), static_cast<float>(BuffTime(product)));
    } else if (IsCapacity(product)) {
        std::unique_ptr<Upgradable> capacity = VariousModel::GetUpgradable(product);
        // Each refusal, including a failed LevelUp, returns before the toast.
        if (!capacity || !capacity->HasMoreLevel() || !capacity->LevelUp(false)) {
            return false;
        }
    } else {
        // A product with a price but no known kind of grant costs nothing.
        return false;
    }
    DialogPort::Current().Toast(Products::ProductName(product) + "\n" +
                                framework::TextManager::Get("Purchased"));
    return true;
}

std::optional<ZrResource> PurchaseModel::GetPrice(ProductTypes product) {
    if (IsCapacity(product)) {
        std::unique_ptr<Upgradable> capacity = VariousModel::GetUpgradable(product);
        // A null pointer is carried through each step, so a missing upgradable, a last level and
        // an empty price all end in no price.
        ZrResourceSet* price = capacity && capacity->HasMoreLevel() ? capacity->Price() : nullptr;
        ZrResource* first = price != nullptr ? price->Get() : nullptr;
        if (first == nullptr) {
            return std::nullopt;
        }
        // Returned as a resource of its own, because capacity is destroyed on return and a pointer
        // from its price might not outlive it.
        return first->Clone();
    }
    return CommonHeader::Products().GetResourcePrice(product);
}

bool PurchaseModel::IsBuff(ProductTypes product) {
    const auto n = static_cast<int32_t>(product);
    // The range includes both ends; the real-money auto-touch package lies outside it and is added
    // by name.
    return (n >= static_cast<int32_t>(P::BuffAutoTouch) && n <= static_cast<int32_t>(P::BuffTicket)) ||
           product == P::IAPAutoTouchPackage;
}

int32_t PurchaseModel::BuffTime(ProductTypes product) {
    // Products that are no buff give 0 without a lookup in the balance data.
    return IsBuff(product) ? CommonHeader::Products().GetIntegerReward(product) : 0;
}

}  // namespace game
