#pragma once
// The first world's map as the main scene holds it, built in code on a 1280 x 720 screen: the
// map with its flags (laid out at the first showing, one per stage), and over it the cleared
// counter at the top, the waiting panel under it, the second-world button and the exit button at
// the bottom right. It starts hidden.

namespace engine {
class GameObject;
}

namespace screens {

class WorldViewController;

WorldViewController* BuildWorldMap(engine::GameObject* parent);

}  // namespace screens
