#pragma once

#include <cstdint>

#include "framework/values/sec_value_int64.h"

namespace game {

// A shield laid over a hero's HP by a shield skill: it takes hits until it is used up.
class HeroShield {
public:
    explicit HeroShield(int64_t max) : CurrentShield(max), MaxShield(max) {}

    bool IsRemain() const { return MaxShield.Value() > 0 && CurrentShield.Value() > 0; }
    int64_t Current() const { return CurrentShield.Value(); }
    int64_t Max() const { return MaxShield.Value(); }
    // Current over max; 0 when the shield has no maximum.
    float Progress() const;
    // Absorbs what it can of the damage and gives what passes through.
    int64_t UnderAttack(int64_t damage);

    framework::SecValueInt64 CurrentShield;
    framework::SecValueInt64 MaxShield;
};

}  // namespace game
