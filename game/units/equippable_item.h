#pragma once
// What a hero's status and stats need of the items a hero wears: equipment and pets. The item
// records implement these.

#include <cstdint>

#include "framework/values/sec_value_ratio.h"

namespace game {

class EquippableItem {
public:
    virtual ~EquippableItem() = default;
    virtual int32_t UUID() const = 0;
    virtual void SetEquipped(bool equipped) = 0;
};

class HeroEquipmentItem : public EquippableItem {
public:
    // The hero index the item's bonuses are for.
    virtual int32_t TargetHeroIndex() const = 0;
    virtual framework::SecValueRatio ATTIncrease() const = 0;
    virtual framework::SecValueRatio HPIncrease() const = 0;
};

}  // namespace game
