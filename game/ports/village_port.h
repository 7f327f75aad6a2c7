#pragma once
// The village view: its macro-block overlay, the decoration-point bar and the hero store cells.

#include "framework/hooks/port.h"

namespace game {

class VillagePort : public framework::Port<VillagePort> {
public:
    // Shows or hides the macro-block overlay. Headless: nothing.
    virtual void SetMacroBlockVisible(bool /*visible*/) {}
    // The decoration-point bar shows the current total and need anew. Headless: nothing.
    virtual void UpdateDecorationPoint() {}
    // The hero store cells re-check whether their pieces pay for an upgrade. Headless: nothing.
    virtual void CheckPieceIsEnough() {}
};

}  // namespace game
