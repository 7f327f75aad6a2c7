#include "engine/routines/jobs.h"

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>
#include <tbb/task_arena.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/core/log.h"
#include "engine/runtime/main_thread.h"
#include "engine/runtime/runtime.h"

namespace engine {
namespace detail {

// Jobs go to an arena with no slot kept for the main thread, so they always run on a worker,
// and waiting for them never runs one on the waiting thread.
struct JobGroup::Impl {
    tbb::task_arena arena{static_cast<int>(std::max(2u, std::thread::hardware_concurrency())), 0};
    std::mutex mutex;
    std::condition_variable idle;
    size_t pending = 0;
};

JobGroup::JobGroup() : m_impl(new Impl) {}

JobGroup::~JobGroup() {
    Wait();
    delete m_impl;
}

void JobGroup::Run(std::function<void()> work) {
    {
        std::lock_guard lock(m_impl->mutex);
        ++m_impl->pending;
    }
    Impl* impl = m_impl;
    impl->arena.enqueue([impl, work = std::move(work)] {
        work();
        std::lock_guard lock(impl->mutex);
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
    Runtime* runtime = Runtime::Current();
    if (runtime == nullptr) {
        work();
        return;
    }
    runtime->Jobs().Run(std::move(work));
}

Runtime* CurrentRuntime() {
    return Runtime::Current();
}

void PostToMainThread(Runtime* runtime, std::function<void()> work) {
    if (runtime == nullptr) {
        Log::Warning("A job finished with no engine runtime to resume on");
        return;
    }
    runtime->MainQueue().Post(std::move(work));
}

}  // namespace detail

void Jobs::ParallelFor(int begin, int end, const std::function<void(int)>& body, int grain) {
    if (end <= begin) {
        return;
    }
    if (grain < 1) {
        grain = 1;
    }
    if (end - begin <= grain) {
        for (int i = begin; i < end; ++i) {
            body(i);
        }
        return;
    }
    tbb::parallel_for(tbb::blocked_range<int>(begin, end, static_cast<size_t>(grain)),
                      [&body](const tbb::blocked_range<int>& range) {
                          for (int i = range.begin(); i != range.end(); ++i) {
                              body(i);
                          }
                      });
}

}  // namespace engine
