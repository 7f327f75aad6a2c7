#include "engine/runtime/main_thread.h"

#include <atomic>
#include <thread>

#include "engine/core/log.h"
#include "engine/runtime/runtime.h"

namespace engine {
namespace {
std::atomic<std::thread::id> g_mainThread{};
}  // namespace

void MainThread::Post(std::function<void()> work) {
    Runtime* runtime = Runtime::Current();
    if (runtime == nullptr) {
        Log::Warning("Main-thread work dropped: no engine runtime is running");
        return;
    }
    runtime->MainQueue().Post(std::move(work));
}

bool MainThread::IsMainThread() {
    return g_mainThread.load() == std::this_thread::get_id();
}

namespace detail {

void MainThreadQueue::SetMainThread() {
    g_mainThread.store(std::this_thread::get_id());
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

}  // namespace detail
}  // namespace engine
