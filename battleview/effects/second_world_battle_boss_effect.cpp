/*
 * Plays a list of particle systems in order and keeps its object hidden the rest of the time.
 * Start switches everything off, ShowEffect resets the systems and starts Play as a routine, and
 * Play switches them on one by one.
 */
#include "battleview/effects/second_world_battle_boss_effect.h"

#include "engine/routines/waits.h"
#include "engine/scene/game_object.h"
#include "engine/ui/particle_system.h"

namespace battleview {

void SecondWorldBattleBossEffect::Start() {
    for (const auto& effect : Effects) {
        if (engine::ParticleSystem* system = effect.Get()) {
            system->gameObject()->SetActive(false);
            system->Pause();
        }
    }
    gameObject()->SetActive(false);
}

void SecondWorldBattleBossEffect::ShowEffect() {
    for (const auto& effect : Effects) {
        if (engine::ParticleSystem* system = effect.Get()) {
            system->gameObject()->SetActive(false);
            system->Pause();
            system->Clear();
            system->Stop();
        }
    }
    // The object was hidden by Start or by the last Play, and must be active before a routine
    // starts on it.
    gameObject()->SetActive(true);
    StartRoutine(Play());
}

engine::Routine SecondWorldBattleBossEffect::Play() {
    for (const auto& effect : Effects) {
        if (engine::ParticleSystem* system = effect.Get()) {
            system->gameObject()->SetActive(true);
            system->Play();
        }
        // Empty slots take their step too, and so does the last entry: with 10 entries the object
        // hides 10 x 0.05 + 3 = 3.5 s after the first.
        co_await engine::WaitForSeconds{kStepSeconds};
    }
    co_await engine::WaitForSeconds{kHoldSeconds};
    gameObject()->SetActive(false);
}

}  // namespace battleview
