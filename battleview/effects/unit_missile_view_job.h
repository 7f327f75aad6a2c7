#pragma once
// The parallel job that moves every flying missile by one frame: for missile i its transform's
// local position advances by direction × speed × delta time, and it has arrived once it has
// passed its destination along either axis (it is not snapped there). Each index touches only its
// own transform and its own slot of isCompleted.

#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/core/vector3.h"
#include "engine/scene/transform.h"

namespace battleview {

struct UnitMissileViewJob {
    // Missiles in a chunk; fewer move on the calling thread (measured: up to a few thousand the
    // workers cost more than they save).
    static constexpr std::size_t kGrain = 4096;

    std::span<uint8_t> isCompleted;
    std::span<const engine::Vector3> directions;
    std::span<const engine::Vector3> destinations;
    std::span<const int32_t> speed;
    float DeltaTime = 0.0f;

    void Execute(std::size_t i, engine::Transform& transform) const;
    // Runs every index over the workers and returns when all are done.
    void Run(std::span<engine::Transform* const> transforms, std::size_t grain = kGrain) const;
};

}  // namespace battleview
