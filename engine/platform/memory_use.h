#pragma once
// What the process holds in memory right now: the heap's bytes in use (every allocator arena and
// the large blocks mapped on their own) and its resident set, whole and in its anonymous and
// file-backed parts. The measurements of the game in a window log it.

#include <cstddef>

namespace engine {

struct MemoryUse {
    size_t heapBytes = 0;
    size_t residentBytes = 0;
    size_t residentAnonymousBytes = 0;
    size_t residentFileBytes = 0;

    static MemoryUse Now();
};

}  // namespace engine
