// A fraction applied to an amount, and a stat value recomputed over its stages, against the
// plain arithmetic they replace.

#include <benchmark/benchmark.h>

#include "framework/values/sec_value_ratio.h"
#include "framework/values/stat_value.h"

namespace {

// Compares adding a fraction of an amount in plain integers with SecValueRatio doing the same,
// then times StatValue in two situations. In one the stat stays unchanged between reads; in the
// other its initial value changes before each read. DoNotOptimize makes the compiler treat the
// operands as unknown, so that it can't work out the results ahead of time.
void PlainAmountTimesFraction(benchmark::State& state) {
    int64_t amount = 123456789;
    int64_t value = 3;
    int64_t ratio = 7;
    for (auto _ : state) {
        benchmark::DoNotOptimize(amount);
        benchmark::DoNotOptimize(value);
        benchmark::DoNotOptimize(ratio);
        // Multiplying comes first because 3 / 7 alone would be 0 in integers. Here 370370367 / 7
        // gives 52910052, rounded down, and the result is 176366841.
        int64_t result = amount + amount * value / ratio;
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(PlainAmountTimesFraction);

void RatioGetAndAdd(benchmark::State& state) {
    framework::SecValueRatio ratio(3, 7);
    int64_t amount = 123456789;
    for (auto _ : state) {
        benchmark::DoNotOptimize(amount);
        int64_t result = ratio.GetAndAdd(amount);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(RatioGetAndAdd);

void StatValueCachedRead(benchmark::State& state) {
    framework::StatValue stat(1000);
    stat.Set(0, framework::SecValueRatio(1, 2));
    stat.Set(1, framework::SecValueRatio(3, 10));
    for (auto _ : state) {
        benchmark::DoNotOptimize(stat.Value());
    }
}
BENCHMARK(StatValueCachedRead);

void StatValueRecompute(benchmark::State& state) {
    framework::StatValue stat(1000);
    // Fills every stage, with 1/10, 2/10 and so on, so the recomputation has the most stages to go
    // through.
    for (int32_t stage = 0; stage < framework::StatValue::MaxStage; ++stage) {
        stat.Set(stage, framework::SecValueRatio(stage + 1, 10));
    }
    int64_t init = 1000;
    for (auto _ : state) {
        // A new initial value each time, so that an earlier result can't answer the read that
        // follows.
        stat.SetInit(++init);
        benchmark::DoNotOptimize(stat.Value());
    }
}
BENCHMARK(StatValueRecompute);

}  // namespace
