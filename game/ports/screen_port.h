#pragma once
// The screen the screen changer shows. Models ask it before producing anything visible, and the
// back key acts only on the main screen.

#include <cstdint>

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
};

}  // namespace game
