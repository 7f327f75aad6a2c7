/*
 * Steps a particle emitter by hand with Simulate, so that emission, the state flags and a
 * particle's look can be checked at exact times.
 */
#include "engine/ui/particle_emitter.h"

#include <gtest/gtest.h>

#include "engine/core/random.h"

namespace {

// The fixed seed and equal lifetime bounds make the counts repeatable: a burst of 5, then 10 a
// second for one second, each particle living 0.5 s.
engine::ParticleEmitter Emitter(bool loop) {
    engine::Random::Seed(3);
    engine::ParticleEmitter e;
    e.settings.duration = 1.0f;
    e.settings.loop = loop;
    e.settings.rate = 10.0f;
    e.settings.burst = 5;
    e.settings.lifetimeMin = e.settings.lifetimeMax = 0.5f;
    return e;
}

TEST(ParticleEmitter, EmitsBurstAndRateForItsDurationThenStopsUnlessLooping) {
    auto once = Emitter(false);
    once.Play();
    EXPECT_EQ(once.Particles().size(), 5u);
    once.Simulate(0.25f);  // 0.25 s at 10 a second: 2 more, the burst still alive
    EXPECT_EQ(once.Particles().size(), 7u);
    // Brings the total to one second, the emitter's duration. Particles born near the end have up
    // to 0.5 s left, so it is still alive after it stops playing.
    for (int i = 0; i < 3; ++i) {
        once.Simulate(0.25f);
    }
    EXPECT_FALSE(once.IsPlaying());  // one second passed without looping
    EXPECT_TRUE(once.IsAlive());     // the last particles still fly
    once.Simulate(0.5f);
    EXPECT_FALSE(once.IsAlive());

    auto looping = Emitter(true);
    looping.Play();
    for (int i = 0; i < 8; ++i) {
        looping.Simulate(0.25f);
    }
    EXPECT_TRUE(looping.IsPlaying());
    EXPECT_GT(looping.Particles().size(), 0u);
}

TEST(ParticleEmitter, PauseFreezesStopEndsEmissionAndClearEmpties) {
    auto e = Emitter(true);
    e.Play();
    e.Pause();
    auto before = e.Particles().front().age;
    e.Simulate(0.3f);
    EXPECT_EQ(e.Particles().front().age, before);
    EXPECT_TRUE(e.IsPaused());
    e.Play();  // resumes without a new burst
    EXPECT_EQ(e.Particles().size(), 5u);
    e.Stop();
    e.Simulate(0.1f);
    EXPECT_EQ(e.Particles().size(), 5u);  // no new ones, old ones live on
    e.Clear();
    EXPECT_TRUE(e.Particles().empty());
    EXPECT_FALSE(e.IsAlive());
}

TEST(ParticleEmitter, ColourAndSizeFollowTheParticlesLife) {
    engine::ParticleEmitter e;
    e.settings.sizeStart = 10;
    e.settings.sizeEnd = 0;
    engine::Particle p;
    p.lifetime = 2;
    p.age = 1;
    // At half its life a particle is halfway from size 10 to 0, and with the default colours its
    // alpha is at half too.
    EXPECT_FLOAT_EQ(e.SizeOf(p), 5);
    EXPECT_FLOAT_EQ(e.ColorOf(p).a, 0.5f);
}

}  // namespace
