#pragma once
// The screen the screen changer shows. Models ask it before producing anything visible, and the
// back key acts only on the main screen.

#include <cstdint>
#include <functional>

#include "framework/hooks/port.h"

namespace game {

enum class ScreenStage : int32_t {
    Dungeon = 0,         // the village-and-dungeon main screen
    ChallengeTower = 1,  // also the hard tower
    WorldRaid = 2,
    StoreUpgradeBattle = 3,
    WorldBattle = 4,  // both worlds
    WarTower = 5,
    NumberOfStage = 6,
};

class ScreenPort : public framework::Port<ScreenPort> {
public:
    // Headless: the main screen, where every model runs.
    virtual ScreenStage CurrentScreen() { return ScreenStage::Dungeon; }
    // Runs the action once the main screen shows again, after the actions already waiting.
    // Headless: at once, the main screen being always shown.
    virtual void AddDungeonReservation(std::function<void()> action) {
        if (action) {
            action();
        }
    }
    // Fades the screen to black for good: a blocked player's game ends here. Headless: nothing.
    virtual void BlockGame() {}
};

}  // namespace game
