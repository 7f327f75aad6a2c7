#pragma once
// The tower screen of the main scene: both tower lobbies over one full-screen panel, above the
// main screen and its menu and under the screen changer's black. Each lobby holds its
// background and its own part (title, counters, floor list, info panel, buttons); a lobby is
// inactive until its first Show. TowerScreenLinks puts the lobbies into the screen changes.

#include "engine/scene/game_object.h"

namespace screens {

class TrainingTowerViewController;
class HardTowerViewController;

struct TowerLobbies {
    // The tower screen's panel: the towers' battle screens go under it too.
    engine::GameObject* screen = nullptr;
    TrainingTowerViewController* training = nullptr;
    HardTowerViewController* hard = nullptr;
};

// Builds the tower screen under the scene's root, laid out for the screen's ratio.
TowerLobbies BuildTowerLobbies(engine::GameObject* sceneRoot);

}  // namespace screens
