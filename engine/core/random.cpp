/*
 * Serves random numbers from one shared generator, unless scripted values are waiting. Each Range
 * call checks its own queue first, ints or floats, and takes one value from the front, clamped to
 * the bounds. Only an empty queue lets the call reach the generator, so scripted calls do not
 * advance its sequence.
 */
#include "engine/core/random.h"

#include <algorithm>
#include <mutex>

namespace engine {
namespace {

struct Script {
    std::mutex mutex;
    std::deque<int32_t> ints;
    std::deque<float> floats;
};

Script& TheScript() {
    static Script script;
    return script;
}

}  // namespace

std::mt19937_64& Random::Generator() {
    static std::mt19937_64 generator{std::random_device{}()};
    return generator;
}

int32_t Random::Range(int32_t minInclusive, int32_t maxExclusive) {
    // An empty range returns before the queue is looked at, so it uses up no scripted value.
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    Script& script = TheScript();
    {
        std::lock_guard lock(script.mutex);
        if (!script.ints.empty()) {
            int32_t value = script.ints.front();
            script.ints.pop_front();
            // The upper bound is exclusive: a scripted 10 in Range(0, 6) comes back as 5.
            return std::clamp(value, minInclusive, maxExclusive - 1);
        }
    }
    std::uniform_int_distribution<int64_t> dist(minInclusive, static_cast<int64_t>(maxExclusive) - 1);
    return static_cast<int32_t>(dist(Generator()));
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive < minInclusive) {
        std::swap(minInclusive, maxInclusive);
    }
    Script& script = TheScript();
    {
        std::lock_guard lock(script.mutex);
        if (!script.floats.empty()) {
            float value = script.floats.front();
            script.floats.pop_front();
            return std::clamp(value, minInclusive, maxInclusive);
        }
    }
    // Closed range: draw in [0, 1] on a 2^24 grid so both ends can come out.
    std::uniform_int_distribution<uint32_t> dist(0, 1u << 24);
    // A float holds every integer up to 2^24 exactly, so the grid loses nothing. A draw of 2^23
    // gives 0.5, and Range(2, 4) then returns 3.
    float unit = static_cast<float>(dist(Generator())) / static_cast<float>(1u << 24);
    return minInclusive + (maxInclusive - minInclusive) * unit;
}

// Leaves scripted values queued; they still come out before the seeded sequence.
void Random::Seed(uint64_t seed) {
    Generator().seed(seed);
}

// Replaces what was left of an earlier script instead of adding to it.
void Random::ScriptInts(std::deque<int32_t> values) {
    std::lock_guard lock(TheScript().mutex);
    TheScript().ints = std::move(values);
}

void Random::ScriptFloats(std::deque<float> values) {
    std::lock_guard lock(TheScript().mutex);
    TheScript().floats = std::move(values);
}

void Random::ClearScript() {
    std::lock_guard lock(TheScript().mutex);
    TheScript().ints.clear();
    TheScript().floats.clear();
}

}  // namespace engine
