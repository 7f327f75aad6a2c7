#pragma once
// The ways out of the main screen that the main menu's mode buttons take. Each mode installs its
// entry when its lobby and screen change come into the game; until then the button shows its
// lock and answers "Preparing".

#include "framework/hooks/hook.h"

namespace screens {

struct MainMenuModes {
    // The screen changer's starters of the mode lobbies and the world map.
    framework::Hook<void()> enterTower;
    framework::Hook<void()> enterWorldRaidLobby;
    framework::Hook<void()> enterWarTowerLobby;
    framework::Hook<void()> enterWorldMap;
    // The eco screen.
    framework::Hook<void()> showEcoMode;

    static MainMenuModes& Instance() {
        static MainMenuModes modes;
        return modes;
    }
};

}  // namespace screens
