#pragma once
// What the store upgrades ask of the models beside them. The composition root installs each entry
// a landed model provides.

#include <cstdint>
#include <optional>

#include "framework/hooks/hook.h"

namespace game {

// The server clock as the daily reset reads it.
struct ServerDay {
    int64_t second = 0;
    // The local date of that second as yyyymmdd.
    int32_t today = 0;
};

struct StoreUpgradeLinks {
    // The server clock; none until the session knows it (also when not installed).
    framework::Hook<std::optional<ServerDay>()> ServerClock;
};

}  // namespace game
