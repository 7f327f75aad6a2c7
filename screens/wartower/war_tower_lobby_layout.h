#pragma once
// The war tower's lobby in the main scene, built in code on a 1280 x 720 screen: the two
// backgrounds over the whole screen (they take the taps meant for the main screen), the five
// towers in a row over the background area, the exit button at the top left, the powder bar and
// its control along the bottom and the entrance panel in the middle. It starts hidden; the
// changes show it.

#include "engine/scene/game_object.h"

namespace screens {

class WarTowerTowerViewController;

// Builds the lobby under parent (the tower screen's panel), its covers fitted to sceneRoot.
WarTowerTowerViewController* BuildWarTowerLobby(engine::GameObject* parent, engine::GameObject* sceneRoot);

}  // namespace screens
