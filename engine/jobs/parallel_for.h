#pragma once
// Runs a body for every index of a range on the worker threads, in chunks of `grain` indexes.
// Ranges no longer than one chunk run inline on the calling thread, where handing them to the
// workers would cost more than the work. Returns once every index is done. The body must touch
// only what belongs to its own index.

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>

#include <algorithm>
#include <cstddef>

namespace engine {

inline constexpr std::size_t kDefaultJobGrain = 4096;

template <typename Body>
void ParallelFor(std::size_t count, std::size_t grain, const Body& body) {
    grain = std::max<std::size_t>(1, grain);
    if (count <= grain) {
        for (std::size_t i = 0; i < count; ++i) {
            body(i);
        }
        return;
    }
    tbb::parallel_for(
        tbb::blocked_range<std::size_t>(0, count, grain),
        [&body](const tbb::blocked_range<std::size_t>& range) {
            for (std::size_t i = range.begin(); i != range.end(); ++i) {
                body(i);
            }
        },
        tbb::simple_partitioner());
}

template <typename Body>
void ParallelFor(std::size_t count, const Body& body) {
    ParallelFor(count, kDefaultJobGrain, body);
}

}  // namespace engine
