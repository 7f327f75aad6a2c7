#pragma once
// Counts requests per client address in fixed windows of time and tells when one address has
// used up its share of the current window. Thread-safe; forgets addresses whose window is over
// once it holds many, so its memory stays bounded.

#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>

namespace server {

class RateLimiter {
public:
    RateLimiter(int perWindow, int64_t windowSeconds)
        : m_perWindow(perWindow), m_windowSeconds(windowSeconds) {}

    // Counts one request of peer at now (seconds); false when the peer is over its share.
    bool Allow(const std::string& peer, int64_t now);

private:
    struct Window {
        int64_t start = 0;
        int count = 0;
    };

    int m_perWindow;
    int64_t m_windowSeconds;
    std::mutex m_mutex;
    std::unordered_map<std::string, Window> m_windows;
};

}  // namespace server
