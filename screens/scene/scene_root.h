#pragma once
// The root of a scene's own widgets: a camera 720 units tall drawn under the UI root's (so popups
// stay on top) and a panel the screen-wide pictures anchor to. It goes with its scene.

#include "engine/scene/game_object.h"
#include "engine/ui/sprite.h"

namespace screens {

inline constexpr float kSceneHeight = 720.0f;
inline constexpr int kSceneCameraDepth = -1;

engine::GameObject* MakeSceneRoot(const char* name);

// A picture of an atlas stretched over the whole screen (or a plain colour without a sprite).
engine::Sprite* MakeCover(engine::GameObject* parent, const char* name, engine::GameObject* root,
                          const char* atlas, const char* sprite, int depth);

}  // namespace screens
