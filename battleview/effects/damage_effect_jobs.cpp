/*
 * Advances damage numbers by one frame, with the transforms and the per-number arrays matched by
 * index. Run spreads the indices over chunks, and Execute writes its results back through the
 * spans, which is why it can be const. Both jobs share the movement in Rise; the tower's job also
 * computes a fade.
 */
#include "battleview/effects/damage_effect_jobs.h"

#include <algorithm>

#include "engine/scene/transform_job.h"

namespace battleview {
namespace {

// Gravity is taken off before the move: a velocity of 12 lifts the number by 11.2 in its first
// frame. The caller must store the returned velocity for the next one.
float Rise(engine::Transform& transform, float velocity, bool fromEnemy) {
    const float v = velocity - kDamageGravity;
    engine::Vector3 position = transform.LocalPosition();
    position.x += fromEnemy ? -kDamageDrift : kDamageDrift;
    position.y += v;
    transform.SetLocalPosition(position);
    return v;
}

}  // namespace

void TowerDamageEffectJob::Execute(std::size_t i, engine::Transform& transform) const {
    velocity[i] = Rise(transform, velocity[i], fromEnemy[i] != 0);
    const float t = time[i] + DeltaTime;
    if (t > 0.2f) {
        // At t = 0.35 this gives 1 - 0.15 / 0.3 = 0.5. Up to 0.2 s the slot keeps the value it
        // came with.
        fade[i] = std::max(1.0f - (t - 0.2f) / 0.3f, 0.0f);
    }
    time[i] = t;
}

void TowerDamageEffectJob::Run(std::span<engine::Transform* const> transforms, std::size_t grain) const {
    engine::ForEachTransform(transforms, grain,
                             [this](std::size_t i, engine::Transform& transform) { Execute(i, transform); });
}

void DungeonDamageEffectJob::Execute(std::size_t i, engine::Transform& transform) const {
    velocity[i] = Rise(transform, velocity[i], fromEnemy[i] != 0);
    time[i] += DeltaTime;
}

void DungeonDamageEffectJob::Run(std::span<engine::Transform* const> transforms, std::size_t grain) const {
    engine::ForEachTransform(transforms, grain,
                             [this](std::size_t i, engine::Transform& transform) { Execute(i, transform); });
}

}  // namespace battleview
