/*
 * Counts the work handed to a worker arena so that its owner can block until none is left, and
 * runs work inline on the caller when no routine context is current.
 */
#include "engine/routines/jobs.h"

#include <tbb/task_arena.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/core/log.h"
#include "engine/jobs/parallel_for.h"
#include "engine/routines/main_thread_queue.h"
#include "engine/routines/routine_context.h"

namespace engine {
namespace detail {

// Jobs go to an arena with no slot kept for the main thread, so they always run on a worker,
// and waiting for them never runs one on the waiting thread.
struct JobGroup::Impl {
    // hardware_concurrency may return 0 when it cannot tell; the arena then still has 2 slots.
    tbb::task_arena arena{static_cast<int>(std::max(2u, std::thread::hardware_concurrency())), 0};
    std::mutex mutex;
    std::condition_variable idle;
    size_t pending = 0;
};

JobGroup::JobGroup() : m_impl(new Impl) {}

JobGroup::~JobGroup() {
    // Queued work holds a bare pointer to the Impl, so all of it must have ended before the
    // delete.
    Wait();
    delete m_impl;
}

void JobGroup::Run(std::function<void()> work) {
    {
        std::lock_guard lock(m_impl->mutex);
        // Counted before it is queued, so a Wait right after Run cannot miss it.
        ++m_impl->pending;
    }
    Impl* impl = m_impl;
    impl->arena.enqueue([impl, work = std::move(work)] {
        work();
        std::lock_guard lock(impl->mutex);
        // Notified under the lock, so that a waiter cannot wake and delete the Impl during the
        // call.
        if (--impl->pending == 0) {
            impl->idle.notify_all();
        }
    });
}

void JobGroup::Wait() {
    std::unique_lock lock(m_impl->mutex);
    m_impl->idle.wait(lock, [this] { return m_impl->pending == 0; });
}

void RunOnWorker(std::function<void()> work) {
    const RoutineContext* context = RoutineContext::Current();
    if (context == nullptr) {
        work();
        return;
    }
    context->jobs->Run(std::move(work));
}

MainThreadQueue* CurrentMainQueue() {
    const RoutineContext* context = RoutineContext::Current();
    return context != nullptr ? context->mainQueue : nullptr;
}

void PostToMainThread(MainThreadQueue* queue, std::function<void()> work) {
    if (queue == nullptr) {
        Log::Warning("A job finished with no engine runtime to resume on");
        return;
    }
    queue->Post(std::move(work));
}

}  // namespace detail

void Jobs::ParallelFor(int begin, int end, const std::function<void(int)>& body, int grain) {
    if (end <= begin) {
        return;
    }
    // For begin 10 and end 14, i runs from 0 to 3 and body gets 10 to 13.
    engine::ParallelFor(static_cast<std::size_t>(end - begin), static_cast<std::size_t>(std::max(grain, 1)),
                        [&body, begin](std::size_t i) { body(begin + static_cast<int>(i)); });
}

}  // namespace engine
