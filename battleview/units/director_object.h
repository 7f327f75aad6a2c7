#pragma once

#include "engine/scene/game_object.h"

namespace battleview {

// The director's object, under which idle pooled objects wait across scene changes; none while
// no director lives (the application shutting down, a test without one).
engine::GameObject* DirectorObject();
// Its transform, or none.
engine::Transform* DirectorTransform();

}  // namespace battleview
