#pragma once
// The main-thread queue: work posted from any thread runs on the main thread at one fixed point
// of the next frame (after the fixed steps, before Update).

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class MainThread {
public:
    // Queues the work on the current runtime; dropped (with a warning) when none is running.
    static void Post(std::function<void()> work);
    // True on the thread that created the current runtime.
    static bool IsMainThread();
};

namespace detail {

class MainThreadQueue {
public:
    void Post(std::function<void()> work);
    // Runs what was queued before this call; work posted meanwhile waits for the next drain.
    void Drain();
    // Drops queued work without running it.
    void Clear();
    size_t Pending() const;

    static void SetMainThread();

private:
    mutable std::mutex m_mutex;
    std::vector<std::function<void()>> m_pending;
    std::vector<std::function<void()>> m_running;
};

}  // namespace detail
}  // namespace engine
