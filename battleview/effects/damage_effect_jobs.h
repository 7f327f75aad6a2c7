#pragma once
// The parallel jobs that move the tower's and the dungeon's damage numbers by one frame. Each
// number's step is per frame, not per second: it rises by its velocity, which loses 0.8 every
// frame, and drifts 4.5 units sideways (left for a number from an enemy). Each index touches
// only its own transform and its own slots of the arrays.

#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/scene/transform.h"

namespace battleview {

inline constexpr float kDamageGravity = 0.8f;
inline constexpr float kDamageDrift = 4.5f;
// Numbers in a chunk; fewer move on the calling thread (measured: up to a few thousand the workers
// cost more than they save).
inline constexpr std::size_t kDamageJobGrain = 4096;

struct TowerDamageEffectJob {
    std::span<float> fade;
    std::span<float> time;
    std::span<float> velocity;
    std::span<const uint8_t> fromEnemy;
    float DeltaTime = 0.0f;

    // The fade value falls from 1 at 0.2 s to 0 at 0.5 s.
    void Execute(std::size_t i, engine::Transform& transform) const;
    void Run(std::span<engine::Transform* const> transforms, std::size_t grain = kDamageJobGrain) const;
};

struct DungeonDamageEffectJob {
    std::span<float> time;
    std::span<float> velocity;
    std::span<const uint8_t> fromEnemy;
    float DeltaTime = 0.0f;

    void Execute(std::size_t i, engine::Transform& transform) const;
    void Run(std::span<engine::Transform* const> transforms, std::size_t grain = kDamageJobGrain) const;
};

}  // namespace battleview
