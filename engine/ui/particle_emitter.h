#pragma once
// The simulation of a simple particle system: particles born at a rate (and in bursts) for a
// duration, optionally looping, each flying from the emitter at a random speed and angle, pulled
// by gravity, changing colour and size over its life. Play, stop (no new particles; living ones
// finish), pause, clear. Positions are in the emitter's own space.

#include <vector>

#include "engine/render/color.h"
#include "engine/render/geometry.h"

namespace engine {

struct ParticleSettings {
    float duration = 1.0f;  // seconds one cycle emits
    bool loop = true;
    float rate = 20.0f;  // particles a second
    int burst = 0;       // particles at the start of each cycle
    int maxParticles = 200;
    float lifetimeMin = 0.5f;
    float lifetimeMax = 1.0f;
    float speedMin = 50.0f;  // units a second
    float speedMax = 100.0f;
    float angleMin = 0.0f;  // degrees, 0 to the right, 90 up
    float angleMax = 360.0f;
    PointF gravity{0, 0};  // units a second squared
    float sizeStart = 16.0f;
    float sizeEnd = 4.0f;
    Color colorStart = Color::White();
    Color colorEnd = Color::White().WithAlpha(0);
    bool playOnAwake = true;
};

struct Particle {
    PointF position;
    PointF velocity;
    float age = 0;
    float lifetime = 1;
    float Life() const { return lifetime > 0 ? age / lifetime : 1.0f; }
};

class ParticleEmitter {
public:
    ParticleSettings settings;

    void Play();
    // Stops emitting; with clear the living particles go too.
    void Stop(bool clear = false);
    void Pause() { m_paused = true; }
    void Clear() { m_particles.clear(); }
    void Simulate(float deltaTime);

    bool IsPlaying() const { return m_playing && !m_paused; }
    bool IsPaused() const { return m_paused; }
    bool IsEmitting() const { return m_playing && !m_paused && m_emitting; }
    // Playing, or particles still alive.
    bool IsAlive() const { return m_playing || !m_particles.empty(); }
    float Time() const { return m_time; }
    const std::vector<Particle>& Particles() const { return m_particles; }
    Color ColorOf(const Particle& p) const;
    float SizeOf(const Particle& p) const;

private:
    void Emit(int count);

    std::vector<Particle> m_particles;
    bool m_playing = false;
    bool m_paused = false;
    bool m_emitting = false;
    float m_time = 0;
    float m_owed = 0;  // fractional particles carried to the next step
};

}  // namespace engine
