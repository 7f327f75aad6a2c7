#pragma once
// What endpoints are given to work with.

#include <cstdint>
#include <functional>

#include "server/api/rate_limiter.h"
#include "server/settings.h"
#include "server/storage/storage.h"

namespace server {

// The per-address shares of the requests that store what a client sends.
struct PeerLimits {
    explicit PeerLimits(const ServerSettings& settings)
        : feedback(settings.feedbackPerHour, 3600),
          cloudUploads(settings.cloudUploadsPerMinute, 60),
          reports(settings.reportsPerHour, 3600),
          accountRegistrations(settings.accountsPerHour, 3600) {}

    RateLimiter feedback;
    RateLimiter cloudUploads;
    RateLimiter reports;
    RateLimiter accountRegistrations;
};

struct ServerServices {
    Storage& storage;
    const ServerSettings& settings;
    // Seconds since the Unix epoch.
    std::function<int64_t()> now;
    PeerLimits& peerLimits;
};

}  // namespace server
