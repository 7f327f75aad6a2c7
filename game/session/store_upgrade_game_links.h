#pragma once
// The store upgrades' place in the game, for as long as this lives: hero stats read each store's
// upgrade level and HP increase, the daily reset of the tries reads the server clock and the
// battle hears the application's pause and resume. Part of the composition root (GameRoot).

#include "framework/hooks/hook_handle.h"

namespace game {

class StoreUpgradeGameLinks {
public:
    StoreUpgradeGameLinks();
    // Takes the links out and puts the battle back to idle.
    ~StoreUpgradeGameLinks();
    StoreUpgradeGameLinks(const StoreUpgradeGameLinks&) = delete;
    StoreUpgradeGameLinks& operator=(const StoreUpgradeGameLinks&) = delete;

private:
    framework::HookHandles m_installed;
};

}  // namespace game
