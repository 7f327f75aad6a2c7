#pragma once
// The popup manager and the popups the models tell about a change: the back key's topmost
// popup, how many popups are open, the start-up views' preparation, the laboratory's notices,
// the decoration shop's list, the hero store upgrade popup's cells and the live-ops popups a
// purchase grant refreshes.

#include <cstdint>

#include "framework/hooks/port.h"

namespace game {

class PopupPort : public framework::Port<PopupPort> {
public:
    // The back key closes the topmost popup that blocks touches; true when one was closed.
    // Headless: false (no popup is open).
    virtual bool CloseTopmostOnBackKey() { return false; }
    // The stacked popups open now (toasts do not count): touches on the dungeon, the hero-piece
    // drop and the character offer wait for none. Headless: 0.
    virtual int32_t OpenPopupCount() { return 0; }
    // Once the models have loaded, every registered start-up view prepares itself. Headless:
    // nothing to prepare.
    virtual void PrepareStartupViews() {}
    // The laboratory popup, when open, shows or hides its notices anew. Headless: nothing.
    virtual void UpdateLaboratoryNoti() {}
    // The decoration shop, when open, rebinds its dungeon decoration cells. Headless: nothing.
    virtual void RefreshDecorationShop() {}
    // The hero store upgrade popup, when open, redraws its cells. Headless: nothing.
    virtual void UpdateStoreUpgradeCells() {}
    // The attendance popup, when open, rebinds its premium row (the premium was bought).
    // Headless: nothing.
    virtual void UpdateAttendancePremium() {}
    // The free-charge premium was bought: its guide, when open, closes. Headless: nothing.
    virtual void FreeGeneratorPremiumPurchased() {}
    // The free-charge popup, when open, redraws its cells. Headless: nothing.
    virtual void UpdateFreeGenerator() {}
    // A battle pass was bought: its guide, when open, closes. Headless: nothing.
    virtual void CloseBattlePassGuide() {}
    // The battle pass popup, when open, rebuilds its tab. Headless: nothing.
    virtual void RefreshBattlePass() {}
};

}  // namespace game
