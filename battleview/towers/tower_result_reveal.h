#pragma once
// The reveal of the towers' result panels: the finish sound, then after 1 s the top part, after
// 0.5 s the middle part and after another 0.5 s the bottom part, each with the expand sound.
// beforeTop runs just before the top shows, beforeBottom just before the bottom.

#include <functional>

#include "engine/routines/routine.h"
#include "engine/scene/object.h"

namespace engine {
class GameObject;
}

namespace battleview {

engine::Routine RevealResult(engine::Ref<engine::GameObject> top, engine::Ref<engine::GameObject> middle,
                             engine::Ref<engine::GameObject> bottom, std::function<void()> beforeTop,
                             std::function<void()> beforeBottom);

// The finish sound of a shown result.
void PlayResultFinished();

}  // namespace battleview
