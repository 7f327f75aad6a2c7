#pragma once
// Drives an HTTP client the way the game loop would, until a condition holds. The deadline only
// guards against a hung test; no test relies on it.

#include "engine/http/http_client.h"

#include <chrono>
#include <functional>

namespace testing_support {

inline bool PumpUntil(engine::HttpClient& client, const std::function<bool()>& done, int guardMs = 60000) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(guardMs);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        client.WaitForActivity(10);
        client.Pump();
    }
    return true;
}

}  // namespace testing_support
