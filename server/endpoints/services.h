#pragma once
// What endpoints are given to work with.

#include <cstdint>
#include <functional>

#include "server/settings.h"
#include "server/storage/storage.h"

namespace server {

struct ServerServices {
    Storage& storage;
    const ServerSettings& settings;
    // Seconds since the Unix epoch.
    std::function<int64_t()> now;
};

}  // namespace server
