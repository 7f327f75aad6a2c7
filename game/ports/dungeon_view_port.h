#pragma once
// The dungeon view: which dungeon decorations it shows, the stun effect and the soul drops lying
// in the dungeon.

#include "framework/hooks/port.h"

namespace game {

class DungeonViewPort : public framework::Port<DungeonViewPort> {
public:
    // Re-checks which dungeon decorations show. Headless: nothing.
    virtual void CheckDecos() {}
    // Shows the stun effect for this many seconds. Headless: nothing.
    virtual void ShowStunEffect(double /*seconds*/) {}
    // Collects every soul drop lying in the dungeon. Headless: nothing lies there.
    virtual void TakeAllSoulDrops() {}
};

}  // namespace game
