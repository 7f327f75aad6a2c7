#pragma once
// The towers' battle screens and result panels as the main scene holds them, built in code on a
// 1280 x 720 screen: the gauges along the top, the battle area with the heroes' guide left and
// the enemies' right of the centre (the war tower's wider field inside its scroller), the exit
// button at the top right, the switches at the bottom left and the result panel in the middle.
// Each screen starts hidden; the battle transitions show it.

#include <functional>
#include <string>

#include "game/ports/tower_battle_view_port.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine

namespace ui {
class ZrCheckBox;
}

namespace battleview {

class TowerBattleViewController;
class TrainingTowerHPGuage;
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

// An object at (x, y) under parent, and an outlined label on it (with a key, the key's text):
// the pieces the battle screens are laid out from.
engine::GameObject* LayoutChild(engine::GameObject* parent, const std::string& name, float x = 0.0f,
                                float y = 0.0f);
engine::Label* LayoutText(engine::GameObject* parent, const std::string& name, float x, float y, int width,
                          int fontSize, const std::string& key = {});

// A result panel's root "Result" under screen: the panel frame, drawn over the figures.
engine::GameObject* ResultPanelRoot(engine::GameObject* screen, int depth, int width, int height);
// The battle screens' red give-up button at the top right.
engine::GameObject* ExitButton(engine::GameObject* screen, std::function<void()> exit);

// An HP gauge at (x, y) under parent: the frame and its bar of the given sprite, shrinking from
// its left end.
TrainingTowerHPGuage* MakeHPGauge(engine::GameObject* parent, const std::string& name, float x, float y,
                                  const char* bar);

// A battle screen's switch at x along its bottom: white text over the dark background.
ui::ZrCheckBox* BattleSwitch(engine::GameObject* root, const std::string& name, float x, const char* key);

// The three screens under parent, with the views behind the models' ports while parent lives.
TowerBattleScreens BuildTowerBattleScreens(engine::GameObject* parent);

}  // namespace battleview
