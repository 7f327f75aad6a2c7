// Guarded numbers against plain integers: the masking must keep reads and writes cheap.

#include <benchmark/benchmark.h>

#include "framework/values/sec_value.h"

namespace {

// Runs the same small operations on plain integers and on the guarded types: adding, reading, and
// reading followed by writing. A guarded figure means something only next to its plain
// counterpart; adding with a callback is to be set against adding without one, and construction
// stands alone. Passing the value to DoNotOptimize in each round forces it through memory, since
// otherwise the compiler could merge a whole loop of additions into one.
void PlainInt64Add(benchmark::State& state) {
    int64_t value = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(value);
        value += 3;
    }
    benchmark::DoNotOptimize(value);
}
BENCHMARK(PlainInt64Add);

void GuardedInt64Add(benchmark::State& state) {
    framework::SecValueInt64 value(0);
    for (auto _ : state) {
        benchmark::DoNotOptimize(value);
        value.Add(3);
    }
    benchmark::DoNotOptimize(value.Value());
}
BENCHMARK(GuardedInt64Add);

void GuardedInt64AddWithCallback(benchmark::State& state) {
    framework::SecValueInt64 value(0);
    int64_t total = 0;
    // The lambda holds total by reference, so total must still be alive at the last Add. Using
    // total after the loop keeps the callback's work from being optimised away.
    value.SetAddCallback([&total](framework::SecValueInt64&, int64_t amount) { total += amount; });
    for (auto _ : state) {
        benchmark::DoNotOptimize(value);
        value.Add(3);
    }
    benchmark::DoNotOptimize(total);
}
BENCHMARK(GuardedInt64AddWithCallback);

void PlainInt32GetSet(benchmark::State& state) {
    int32_t value = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(value);
        value = value * 3 + 1;
    }
    benchmark::DoNotOptimize(value);
}
BENCHMARK(PlainInt32GetSet);

void GuardedInt32GetSet(benchmark::State& state) {
    framework::SecValueInt32 value(1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(value);
        // Each round pays for one guarded read and one guarded write; GuardedInt64Read shows a
        // read without the write, though on the wider type.
        value.SetValue(value.Value() * 3 + 1);
    }
    benchmark::DoNotOptimize(value.Value());
}
BENCHMARK(GuardedInt32GetSet);

void PlainInt64Read(benchmark::State& state) {
    int64_t value = 12345;
    for (auto _ : state) {
        benchmark::DoNotOptimize(value);
        // The copy gives the loop a result to hand on. Without it there would be no read to time.
        int64_t read = value;
        benchmark::DoNotOptimize(read);
    }
}
BENCHMARK(PlainInt64Read);

void GuardedInt64Read(benchmark::State& state) {
    framework::SecValueInt64 value(12345);
    for (auto _ : state) {
        benchmark::DoNotOptimize(value);
        int64_t read = value.Value();
        benchmark::DoNotOptimize(read);
    }
}
BENCHMARK(GuardedInt64Read);

void GuardedInt32Construct(benchmark::State& state) {
    for (auto _ : state) {
        // Built inside the loop, so each round also includes the object's destruction.
        framework::SecValueInt32 value = framework::SecValueInt32::Single(7);
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK(GuardedInt32Construct);

}  // namespace
