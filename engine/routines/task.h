#pragma once
// Task<T>: an awaitable piece of asynchronous work that runs on the main thread. A function
// returning Task<T> starts at once and runs until its first co_await; whatever it awaits
// (a job on a worker, a TaskCompletion, NextFrame, another Task) resumes it on the main thread.
// A Task may be dropped before it is done: the work still runs to its end.
//
//   engine::Task<int> CountLines(std::string text) {
//       int lines = co_await engine::Jobs::Run([text] { return Count(text); });
//       co_return lines;
//   }
//
// Routines await tasks too: `int n = co_await CountLines(text);` inside a Routine.

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/routines/routine.h"
#include "engine/routines/waits.h"

namespace engine {

namespace detail {

struct TaskPromiseBase;

// Every unfinished task of the runtime, so that teardown can free what will never resume.
class TaskRegistry {
public:
    TaskRegistry() = default;
    TaskRegistry(const TaskRegistry&) = delete;
    TaskRegistry& operator=(const TaskRegistry&) = delete;
    ~TaskRegistry();

    void Add(TaskPromiseBase& promise);
    void Remove(TaskPromiseBase& promise);
    // Gives up every task that has not finished (once the queue and the workers are stopped).
    void AbandonAll();
    size_t Count() const { return m_count; }

private:
    TaskPromiseBase* m_head = nullptr;
    size_t m_count = 0;
};

// Resumes the coroutine at the next drain of the current runtime's main-thread queue.
void ResumeOnMainThread(std::coroutine_handle<> handle);

struct TaskPromiseBase {
    TaskPromiseBase();
    ~TaskPromiseBase();
    TaskPromiseBase(const TaskPromiseBase&) = delete;
    TaskPromiseBase& operator=(const TaskPromiseBase&) = delete;

    // One reference for the Task object, one for the running work.
    int refs = 2;
    bool done = false;
    bool abandoned = false;
    std::coroutine_handle<> self;
    std::coroutine_handle<> continuation;
    std::function<void()> onDone;
    std::exception_ptr error;
    TaskRegistry* registry = nullptr;
    TaskPromiseBase* prev = nullptr;
    TaskPromiseBase* next = nullptr;

    // Drops one reference; frees the frame at zero.
    void Release();

    std::suspend_never initial_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { error = std::current_exception(); }

    struct FinalAwaiter {
        TaskPromiseBase* promise;
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<>) const noexcept;
        void await_resume() const noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {this}; }

    struct NextFrameAwaiter {
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> h) const { ResumeOnMainThread(h); }
        void await_resume() const noexcept {}
    };
    NextFrameAwaiter await_transform(NextFrame) { return {}; }
    template <typename A>
    A&& await_transform(A&& awaitable) {
        return std::forward<A>(awaitable);
    }
};

template <typename T>
struct TaskPromise : TaskPromiseBase {
    std::optional<T> value;
    template <typename U>
    void return_value(U&& v) {
        value.emplace(std::forward<U>(v));
    }
    T Take() {
        if (error) {
            std::rethrow_exception(error);
        }
        return std::move(*value);
    }
};

template <>
struct TaskPromise<void> : TaskPromiseBase {
    void return_void() {}
    void Take() {
        if (error) {
            std::rethrow_exception(error);
        }
    }
};

}  // namespace detail

template <typename T = void>
class Task {
public:
    struct promise_type : detail::TaskPromise<T> {
        Task get_return_object() {
            auto handle = std::coroutine_handle<promise_type>::from_promise(*this);
            this->self = handle;
            return Task(handle);
        }
    };

