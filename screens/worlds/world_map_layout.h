#pragma once
// The first world's map as the main scene holds it, built in code on a 1280 x 720 screen: a
// 4096-unit square map laid from tiles that scrolls under the screen, with its flags (laid out at
// the first showing, one per stage), and over it the cleared counter at the top, the waiting panel
// under it, the menu of reward slots on the left with its fold button, the mini map at the top
// right (shown while the map moves), the second-world button and the exit button at the bottom
// right. It starts hidden.

namespace engine {
class GameObject;
}

namespace screens {

class WorldViewController;

inline constexpr int kWorldMapSize = 4096;

WorldViewController* BuildWorldMap(engine::GameObject* parent);

}  // namespace screens
