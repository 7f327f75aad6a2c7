#pragma once
// The runtime's list of started routines: resumes each when its wait is over, ends them with
// their host, and destroys their coroutine frames.

#include <coroutine>
#include <memory>
#include <vector>

#include "engine/routines/routine.h"

namespace engine {

class Runtime;

namespace detail {

class RoutineScheduler {
public:
    explicit RoutineScheduler(Runtime& runtime) : m_runtime(runtime) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineHandle Start(Behaviour& host, std::coroutine_handle<Routine::promise_type> frame);
    void Stop(RoutineControl& control);
    void StopAll(Behaviour& host);

    // The once-a-frame pass (after Update) and the pass after each fixed step.
    void ResumeFrame();
    void ResumeFixedStep();

    size_t Count() const { return m_count; }
    Runtime& GetRuntime() { return m_runtime; }

private:
    void Resume(RoutineControl& control);
    void Finish(RoutineControl& control, bool completed);
    bool IsReady(const RoutineControl& control) const;
    void Compact();

    Runtime& m_runtime;
    std::vector<RoutineControl*> m_list;
    size_t m_count = 0;
    bool m_dirty = false;
};

}  // namespace detail
}  // namespace engine
