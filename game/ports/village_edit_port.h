#pragma once
// The village's editing modes that the edit popup starts: rearranging or selling the
// decorations of one layer, or swapping two hero stores. The decoration editing fills it.

#include "framework/hooks/port.h"

namespace game {

class VillageEditPort : public framework::Port<VillageEditPort> {
public:
    // Headless: no village to edit; nothing starts.
    virtual void StartEditFrontDeco() {}
    virtual void StartSellFrontDeco() {}
    virtual void StartEditBackDeco() {}
    virtual void StartSellBackDeco() {}
    virtual void StartEditSkyDeco() {}
    virtual void StartSellSkyDeco() {}
    virtual void StartEditHeroStores() {}
};

}  // namespace game
