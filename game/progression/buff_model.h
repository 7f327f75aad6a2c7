#pragma once

#include <cstdint>
#include <functional>

#include "framework/hooks/hook.h"
#include "game/balance/balance_types.h"

namespace game {

// The six timed buffs over the saved BuffStatus: rewards add seconds, the director's frame tick
// counts them down while the dungeon is shown, and each feature asks whether its buff runs. A
// buff runs while at least one whole second is left.
class BuffModel {
public:
    static constexpr int32_t NumberOfTypes = 6;
    // A single addition above this many seconds is ignored whole.
    static constexpr float MaxAddition = 100000.0f;

    // Adds seconds (a negative amount takes them away, down to 0).
    static void AddTime(BuffTypes type, float time);
    // Counts every running buff down by delta, only while the buffs are active.
    static void Tick(float delta);
    static bool IsActivated(BuffTypes type);
    // Whole seconds left.
    static int32_t RemainTime(BuffTypes type);
    // Types 0 to 5 in order.
    static void Iterate(const std::function<void(BuffTypes)>& cb);

    // False while another mode's screen hides the dungeon: buff time then stands still. Not saved;
    // true at start.
    static bool IsActive();
    static void SetActive(bool active);

    // Told when the tap-gold buff starts or runs out, so that tap gold is priced again.
    static framework::Hook<void()>& TouchGoldChanged();
};

}  // namespace game
