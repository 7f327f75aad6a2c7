#pragma once
// The screen changer as the main scene holds it: the component and its black overlay, which
// covers the whole screen over the scene's screens (popups stay above it), takes every touch
// while it shows and fades with an alpha tween on unscaled time; and, on the same object, the
// transitions its starters start.

#include "engine/scene/game_object.h"
#include "screens/changer/screen_changer.h"

namespace screens {

ScreenChanger* BuildScreenChanger(engine::GameObject& sceneRoot);

}  // namespace screens
