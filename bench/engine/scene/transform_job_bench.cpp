// Moving 100,000 transforms a frame: the parallel job against the sequential loop.

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/runtime/runtime.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform_job.h"

namespace {

// Holds missiles as parallel arrays, where index i means the same missile in each, and moves one
// of them per Step. Both benchmarks run the same Step over all of them, one through
// ForEachTransform and one in a plain loop, so only the way of driving it differs. Step touches
// nothing but the entries of its own index, which is what lets different indices run at the same
// time. The runtime is the first member, so it exists before the objects are created.
struct Flights {
    engine::Runtime runtime;
    std::vector<engine::Transform*> transforms;
    std::vector<engine::Vector3> directions;
    std::vector<engine::Vector3> targets;
    // A char each rather than vector<bool>, which packs flags into shared words: parallel steps
    // writing neighbouring flags would then race.
    std::vector<char> arrived;

    explicit Flights(int count) {
        for (int i = 0; i < count; ++i) {
            transforms.push_back(engine::GameObject::Create("missile")->GetTransform());
            // A vector of length 1 (0.36 + 0.64), so at 300 units a second each step moves 5
            // units: 3 in x and 4 in y.
            directions.push_back({0.6f, 0.8f, 0});
            // Far enough that no missile gets there: 1,000 steps bring x only to 3,000. Every step
            // therefore does the same work.
            targets.push_back({1e9f, 1e9f, 0});
        }
        arrived.assign(static_cast<size_t>(count), 0);
    }

    void Step(size_t i, engine::Transform& transform) {
        const engine::Vector3 d = directions[i];
        engine::Vector3 p = transform.LocalPosition();
        p.x += d.x * (1.0f / 60.0f) * 300.0f;
        p.y += d.y * (1.0f / 60.0f) * 300.0f;
        transform.SetLocalPosition(p);
        // Negative once the missile has passed its target on either axis. With d.x = 0.6, a target
        // at 10 and p.x = 12, the product is -1.2 and the flag is set; exactly on the target it is
        // 0 and the flag stays clear.
        arrived[i] = d.x * (targets[i].x - p.x) < 0.0f || d.y * (targets[i].y - p.y) < 0.0f;
    }
};

void BM_TransformJobParallel(benchmark::State& state) {
    Flights flights(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        engine::ForEachTransform(std::span<engine::Transform* const>(flights.transforms),
                                 [&](size_t i, engine::Transform& t) { flights.Step(i, t); });
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TransformJobParallel)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

void BM_TransformJobSequential(benchmark::State& state) {
    Flights flights(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        for (size_t i = 0; i < flights.transforms.size(); ++i) {
            flights.Step(i, *flights.transforms[i]);
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TransformJobSequential)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace
