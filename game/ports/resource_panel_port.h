#pragma once
// The resource panel of the main screen: its counters anew after the player record changed. The
// main menu's port hands its UpdateResource on here, so the menu and the panel install apart.

#include "framework/hooks/port.h"

namespace game {

class ResourcePanelPort : public framework::Port<ResourcePanelPort> {
public:
    // Headless: nothing.
    virtual void UpdateResource() {}
};

}  // namespace game
