#include "engine/routines/jobs.h"

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>
#include <tbb/task_group.h>

#include "engine/core/log.h"
#include "engine/core/main_thread.h"
#include "engine/core/runtime.h"

namespace engine {
namespace detail {

struct JobGroup::Impl {
    tbb::task_group group;
};

JobGroup::JobGroup() : m_impl(new Impl) {}

JobGroup::~JobGroup() {
    m_impl->group.wait();
    delete m_impl;
}

void JobGroup::Run(std::function<void()> work) {
    m_impl->group.run(std::move(work));
}

void JobGroup::Wait() {
    m_impl->group.wait();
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
