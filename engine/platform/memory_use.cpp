#include "engine/platform/memory_use.h"

#include <malloc.h>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer runtime's count of the bytes its allocator holds for the program.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

#include <cstdio>
#include <cstring>

namespace engine {

namespace {

constexpr size_t kKilobyte = 1024;

// The resident figures of /proc/self/status, in bytes.
void ReadResident(MemoryUse& use) {
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (status == nullptr) {
        return;
    }
    char line[256];
    while (std::fgets(line, sizeof line, status) != nullptr) {
        unsigned long kilobytes = 0;
        if (std::sscanf(line, "VmRSS: %lu", &kilobytes) == 1) {
            use.residentBytes = kilobytes * kKilobyte;
        } else if (std::sscanf(line, "RssAnon: %lu", &kilobytes) == 1) {
            use.residentAnonymousBytes = kilobytes * kKilobyte;
        } else if (std::sscanf(line, "RssFile: %lu", &kilobytes) == 1) {
            use.residentFileBytes = kilobytes * kKilobyte;
        }
    }
    std::fclose(status);
}

}  // namespace

MemoryUse MemoryUse::Now() {
    MemoryUse use;
#if defined(__SANITIZE_ADDRESS__)
    // The address sanitizer brings its own allocator, of which the C library knows nothing.
    use.heapBytes = __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 heap = ::mallinfo2();
    use.heapBytes = heap.uordblks + heap.hblkhd;
#endif
    ReadResident(use);
    return use;
}

}  // namespace engine
