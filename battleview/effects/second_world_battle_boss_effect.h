#pragma once
// The second world's boss effect, a scene component of its battle view: on ShowEffect its
// particle systems start one after another, 0.05 s of game time apart, and the effect hides 3 s
// after the last one started.

#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

namespace engine {
class ParticleSystem;
}

namespace battleview {

class SecondWorldBattleBossEffect : public engine::Behaviour {
public:
    static constexpr float kStepSeconds = 0.05f;
    static constexpr float kHoldSeconds = 3.0f;

    std::vector<engine::Ref<engine::ParticleSystem>> Effects;

    void ShowEffect();

protected:
    void Start() override;

private:
    engine::Routine Play();
};

}  // namespace battleview
