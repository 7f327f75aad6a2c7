#pragma once
// The worker pool (oneTBB) for the few jobs that leave the main thread. Jobs::Run gives a Task
// that resumes its awaiter on the main thread with the job's result; ParallelFor splits a loop
// over the workers and returns when every part is done (within the frame).

#include <coroutine>
#include <exception>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/routines/task.h"

namespace engine {
namespace detail {

class MainThreadQueue;

// Work of one runtime on the shared pool; the runtime waits for all of it before teardown.
class JobGroup {
public:
    JobGroup();
    ~JobGroup();
    JobGroup(const JobGroup&) = delete;
    JobGroup& operator=(const JobGroup&) = delete;

    void Run(std::function<void()> work);
    void Wait();

private:
    struct Impl;
    Impl* m_impl;
};

// Runs the work on the live runtime's workers (at once, inline, without a runtime).
void RunOnWorker(std::function<void()> work);
// The live runtime's main-thread queue, or none; a job posts its end there.
MainThreadQueue* CurrentMainQueue();
void PostToMainThread(MainThreadQueue* queue, std::function<void()> work);

// The work's result (or the error it threw) once a worker has run it; a main thread that needs
// the result before the worker is done waits in get().
template <typename R>
std::future<R> ResultOnWorker(std::function<R()> work) {
    auto promise = std::make_shared<std::promise<R>>();
    std::future<R> result = promise->get_future();
    RunOnWorker([promise, work = std::move(work)] {
        try {
            promise->set_value(work());
        } catch (...) {
            promise->set_exception(std::current_exception());
        }
    });
    return result;
}

template <typename R>
struct OnWorker {
    std::function<R()> work;
    std::conditional_t<std::is_void_v<R>, bool, std::optional<R>> result{};
    std::exception_ptr error;

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) {
        MainThreadQueue* queue = CurrentMainQueue();
        RunOnWorker([this, h, queue] {
            try {
                if constexpr (std::is_void_v<R>) {
                    work();
                } else {
                    result.emplace(work());
                }
            } catch (...) {
                error = std::current_exception();
            }
            PostToMainThread(queue, [h] { h.resume(); });
        });
    }
    R await_resume() {
        if (error) {
            std::rethrow_exception(error);
        }
        if constexpr (!std::is_void_v<R>) {
            return std::move(*result);
        }
    }
};

}  // namespace detail

class Jobs {
public:
    // Runs the work on a worker; the task completes on the main thread with its result (or the
    // error it threw).
    template <typename F, typename R = std::invoke_result_t<F>>
    static Task<R> Run(F work) {
        // A named awaiter: g++ 12 may destroy a temporary awaiter with members twice.
        detail::OnWorker<R> onWorker{std::function<R()>(std::move(work)), {}, {}};
        co_return co_await onWorker;
    }

    // Calls body(i) for every i in [begin, end) on the workers, in parts of about `grain`
    // indices (small ranges run inline), and returns when all are done.
    static void ParallelFor(int begin, int end, const std::function<void(int)>& body, int grain = 4096);
};

}  // namespace engine
