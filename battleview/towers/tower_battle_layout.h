#pragma once
// The towers' battle screens and result panels as the main scene holds them, built in code on a
// 1280 x 720 screen: the gauges along the top, the battle area with the heroes' guide left and
// the enemies' right of the centre (the war tower's wider field inside its scroller), the exit
// button at the top right, the switches at the bottom left and the result panel in the middle.
// Each screen starts hidden; the battle transitions show it.

#include "game/ports/tower_battle_view_port.h"

namespace engine {
class GameObject;
}

namespace battleview {

class TowerBattleViewController;
class WarTowerBattleViewController;
class TrainingTowerBattleCatPositions;
class TrainingTowerBattleFishPositions;

// Where a tower screen's units stand.
struct TowerScreenFormations {
    TrainingTowerBattleCatPositions* heroes = nullptr;
    TrainingTowerBattleFishPositions* enemies = nullptr;
};

struct TowerBattleScreens {
    TowerBattleViewController* challenge = nullptr;
    TowerBattleViewController* hard = nullptr;
    WarTowerBattleViewController* warTower = nullptr;
    TowerScreenFormations challengeFormations;
    TowerScreenFormations hardFormations;
    TowerScreenFormations warTowerFormations;
};

// The three screens under parent, with the views behind the models' ports while parent lives.
TowerBattleScreens BuildTowerBattleScreens(engine::GameObject* parent);

}  // namespace battleview
