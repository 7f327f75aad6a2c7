#pragma once
// The preview's scene (`herotown --preview`, a developer build's): under the game's UI root, the
// skin rows in a scroll view over the upper part (one row for each skeleton of the build's index
// "Prefab/Skeletons.json" that has skins besides "default", the captain's costumes first, then
// the heroes', then the rest in the index's order), the stage below (the hero on the left, the
// monster on the right, the missiles flying between) and the controls on the right: the hero
// type, its tier, the captain's costume and the monster, each tap on "Next" showing the next.
// It starts the preview's setup and then shows the first hero and the first monster. Its own
// director keeps the pooled objects and moves the missiles once a frame.

namespace engine {
class GameObject;
}

namespace devtools {

class Dev;

// The scene under the game's UI root (ui::UIRoot::Build).
Dev* BuildPreviewScene(engine::GameObject& uiRoot);
// The text table, a player record and the UI root first, then the scene.
Dev* BuildPreviewScene();

}  // namespace devtools
