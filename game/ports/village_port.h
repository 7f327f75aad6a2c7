#pragma once
// The village view: its macro-block overlay, the decoration-point bar and the hero store cells;
// and for the units walking in it where the stores, the novice area, the dungeon entrance and
// the captain house's door are, the layer the walkers' figures stand in, and the captain house's
// revival timer. The headless village is a strip of stores in the hero-store layer:
//   store in slot s:    (761 + 222 s, -434), the spot in front of its tower;
//   novice area:        x 400, y -680 .. -541 (a height of 140 around -610);
//   captain house door: (520, -500);
//   dungeon entrance:   (650 + 222 n + 150, -610) for n stores on the land.

#include <cstdint>

#include "engine/core/vector3.h"
#include "framework/hooks/port.h"

namespace engine {
class Transform;
}

namespace game {

class VillagePort : public framework::Port<VillagePort> {
public:
    static constexpr float StoreHeaderWidth = 650.0f;
    static constexpr float StoreCellWidth = 222.0f;
    static constexpr float StoreSpotY = -434.0f;
    static constexpr float NoviceAreaX = 400.0f;
    static constexpr float NoviceAreaCentreY = -610.0f;
    static constexpr int32_t NoviceAreaHeight = 140;

    // Shows or hides the macro-block overlay. Headless: nothing.
    virtual void SetMacroBlockVisible(bool /*visible*/) {}
    // The decoration-point bar shows the current total and need anew. Headless: nothing.
    virtual void UpdateDecorationPoint() {}
    // The hero store cells re-check whether their pieces pay for an upgrade. Headless: nothing.
    virtual void CheckPieceIsEnough() {}
    // The decoration-point bar's not-enough marker, shown while the hero store purchase popup is
    // open with too few points. Headless: nothing.
    virtual void SetNotEnoughPoint(bool /*visible*/) {}
    // The hero store strip rebuilt (a store was bought). Headless: nothing.
    virtual void UpdateStoreList() {}
    // The cell of one store's type redrawn (a hero of it was bought). Headless: nothing.
    virtual void UpdateStoreCell(int32_t /*type*/) {}
    // The heroes walking in the village draw the pets they wear now. Headless: nothing.
    virtual void UpdateAllHerosPet() {}
    // The road drawn with the style of an index. Headless: nothing.
    virtual void SetRoadImage(int32_t /*index*/) {}

    // The spot in front of the tower of the store in a slot of the land.
    virtual engine::Vector3 GetPosition(int32_t slot);
    // A point in the novice area at a random height: a uniform integer from -h/2 to h/2 - 1.
    virtual engine::Vector3 GenNovicePosition();
    // The dungeon entrance with this many stores on the land; it moves right as the land grows.
    virtual engine::Vector3 GetEntrancePosition(int32_t stores);
    // The captain house's door.
    virtual engine::Vector3 GetPositionOfDoor() { return {520.0f, -500.0f, -500.0f}; }
    // The hero-store layer the walkers' figures stand in. Headless: none.
    virtual engine::Transform* StoreLayer() { return nullptr; }
    // The captain house: its revival timer and its ready-for-battle sign. Headless: nothing.
    virtual void SetTimerVisible(bool /*visible*/) {}
    virtual void UpdateTimer() {}
    virtual void SetReadyForBattle(bool /*ready*/) {}
};

}  // namespace game
