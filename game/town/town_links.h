#pragma once
// What the town's decorations tell the views and missions above the core: the decoration point
// bar, the guide mission of building decorations, the dungeon view (its decorations, the stun
// effect, the soul drops lying there), the decoration shop and the tap gold. Each view installs its entry
// when it is made; an entry left empty is skipped.

#include <functional>

namespace game {

struct TownLinks {
    // The decoration point bar shows the total anew.
    std::function<void()> DecorationPointChanged;
    // One more decoration was built (the guide mission counts it).
    std::function<void()> DecorationBuilt;
    // The dungeon view re-checks which decorations it shows.
    std::function<void()> CheckDungeonDecos;
    // The dungeon view shows the stun effect for this many seconds.
    std::function<void(double seconds)> ShowStunEffect;
    // Every soul drop lying in the dungeon is collected.
    std::function<void()> TakeAllSoulDrops;
    // The decoration shop, when open, refreshes its dungeon decoration list.
    std::function<void()> RefreshDecorationShop;
    // The gold one paid tap earns now (the gold fountain pays a share of it).
    std::function<double()> CurrentTouchGold;
};

}  // namespace game
