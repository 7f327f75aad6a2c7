/*
 * Runs the coin shower on a countdown that Animate refills and LateUpdate drains by the frame's
 * delta.
 */
#include "battleview/effects/drop_coin_animation.h"

#include "engine/core/time.h"
#include "engine/ui/particle_system.h"

namespace battleview {

void DropCoinAnimation::Animate() {
    // The time is set, not added to, so quick taps do not pile up into a longer shower.
    dropCoinAnimationTime = kShowerTime;
    if (engine::ParticleSystem* particle = Particle.Get()) {
        particle->Settings().loop = true;
        // A shower that still runs goes on; one that has stopped starts again.
        if (!particle->IsPlaying()) {
            particle->Play();
        }
    }
}

void DropCoinAnimation::LateUpdate() {
    // Zero or less means idle, so the stop below happens once per shower.
    if (dropCoinAnimationTime <= 0.0f) {
        return;
    }
    dropCoinAnimationTime -= engine::Time::DeltaTime();
    if (dropCoinAnimationTime <= 0.0f) {
        if (engine::ParticleSystem* particle = Particle.Get()) {
            particle->Settings().loop = false;
            particle->Stop();
        }
    }
}

}  // namespace battleview
