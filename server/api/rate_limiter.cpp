/*
 * Decides under one lock whether a request fits its peer's current window, starting or restarting
 * that window on the way.
 */
#include "server/api/rate_limiter.h"

namespace server {
namespace {

constexpr size_t kForgetAbove = 10000;

}  // namespace

bool RateLimiter::Allow(const std::string& peer, int64_t now) {
    std::lock_guard lock(m_mutex);
    if (m_windows.size() > kForgetAbove) {
        std::erase_if(m_windows,
                      [&](const auto& entry) { return now - entry.second.start >= m_windowSeconds; });
    }
    Window& window = m_windows[peer];
    // With 60-second windows, one begun at 100 restarts at 160, not 159.
    if (now - window.start >= m_windowSeconds) {
        window = {now, 0};
    }
    if (window.count >= m_perWindow) {
        return false;
    }
    ++window.count;
    return true;
}

}  // namespace server
