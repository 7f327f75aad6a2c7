#pragma once
// What the town's decorations ask of, or tell, the models above them: the guide mission counts
// each decoration built, and the gold fountain pays a share of one paid tap. An entry not
// installed does nothing (the tap gold reads 0). The views they tell go through the village,
// dungeon view and popup ports.

#include "framework/hooks/hook.h"

namespace game {

struct TownLinks {
    // One more decoration was built (the guide mission counts it).
    framework::Hook<void()> DecorationBuilt;
    // The gold one paid tap earns now.
    framework::Hook<double()> CurrentTouchGold;
};

}  // namespace game
