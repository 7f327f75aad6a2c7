#pragma once
// The port of a missile an attack motion fires at its hit; the battle presentation's
// battleview::UnitMissileView fills it, makes and moves it. A headless run has none, and the hit
// then lands at once.

#include <functional>

#include "engine/core/vector3.h"

namespace engine {
class Transform;
}

namespace game {

class UnitMissileViewPort {
public:
    virtual ~UnitMissileViewPort() = default;
    // Flies within the effect layer to the target plus an offset and calls arrived there.
    virtual void Fire(engine::Transform* effectPanel, engine::Transform* to, std::function<void()> arrived,
                      const engine::Vector3& offset) = 0;
    // Scales the figure on every axis before it flies (the store-upgrade enemy's are larger).
    virtual void SetScale(float /*scale*/) {}
    // Back to its pool without flying.
    virtual void Return() = 0;
    // A copy from the same pool, for a skill that fires at several targets; none when it cannot
    // be copied (the hit then lands at once).
    virtual UnitMissileViewPort* Clone() { return nullptr; }
};

}  // namespace game
