#pragma once
// The dungeon's coin shower: every paid tap starts it or keeps it going; 0.2 s of game time
// after the last tap it stops emitting and the coins in flight finish their fall.

#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

namespace engine {
class ParticleSystem;
}

namespace battleview {

class DropCoinAnimation : public engine::Behaviour {
public:
    static constexpr float kShowerTime = 0.2f;

    engine::Ref<engine::ParticleSystem> Particle;
    float dropCoinAnimationTime = 0.0f;

    void Animate();

protected:
    void LateUpdate() override;
};

}  // namespace battleview
