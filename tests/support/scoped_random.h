#pragma once
// Scripts the game's random source for a scope: the values given come out first, then the
// generator. The end of the scope drops whatever the test left unused, so no test draws another's
// script.

#include <cstdint>
#include <deque>

#include "engine/core/random.h"

namespace testing_support {

class ScopedRandom {
public:
    explicit ScopedRandom(std::deque<int32_t> ints = {}, std::deque<float> floats = {}) {
        engine::Random::ClearScript();
        Ints(std::move(ints));
        Floats(std::move(floats));
    }
    ~ScopedRandom() { engine::Random::ClearScript(); }
    ScopedRandom(const ScopedRandom&) = delete;
    ScopedRandom& operator=(const ScopedRandom&) = delete;

    // Replaces the scripted integers (floats) still to come.
    void Ints(std::deque<int32_t> values) const { engine::Random::ScriptInts(std::move(values)); }
    void Floats(std::deque<float> values) const { engine::Random::ScriptFloats(std::move(values)); }
    // Seeds the generator that answers once the script is used up.
    void Seed(uint64_t seed) const { engine::Random::Seed(seed); }
};

}  // namespace testing_support
