#pragma once
// The popup manager and the popups the models tell about a change: the back key's topmost
// popup, the start-up views' preparation, the laboratory's notices and the decoration shop's
// list.

#include "framework/hooks/port.h"

namespace game {

class PopupPort : public framework::Port<PopupPort> {
public:
    // The back key closes the topmost popup that blocks touches; true when one was closed.
    // Headless: false (no popup is open).
    virtual bool CloseTopmostOnBackKey() { return false; }
    // Once the models have loaded, every registered start-up view prepares itself. Headless:
    // nothing to prepare.
    virtual void PrepareStartupViews() {}
    // The laboratory popup, when open, shows or hides its notices anew. Headless: nothing.
    virtual void UpdateLaboratoryNoti() {}
    // The decoration shop, when open, rebinds its dungeon decoration cells. Headless: nothing.
    virtual void RefreshDecorationShop() {}
};

}  // namespace game
