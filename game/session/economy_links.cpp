/*
 * Fills the hooks of PurchaseLinks, and two of the director's, with calls into the view ports, the
 * data manager, CouponManager and FreeGenerateModel, so that purchase code can refresh screens and
 * save without knowing who does it. Each helper fills one group and returns its handles, and
 * InstallEconomyLinks merges them into one set for its caller to hold. The lambdas look up the
 * current port or data manager when they are called, not when they are installed, so a port that
 * is replaced later still gets the calls.
 */
#include "game/session/economy_links.h"

#include "framework/savepage/data_manager_core.h"
#include "game/ports/dungeon_view_port.h"
#include "game/ports/main_menu_port.h"
#include "game/ports/popup_port.h"
#include "game/ports/shop_port.h"
#include "game/ports/village_port.h"
#include "game/progression/economy/coupon_manager.h"
#include "game/progression/economy/free_generate_model.h"
#include "game/progression/economy/purchase_links.h"
#include "game/session/director.h"

namespace game {
namespace {

// The live-ops popups that show what a premium, attendance or battle pass grant changed.
framework::HookHandles InstallLiveOpsPopups(PurchaseLinks& links) {
    framework::HookHandles installed;
    installed +=
        links.updateAttendancePremium.Install([] { PopupPort::Current().UpdateAttendancePremium(); });
    installed += links.freeGeneratorPremiumPurchased.Install(
        [] { PopupPort::Current().FreeGeneratorPremiumPurchased(); });
    installed += links.updateFreeGenerator.Install([] { PopupPort::Current().UpdateFreeGenerator(); });
    installed += links.closeBattlePassGuide.Install([] { PopupPort::Current().CloseBattlePassGuide(); });
    installed += links.refreshBattlePass.Install([] { PopupPort::Current().RefreshBattlePass(); });
    return installed;
}

framework::HookHandles InstallViews(PurchaseLinks& links) {
    framework::HookHandles installed;
    installed +=
        links.updateDecorationPointView.Install([] { VillagePort::Current().UpdateDecorationPoint(); });
    installed += links.checkPieceIsEnough.Install([] { VillagePort::Current().CheckPieceIsEnough(); });
    installed +=
        links.updateStoreUpgradeCells.Install([] { PopupPort::Current().UpdateStoreUpgradeCells(); });
    // The hook can only hide: it takes no argument, and the false is fixed here.
    installed += links.hideMacroBlock.Install([] { VillagePort::Current().SetMacroBlockVisible(false); });
    installed += links.refreshDungeonDecorations.Install([] { DungeonViewPort::Current().CheckDecos(); });
    installed += links.updateShopTab.Install([] { ShopPort::Current().UpdateCurrentTab(); });
    installed += links.updateHeroStoreCells.Install([] { VillagePort::Current().UpdateStoreList(); });
    installed += links.updateMainMenuInfo.Install([] { MainMenuPort::Current().UpdateInfo(); });
    installed += InstallLiveOpsPopups(links);
    return installed;
}

framework::HookHandles InstallSaves(PurchaseLinks& links) {
    framework::HookHandles installed;
    // Returns false when no data manager is current, without trying to save, so the caller sees
    // that case as a save that did not happen.
    installed += links.savePage.Install([] {
        framework::DataManagerCore* data = framework::DataManagerCore::Current();
        return data != nullptr && data->SaveData(false);
    });
    // The upload's result goes to an empty callback, so nobody learns from this hook whether the
    // copy succeeded; without a current data manager the call does nothing.
    installed += links.cloudSave.Install([] {
        if (framework::DataManagerCore* data = framework::DataManagerCore::Current()) {
            data->CloudSave([](framework::CloudSaveResult) {});
        }
    });
    return installed;
}

}  // namespace

framework::HookHandles InstallEconomyLinks() {
    framework::HookHandles installed;
    PurchaseLinks& links = PurchaseLinks::Links();
    installed += InstallViews(links);
    installed += InstallSaves(links);
    // The hook answers with a plain string, so a coupon for which Apply gives no value comes back
    // as an empty one.
    installed += Director::Hooks().applyCoupon.Install(
        [](const framework::ZrJson& reward) { return CouponManager::Apply(reward).value_or(""); });
    installed += Director::Hooks().freeGenerateUpdateAllTime.Install(&FreeGenerateModel::UpdateAllTime);
    return installed;
}

}  // namespace game
