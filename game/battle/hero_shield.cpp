/*
 * Lets a shield soak up damage before it reaches HP, and tells how full the shield still is.
 */
#include "game/battle/hero_shield.h"

namespace game {

float HeroShield::Progress() const {
    if (MaxShield.Value() == 0) {
        return 0.0f;
    }
    return static_cast<float>(CurrentShield.Value()) / static_cast<float>(MaxShield.Value());
}

int64_t HeroShield::UnderAttack(int64_t damage) {
    if (!IsRemain()) {
        return damage;
    }
    // With 30 left, a hit of 50 empties it and passes 20 on.
    if (damage > CurrentShield.Value()) {
        const int64_t passed = damage - CurrentShield.Value();
        CurrentShield.SetValue(0);
        return passed;
    }
    CurrentShield.Sub(damage);
    return 0;
}

}  // namespace game
