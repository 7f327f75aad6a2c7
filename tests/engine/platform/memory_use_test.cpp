// The heap and resident figures follow what the process allocates and touches.
#include "engine/platform/memory_use.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace engine {
namespace {

TEST(MemoryUseTest, AHeldBlockCountsInTheHeapAndOnceTouchedInTheResidentSet) {
    constexpr size_t kBlock = 32u << 20;
    const MemoryUse before = MemoryUse::Now();
    EXPECT_GT(before.heapBytes, 0u);
    EXPECT_GE(before.residentBytes, before.residentAnonymousBytes);
    EXPECT_GT(before.residentFileBytes, 0u);

    std::unique_ptr<char[]> block(new char[kBlock]);
    // Fresh memory becomes resident only once it is touched, so the block is written from end to
    // end before measuring.
    std::memset(block.get(), 1, kBlock);
    const MemoryUse held = MemoryUse::Now();
    EXPECT_GE(held.heapBytes, before.heapBytes + kBlock);
    // Asks for only half the block, 16 of 32 MiB, since other pages of the process may leave the
    // resident set in the meantime.
    EXPECT_GE(held.residentAnonymousBytes, before.residentAnonymousBytes + kBlock / 2);
    EXPECT_EQ(block[kBlock - 1], 1);

    block.reset();
    EXPECT_LT(MemoryUse::Now().heapBytes, held.heapBytes - kBlock / 2);
}

}  // namespace
}  // namespace engine
