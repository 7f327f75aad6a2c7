#pragma once
// The queue of work for the main thread: posted from any thread, run at one fixed point of the
// next frame (after the fixed steps, before Update). Tasks and jobs resume through it.

#include <functional>
#include <mutex>
#include <vector>

namespace engine::detail {

class MainThreadQueue {
public:
    void Post(std::function<void()> work);
    // Runs what was queued before this call; work posted meanwhile waits for the next drain.
    void Drain();
    // Drops queued work without running it.
    void Clear();
    size_t Pending() const;

    // Marks the calling thread as the main thread.
    static void SetMainThread();
    static bool IsMainThread();

private:
    mutable std::mutex m_mutex;
    std::vector<std::function<void()>> m_pending;
    std::vector<std::function<void()>> m_running;
};

}  // namespace engine::detail
