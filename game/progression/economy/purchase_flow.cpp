#include "game/progression/economy/purchase_flow.h"

#include "engine/core/log.h"
#include "game/progression/economy/package_model.h"
#include "game/progression/economy/products.h"
#include "game/progression/economy/purchase_links.h"
#include "game/progression/economy/purchase_model.h"
#include "game/progression/package_status.h"

namespace game {
namespace {

// Tells the store the grant is kept; its note in the journal is no longer needed.
void Finish(uint64_t purchaseId) {
    if (framework::PurchaseStore* store = PurchaseLinks::Links().store()) {
        store->Finish(purchaseId);
    }
    PackageStatus::Instance().ForgetGrant(purchaseId);
}

}  // namespace

bool PurchaseFlow::Buy(ProductTypes product, const std::string& payload) {
    if (!Products::IsIAP(product)) {
        engine::Log::Error("Product {} is not sold for money", static_cast<int32_t>(product));
        return false;
    }
    if (!PackageModel::HasUsablePayload(product, payload)) {
        engine::Log::Error("Product {} is not sold without a hero: payload \"{}\"",
                           static_cast<int32_t>(product), payload);
        return false;
    }
    framework::PurchaseStore* store = PurchaseLinks::Links().store();
    if (store == nullptr) {
        engine::Log::Error("No store to buy product {} from", static_cast<int32_t>(product));
        return false;
    }
    PackageStatus::Instance().AddIAPPayload(static_cast<int32_t>(product), payload);
    store->Purchase(static_cast<int32_t>(product));
    return true;
}

void PurchaseFlow::Deliver(int32_t product, bool completed, uint64_t purchaseId) {
    const auto type = static_cast<ProductTypes>(product);
    if (!Products::IsIAP(type)) {
        engine::Log::Error("The store delivered product {}, which it does not sell", product);
        return;
    }
    PackageStatus& packages = PackageStatus::Instance();
    if (completed && packages.IsGranted(purchaseId)) {
        // An earlier run granted it and kept the grant in its page, but never finished it.
        engine::Log::Info("Purchase {} of product {} was granted before; it is finished now", purchaseId,
                          product);
        Finish(purchaseId);
        return;
    }
    if (completed) {
        packages.JournalGrant(purchaseId);
    }
    // Finished before the cloud copy is taken, so that the copy carries no note of it.
    const bool saved =
        PurchaseModel::IAPPurchaseResult(type, completed, [purchaseId] { Finish(purchaseId); });
    if (completed && !saved) {
        engine::Log::Warning("Purchase {} of product {} was granted but not saved; it stays unfinished",
                             purchaseId, product);
    }
}

}  // namespace game
