#pragma once
// The game's one random source: an integer in [a, b) (a when a equals b) and a float in [a, b].
// One shared generator for the whole game, seedable; tests can script the values it returns.

#include <cstdint>
#include <deque>
#include <random>

namespace engine {

class Random {
public:
    // Integer in [minInclusive, maxExclusive); minInclusive when the two are equal (or reversed).
    static int32_t Range(int32_t minInclusive, int32_t maxExclusive);
    // Float in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    // A float in [0, 1].
    static float Value() { return Range(0.0f, 1.0f); }

    static void Seed(uint64_t seed);

    // Scripted values, for tests: the next calls return these in order (clamped into the asked
    // range) before the generator is used again.
    static void ScriptInts(std::deque<int32_t> values);
    static void ScriptFloats(std::deque<float> values);
    static void ClearScript();

private:
    static std::mt19937_64& Generator();
};

}  // namespace engine
