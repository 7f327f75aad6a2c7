/*
 * Counts the calls each index gets over several counts and grains, then checks which thread runs a
 * range smaller than its grain.
 */
#include "engine/jobs/parallel_for.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace engine {
namespace {

TEST(ParallelFor, VisitsEveryIndexOnceForAnyGrain) {
    for (const std::size_t count : {std::size_t{0}, std::size_t{1}, std::size_t{4096}, std::size_t{100003}}) {
        for (const std::size_t grain : {std::size_t{0}, std::size_t{7}, kDefaultJobGrain}) {
            // The counters are atomic because calls may come from several threads; with a count of
            // 0 there is no element, and no call may come.
            std::vector<std::atomic<int>> visits(count);
            ParallelFor(count, grain, [&](std::size_t i) { visits[i].fetch_add(1); });
            for (std::size_t i = 0; i < count; ++i) {
                ASSERT_EQ(visits[i].load(), 1) << "count " << count << " grain " << grain << " index " << i;
            }
        }
    }
}

TEST(ParallelFor, SmallRangesRunOnTheCallingThread) {
    const auto caller = std::this_thread::get_id();
    bool allInline = true;
    // The 100 indices fit into one grain of 128, so there is nothing to hand to another thread.
    ParallelFor(100, 128,
                [&](std::size_t) { allInline = allInline && std::this_thread::get_id() == caller; });
    EXPECT_TRUE(allInline);
}

}  // namespace
}  // namespace engine
