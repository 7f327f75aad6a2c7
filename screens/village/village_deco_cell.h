#pragma once
// One decoration slot of the village strip: the decoration standing in a slot of the front,
// back or sky layer, drawn from the layer's table, and whether that layer is being worked on in
// the village's current state. A decoration wider than one slot is drawn from its first slot.

#include <cstdint>

#include "engine/ui/sprite.h"

namespace screens {

class VillageDecoCell : public engine::Behaviour {
public:
    enum class Layer : int32_t { Front = 0, Back = 1, Sky = 2 };

    static constexpr const char* kAtlas = "Art/Town";

    Layer DecoLayer = Layer::Front;
    // One slot's width in village units (the cell's share of a store cell).
    int32_t SlotWidth = 74;
    engine::Ref<engine::Sprite> Image;

    // Draws the slot: the decoration whose first slot it is, or nothing.
    void Set(int32_t slot);
    int32_t Slot() const { return m_slot; }
    bool IsPlacingDecoration() const;
    bool IsEditingDecoration() const;
    bool IsSellingDecoration() const;

private:
    int32_t m_slot = -1;
};

}  // namespace screens
