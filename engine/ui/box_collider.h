#pragma once
// The touch area of a UI object: a box around a centre in the object's local space. Only objects
// with an enabled collider receive touches.

#include "engine/core/vector3.h"
#include "engine/scene/behaviour.h"

namespace engine {

class BoxCollider : public Behaviour {
public:
    Vector3 center;
    Vector3 size{100, 100, 0};

    bool ContainsLocal(float x, float y) const {
        return x >= center.x - size.x * 0.5f && x <= center.x + size.x * 0.5f &&
               y >= center.y - size.y * 0.5f && y <= center.y + size.y * 0.5f;
    }
};

}  // namespace engine
