#pragma once
// The world maps' battle screens and result panels as the main scene holds them, built in code
// on a 1280 x 720 screen: the sky, the mountains and the road behind, the gauges along the top,
// the battle area with the heroes' formation left and the enemies' right of the centre, the
// give-up button at the top right and the result panel in the middle; the second world's screen
// adds the village's number at the top, the repeat switch at the bottom left, the boss's place
// in front of the enemies and the boss effect. Each screen starts hidden.

namespace engine {
class GameObject;
}

namespace battleview {

class WorldBattleViewController;

struct WorldBattleScreens {
    WorldBattleViewController* first = nullptr;
    WorldBattleViewController* second = nullptr;
};

// Both screens under parent, with the views behind the models' port while parent lives.
WorldBattleScreens BuildWorldBattleScreens(engine::GameObject* parent);

}  // namespace battleview
