#include "framework/values/guard_key.h"

#include <random>

namespace framework::detail {
namespace {

// Chosen once per run, so keys differ between runs as well as between objects.
uint64_t RunSalt() {
    static const uint64_t salt = [] {
        std::random_device device;
        return (static_cast<uint64_t>(device()) << 32) ^ device();
    }();
    return salt;
}

uint64_t Mix(uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

}  // namespace

uint64_t MakeGuardKey(const void* owner, int32_t rounds) {
    uint64_t key = RunSalt() ^ reinterpret_cast<uintptr_t>(owner);
    for (int32_t i = 0; i < (rounds < 1 ? 1 : rounds); ++i) {
        key = Mix(key);
    }
    // Neither half may be zero: the 32-bit values use the low half alone.
    if ((key & 0xFFFFFFFFull) == 0) {
        key |= 0x5A5A5A5Aull;
    }
    if ((key >> 32) == 0) {
        key |= 0xA5A5A5A5ull << 32;
    }
    return key;
}

}  // namespace framework::detail
