#pragma once
// The village's placing mode that the decoration shop starts: a decoration picked in the shop
// set down on a free slot of its layer, its price paid then (the edit popup's modes go through
// VillageEditPort). The village's decoration editing fills it while it lives. Headless nothing
// starts: there is no village to place into.

#include <cstdint>

#include "framework/hooks/port.h"

namespace game {

class DecorationDataRow;

// The village's three decoration layers.
enum class DecorationLayer : int32_t { Front = 0, Back = 1, Sky = 2 };

class DecorationEditPort : public framework::Port<DecorationEditPort> {
public:
    // Placing the row on a free slot of the layer. Headless: nothing.
    virtual void StartPlace(DecorationLayer /*layer*/, const DecorationDataRow& /*row*/) {}
};

}  // namespace game
