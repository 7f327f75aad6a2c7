#pragma once
// The scenes the game starts through, registered by name: the logo ("LogoScene", the first scene),
// the title ("TitleScene"), the story ("StoryScene", first run only) and the main scene
// ("MainScene"), whose building the caller gives. Each start-up scene is one root with its
// controller and its pictures; it goes when the next scene appears.

#include <functional>

#include "engine/scene/scene_manager.h"

namespace screens {

void RegisterStartupScenes(std::function<void()> buildMainScene);
// Starts the road: the logo scene appears on the next frames.
engine::AsyncOperation LoadLogoScene();

}  // namespace screens