    Task() = default;
    Task(Task&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Drop();
            m_handle = std::exchange(other.m_handle, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Drop(); }

    bool IsValid() const { return static_cast<bool>(m_handle); }
    bool IsCompleted() const { return m_handle && m_handle.promise().done; }
    bool IsFaulted() const { return IsCompleted() && m_handle.promise().error != nullptr; }
    // The result of a completed task (rethrows the error it ended with).
    T Result() { return m_handle.promise().Take(); }

    // Awaiting from another coroutine (a Task or any coroutine resumed on the main thread).
    bool await_ready() const noexcept { return !m_handle || m_handle.promise().done; }
    void await_suspend(std::coroutine_handle<> awaiting) { m_handle.promise().continuation = awaiting; }
    T await_resume() { return m_handle.promise().Take(); }

    // Runs the callback (on the main thread) when the task ends; at once if it already has.
    void OnCompleted(std::function<void()> callback) {
        if (IsCompleted()) {
            callback();
        } else if (m_handle) {
            m_handle.promise().onDone = std::move(callback);
        }
    }

private:
    explicit Task(std::coroutine_handle<promise_type> handle) : m_handle(handle) {}
    void Drop() {
        if (m_handle) {
            m_handle.promise().Release();
            m_handle = {};
        }
    }

    std::coroutine_handle<promise_type> m_handle;
};

// A task completed from outside: a callback, a poll or another thread calls SetResult, and the
// task's awaiter goes on at the next drain of the main-thread queue. One awaiter only.
template <typename T = void>
class TaskCompletion {
    struct State {
        std::mutex mutex;
        bool set = false;
        std::conditional_t<std::is_void_v<T>, bool, std::optional<T>> value{};
        std::coroutine_handle<> waiter;
    };

public:
    TaskCompletion() : m_state(std::make_shared<State>()) {}

    template <typename... U>
    void SetResult(U&&... value) {
        std::coroutine_handle<> waiter;
        {
            std::lock_guard lock(m_state->mutex);
            if (m_state->set) {
                return;
            }
            if constexpr (!std::is_void_v<T>) {
                m_state->value.emplace(std::forward<U>(value)...);
            }
            m_state->set = true;
            waiter = std::exchange(m_state->waiter, {});
        }
        if (waiter) {
            detail::ResumeOnMainThread(waiter);
        }
    }
    bool IsSet() const {
        std::lock_guard lock(m_state->mutex);
        return m_state->set;
    }

    Task<T> GetTask() { return Await(m_state); }

private:
    struct Awaiter {
        std::shared_ptr<State> state;
        std::coroutine_handle<> handle;
        ~Awaiter() {
            if (handle) {
                // The awaiting frame is going away unresumed (teardown): forget it.
                std::lock_guard lock(state->mutex);
                if (state->waiter == handle) {
                    state->waiter = {};
                }
            }
        }
        bool await_ready() {
            std::lock_guard lock(state->mutex);
            return state->set;
        }
        bool await_suspend(std::coroutine_handle<> h) {
            std::lock_guard lock(state->mutex);
            if (state->set) {
                return false;
            }
            state->waiter = h;
            handle = h;
            return true;
        }
        T await_resume() {
            handle = {};
            if constexpr (!std::is_void_v<T>) {
                std::lock_guard lock(state->mutex);
                return std::move(*state->value);
            }
        }
    };
    static Task<T> Await(std::shared_ptr<State> state) {
        // A named awaiter: g++ 12 may destroy a temporary awaiter with members twice.
        Awaiter awaiter{std::move(state), {}};
        co_return co_await awaiter;
    }

    std::shared_ptr<State> m_state;
};

// A Routine awaiting a Task waits outside the frame pass and goes on in the first pass after the
// task ended.
template <typename T>
auto Routine::promise_type::await_transform(Task<T>& task) {
    struct Awaiter {
        Task<T>& task;
        std::shared_ptr<detail::RoutineControl> control;
        bool await_ready() const noexcept { return task.await_ready(); }
        void await_suspend(std::coroutine_handle<>) {
            detail::BeginWait(*control, detail::WaitKind::External);
            std::weak_ptr<detail::RoutineControl> weak = control;
            task.OnCompleted([weak] { detail::MarkReady(weak); });
        }
        T await_resume() { return task.Result(); }
    };
    return Awaiter{task, control};
}

}  // namespace engine
