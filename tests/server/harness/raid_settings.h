#pragma once
// The server's settings for the raid tests: requests not logged, the raid's length and its
// calculation time, and the test's own clock.

#include <atomic>
#include <cstdint>

#include "server/settings.h"

namespace testing_support {

inline server::ServerSettings RaidSettings(int64_t length, int64_t calculation, std::atomic<int64_t>& now) {
    server::ServerSettings settings;
    settings.logRequests = false;
    settings.raidLengthSeconds = length;
    settings.raidCalculationSeconds = calculation;
    settings.clock = [&now] { return now.load(); };
    return settings;
}

}  // namespace testing_support
