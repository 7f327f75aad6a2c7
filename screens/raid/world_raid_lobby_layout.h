#pragma once
// The raid lobby as the main scene holds it, built in code on a 1280 x 720 screen: the raid's
// backdrop, the player's standing at the top left, the time left and the tickets at the top
// right, the four dragon buttons down the left, the chosen dragon in the middle with its
// character text above, the challenge button at the bottom right, the reward information,
// rankers and nickname buttons and the two switches along the bottom, and the exit at the top
// right. The raid's battle screen is its InGame group. It starts hidden.

namespace engine {
class GameObject;
}

namespace screens {

class WorldRaidViewController;

// The lobby under parent, with battle (the raid's battle screen) moved under it as its InGame.
WorldRaidViewController* BuildWorldRaidLobby(engine::GameObject* parent, engine::GameObject* battle);

}  // namespace screens
