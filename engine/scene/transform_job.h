#pragma once
// A parallel job over an array of transforms: body(i, transform) runs once for every index on
// the worker threads (small arrays inline) and the call returns when all are done, within the
// frame. The body may read and set only its own transform's local position, which are plain
// values of that transform, and write only its own slots of any per-index arrays.

#include <cstddef>
#include <span>

#include "engine/jobs/parallel_for.h"
#include "engine/scene/transform.h"

namespace engine {

template <typename Body>
void ForEachTransform(std::span<Transform* const> transforms, std::size_t grain, const Body& body) {
    ParallelFor(transforms.size(), grain, [&](std::size_t i) { body(i, *transforms[i]); });
}

template <typename Body>
void ForEachTransform(std::span<Transform* const> transforms, const Body& body) {
    ForEachTransform(transforms, kDefaultJobGrain, body);
}

}  // namespace engine
