#pragma once
// Frames as the game runs them: the shared HTTP client is pumped, then the runtime ticks with an
// exact delta. Between frames the loop waits briefly for network activity instead of spinning.
// The deadline only guards against a hung test.

#include <chrono>
#include <functional>

#include "engine/http/http_client.h"
#include "engine/runtime/runtime.h"

namespace testing_support {

inline void Frame(engine::Runtime& runtime, float delta) {
    engine::HttpClient::Shared().Pump();
    runtime.Tick(delta);
}

inline bool FramesUntil(engine::Runtime& runtime, const std::function<bool()>& done, float delta = 0.001f,
                        int guardMs = 60000) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(guardMs);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        engine::HttpClient::Shared().WaitForActivity(5);
        Frame(runtime, delta);
    }
    return true;
}

}  // namespace testing_support
