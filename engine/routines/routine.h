#pragma once
// Routines: work spread over frames, written as C++20 coroutines hosted on a Behaviour.
//
//   engine::Routine Blink(GameObject* target) {
//       for (int i = 0; i < 3; ++i) {
//           target->SetActive(!target->ActiveSelf());
//           co_await engine::WaitForSeconds{0.5f};
//       }
//   }
//   ... StartRoutine(Blink(target));
//
// Inside a routine one can co_await the waits of waits.h, a RoutineHandle (its routine's end),
// another Routine (started on the same host, then awaited), an AsyncOperation (until done) and
// an engine::Task<T> (its result, resumed on the main thread).

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/routines/waits.h"

namespace engine {

class Routine;
class RoutineHandle;
class AsyncOperation;
template <typename T>
class Task;

namespace detail {

class RoutineScheduler;

enum class WaitKind : uint8_t {
    None,
    NextFrame,
    ScaledTime,
    RealTime,
    Until,
    While,
    FixedStep,
    Routine,
    External,
    Ready
};

class RoutineHost;

struct RoutineControl : std::enable_shared_from_this<RoutineControl> {
    std::coroutine_handle<> frame;
    RoutineHost* host = nullptr;
    RoutineControl* prevInHost = nullptr;
    RoutineControl* nextInHost = nullptr;
    int32_t schedulerIndex = -1;
    bool running = false;
    bool finished = false;
    bool stopRequested = false;
    // Set when the routine ended by an error, with the error's text.
    bool failed = false;
    std::string error;

    WaitKind kind = WaitKind::None;
    uint64_t stamp = 0;
    double until = 0.0;
    std::function<bool()> condition;
    std::shared_ptr<RoutineControl> awaited;
    std::vector<std::weak_ptr<RoutineControl>> waiters;
};

// Records a wait on the routine being suspended.
void BeginWait(RoutineControl& control, WaitKind kind, double seconds = 0.0);
void BeginWaitForRoutine(RoutineControl& control, std::shared_ptr<RoutineControl> awaited);
void MarkReady(const std::weak_ptr<RoutineControl>& control);

// What routines run on (a Behaviour): it keeps the list of its routines and starts the routines
// they await.
class RoutineHost {
public:
    virtual RoutineHandle StartRoutine(Routine routine) = 0;

protected:
    ~RoutineHost() = default;
    bool HostsRoutines() const { return m_routines != nullptr; }

private:
    friend class RoutineScheduler;
    RoutineControl* m_routines = nullptr;
};

}  // namespace detail

// A handle to a started routine: await it, stop it, or ask whether it still runs. An empty
// handle reads as finished.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<detail::RoutineControl> control) : m_control(std::move(control)) {}

    bool IsRunning() const { return m_control && !m_control->finished; }
    // Whether the routine ended by an error (its body threw), and the error's text.
    bool Failed() const { return m_control && m_control->failed; }
    std::string Error() const { return m_control ? m_control->error : std::string(); }
    explicit operator bool() const { return m_control != nullptr; }
    const std::shared_ptr<detail::RoutineControl>& Control() const { return m_control; }

private:
    std::shared_ptr<detail::RoutineControl> m_control;
};

// The return type of a routine function. It does nothing until a Behaviour starts it.
class Routine {
public:
    struct promise_type {
        std::shared_ptr<detail::RoutineControl> control = std::make_shared<detail::RoutineControl>();

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        struct Suspend {
            detail::RoutineControl& control;
            detail::WaitKind kind;
            double seconds;
            bool await_ready() const noexcept { return false; }
            void await_suspend(std::coroutine_handle<>) const { detail::BeginWait(control, kind, seconds); }
            void await_resume() const noexcept {}
        };
        struct SuspendUnless {
            detail::RoutineControl& control;
            detail::WaitKind kind;
            bool ready;
            bool await_ready() const noexcept { return ready; }
            void await_suspend(std::coroutine_handle<>) const { detail::BeginWait(control, kind); }
            void await_resume() const noexcept {}
        };
        struct AwaitRoutine {
            detail::RoutineControl& control;
            std::shared_ptr<detail::RoutineControl> awaited;
            bool await_ready() const noexcept { return !awaited || awaited->finished; }
            void await_suspend(std::coroutine_handle<>) { detail::BeginWaitForRoutine(control, awaited); }
            void await_resume() const noexcept {}
        };

        Suspend await_transform(NextFrame) { return {*control, detail::WaitKind::NextFrame, 0.0}; }
        Suspend await_transform(WaitForSeconds w) {
            return {*control, detail::WaitKind::ScaledTime, w.seconds};
        }
        Suspend await_transform(WaitForSecondsRealtime w) {
            return {*control, detail::WaitKind::RealTime, w.seconds};
        }
        Suspend await_transform(WaitForFixedUpdate) { return {*control, detail::WaitKind::FixedStep, 0.0}; }
        SuspendUnless await_transform(WaitUntil w) {
            bool ready = w.condition();
            if (!ready) {
                control->condition = std::move(w.condition);
            }
            return {*control, detail::WaitKind::Until, ready};
        }
        SuspendUnless await_transform(WaitWhile w) {
            bool ready = !w.condition();
            if (!ready) {
                control->condition = std::move(w.condition);
            }
            return {*control, detail::WaitKind::While, ready};
        }
        // Built with the scene loads (engine/scene), whose operations these are.
        SuspendUnless await_transform(const AsyncOperation& op);
        AwaitRoutine await_transform(const RoutineHandle& handle) { return {*control, handle.Control()}; }
        AwaitRoutine await_transform(Routine&& nested);
        template <typename T>
        auto await_transform(Task<T>& task);
        template <typename T>
        auto await_transform(Task<T>&& task) {
            return await_transform(task);
        }
    };

    Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Release();
            m_handle = std::exchange(other.m_handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Release(); }

private:
    friend class Behaviour;
    explicit Routine(std::coroutine_handle<promise_type> handle) : m_handle(handle) {}
    void Release() {
        if (m_handle) {
            m_handle.destroy();
            m_handle = {};
        }
    }
    // Hands the coroutine over to the host.
    std::coroutine_handle<promise_type> Take() { return std::exchange(m_handle, {}); }

    std::coroutine_handle<promise_type> m_handle;
};

}  // namespace engine
