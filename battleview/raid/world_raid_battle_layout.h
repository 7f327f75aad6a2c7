#pragma once
// The raid's battle screen as the main scene holds it, built in code on a 1280 x 720 screen: the
// arena behind, the time left, score, phase and next phase along the top, the heroes' grid on the
// left and the dragon on the right with its hit zone, the exit button at the top right, the
// repeat switch at the bottom left and the result panel in the middle. It starts hidden.

namespace engine {
class GameObject;
}

namespace battleview {

class WorldRaidBattleViewController;

// The screen under parent, with its views behind the model's port while parent lives.
WorldRaidBattleViewController* BuildWorldRaidBattleScreen(engine::GameObject* parent);

}  // namespace battleview
