/*
 * Gathers work in one list under a mutex and runs it from another with the mutex released, so that
 * running work can itself post more.
 */
#include "engine/routines/main_thread_queue.h"

#include <atomic>
#include <thread>

namespace engine::detail {
namespace {
// A default id matches no running thread, so IsMainThread is false until SetMainThread has run.
std::atomic<std::thread::id> g_mainThread{};
}  // namespace

void MainThreadQueue::SetMainThread() {
    g_mainThread.store(std::this_thread::get_id());
}

bool MainThreadQueue::IsMainThread() {
    return g_mainThread.load() == std::this_thread::get_id();
}

void MainThreadQueue::Post(std::function<void()> work) {
    std::lock_guard lock(m_mutex);
    m_pending.push_back(std::move(work));
}

void MainThreadQueue::Drain() {
    {
        std::lock_guard lock(m_mutex);
        if (m_pending.empty()) {
            return;
        }
        m_running.swap(m_pending);
    }
    for (auto& work : m_running) {
        work();
    }
    m_running.clear();
}

void MainThreadQueue::Clear() {
    // Declared outside the locked block, so the dropped work is destroyed after the mutex is
    // released.
    std::vector<std::function<void()>> dropped;
    {
        std::lock_guard lock(m_mutex);
        dropped.swap(m_pending);
    }
}

size_t MainThreadQueue::Pending() const {
    std::lock_guard lock(m_mutex);
    return m_pending.size();
}

}  // namespace engine::detail
