#pragma once
// The village's editing state as decoration editing reads and sets it, and what it asks of the
// village view: every store cell redrawn, and the main menu leaving its editing look. The
// village view installs itself; without one the state is kept here: every editing state stops
// game time and the completion step (Play) starts it again and shows the decoration shop if it
// is still open, as the village does.

#include <cstdint>

#include "framework/hooks/port.h"

namespace screens {

enum class VillageStates : int32_t {
    Play = 0,
    PlaceFrontDecoration = 1,
    EditFrontDecoration = 2,
    SellFrontDecoration = 3,
    PlaceBackDecoration = 4,
    EditBackDecoration = 5,
    SellBackDecoration = 6,
    PlaceSkyDecoration = 7,
    EditSkyDecoration = 8,
    SellSkyDecoration = 9,
    EditHeroStores = 10,
};

class VillageEditingPort : public framework::Port<VillageEditingPort> {
public:
    virtual VillageStates State() { return m_state; }
    // Without a village: an editing state stops time, Play starts it and shows the shop again.
    virtual void SetState(VillageStates state);
    // Every store cell redrawn for the state. Without a village: nothing to draw.
    virtual void UpdateAllCell() {}
    // The main menu leaves its editing look and runs its completion step. Without a village:
    // the completion step.
    virtual void OnEditingComplete() { SetState(VillageStates::Play); }

private:
    VillageStates m_state = VillageStates::Play;
};

}  // namespace screens
