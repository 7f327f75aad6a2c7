#pragma once
// The gold of taps in the dungeon: what one tap is worth, the paying of manual and automatic
// taps at a limited rate, the fraction of gold not yet paid out, and the one listener told when
// the worth of a tap changes. Nothing here is saved: each start of the game begins afresh.

#include <cstdint>
#include <functional>

#include "framework/hooks/hook.h"
#include "framework/values/sec_value_int32.h"

namespace game {

class TouchGoldModel {
public:
    // 14 + 1 per floor (counted from 1) + the bought touch-gold packages: 15 on floor 0 without
    // packages. Boss, shop and generator gold are priced in this unit.
    static float CurrentTouchGoldPure();
    // The pure worth with the gold shrine's bonus, doubled while the touch-gold buff runs.
    static float CurrentTouchGold();
    // The gold shrine's extra gold on a worth, from the town's dungeon decorations; none until
    // they install it.
    static framework::Hook<double(double)>& GoldShrineBonus();
    // Pays one manual (isTouch) or automatic tap when at least a quarter second of real time has
    // passed since the last paid tap of its kind; a refused tap changes nothing. Every tenth
    // paid automatic tap pays half. Whole coins go to the gold ledger as earned, the fraction
    // waits for the next tap. True when the tap was paid.
    static bool DoTouchGold(bool isTouch);
    // The one listener; a new one replaces the old.
    static void SetTouchGoldChangedCallback(std::function<void(float)> callback);
    // Tells the listener the worth of a tap now.
    static void NotifyTouchGoldIsChanged();

    // Everything back to how the game starts (the listener too).
    static void Reset();

    static inline framework::SecValueInt32 TouchGoldBuffEffect = framework::SecValueInt32::Single(2);

private:
    static inline float stockGold = 0.0f;
    static inline std::function<void(float)> touchGoldChangedCallback;
    static inline float lastTouchTimeForTouch = 0.0f;
    static inline float lastTouchTimeForBuff = 0.0f;
    static inline int32_t autoTouchCount = 0;
};

}  // namespace game
