#pragma once
// The runtime's list of started routines: resumes each when its wait is over, ends them with
// their host, and destroys their coroutine frames.

#include <coroutine>
#include <memory>
#include <vector>

#include "engine/core/time.h"
#include "engine/routines/routine.h"

namespace engine::detail {

class RoutineScheduler {
public:
    // Waits are measured on the given clock (the runtime's).
    explicit RoutineScheduler(const TimeState& time) : m_time(time) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineHandle Start(RoutineHost& host, std::coroutine_handle<Routine::promise_type> frame);
    void Stop(RoutineControl& control);
    void StopAll(RoutineHost& host);

    // The once-a-frame pass (after Update) and the pass after each fixed step.
    void ResumeFrame();
    void ResumeFixedStep();

    size_t Count() const { return m_count; }

private:
    void Resume(RoutineControl& control);
    void Finish(RoutineControl& control, bool completed);
    bool IsReady(const RoutineControl& control) const;
    void Compact();

    const TimeState& m_time;
    std::vector<RoutineControl*> m_list;
    size_t m_count = 0;
    bool m_dirty = false;
};

}  // namespace engine::detail
