/*
 * Ages and moves the living particles, then adds new ones by rate and by burst. Simulate drives
 * this with the time passed, Play starts a cycle and Stop ends it, while particles in flight live
 * on unless cleared. Births go through Emit, which holds the maxParticles cap.
 */
#include "engine/ui/particle_emitter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/random.h"

namespace engine {

void ParticleEmitter::Play() {
    // Resuming keeps the cycle's time and owed fraction. Any other call starts a new cycle, burst
    // included, beside the particles still alive.
    if (m_paused && m_playing) {
        m_paused = false;
        return;
    }
    m_paused = false;
    m_playing = true;
    m_emitting = true;
    m_time = 0;
    m_owed = 0;
    Emit(settings.burst);
}

void ParticleEmitter::Stop(bool clear) {
    m_playing = false;
    m_paused = false;
    m_emitting = false;
    if (clear) {
        m_particles.clear();
    }
}

void ParticleEmitter::Emit(int count) {
    for (int i = 0; i < count && static_cast<int>(m_particles.size()) < settings.maxParticles; ++i) {
        Particle p;
        p.lifetime = Random::Range(settings.lifetimeMin, settings.lifetimeMax);
        float speed = Random::Range(settings.speedMin, settings.speedMax);
        float angle =
            Random::Range(settings.angleMin, settings.angleMax) * std::numbers::pi_v<float> / 180.0f;
        p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
        m_particles.push_back(p);
    }
}

void ParticleEmitter::Simulate(float dt) {
    if (m_paused || dt <= 0) {
        return;
    }
    for (Particle& p : m_particles) {
        p.age += dt;
        p.velocity.x += settings.gravity.x * dt;
        p.velocity.y += settings.gravity.y * dt;
        p.position.x += p.velocity.x * dt;
        p.position.y += p.velocity.y * dt;
    }
    // The dead go before any births, which frees their places under the cap.
    std::erase_if(m_particles, [](const Particle& p) { return p.age >= p.lifetime; });

    if (!m_playing || !m_emitting) {
        return;
    }
    float remaining = dt;
    while (remaining > 0) {
        // A step is cut at the cycle's end: with duration 1, time 0.9 and dt 0.3, 0.1 is spent
        // here and 0.2 in the next cycle.
        float step = std::min(remaining, std::max(0.0f, settings.duration - m_time));
        // At rate 20, steps of 0.02 s owe 0.4 each, so the third step emits one and carries 0.2.
        m_owed += settings.rate * step;
        int count = static_cast<int>(m_owed);
        m_owed -= static_cast<float>(count);
        Emit(count);
        m_time += step;
        remaining -= step;
        if (m_time >= settings.duration) {
            if (!settings.loop) {
                m_emitting = false;
                m_playing = false;
                return;
            }
            m_time = 0;
            Emit(settings.burst);
            // With no duration, step is 0 and remaining would never shrink, so the loop must end
            // here.
            if (settings.duration <= 0) {
                return;
            }
        }
    }
}

Color ParticleEmitter::ColorOf(const Particle& p) const {
    return Color::Lerp(settings.colorStart, settings.colorEnd, std::clamp(p.Life(), 0.0f, 1.0f));
}

float ParticleEmitter::SizeOf(const Particle& p) const {
    float t = std::clamp(p.Life(), 0.0f, 1.0f);
    return settings.sizeStart + (settings.sizeEnd - settings.sizeStart) * t;
}

}  // namespace engine
