#pragma once
// A small developer check of turning one object toward another: once a frame after all updates,
// RotateObject's local rotation about z becomes the angle of atan2(-d.y, -d.x) in degrees, d being
// RotationTo's local position minus RotateObject's.

#include "engine/scene/behaviour.h"
#include "engine/scene/game_object.h"

namespace devtools {

class RotateTest : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> RotateObject;
    engine::Ref<engine::GameObject> RotationTo;

protected:
    void LateUpdate() override;
};

}  // namespace devtools
