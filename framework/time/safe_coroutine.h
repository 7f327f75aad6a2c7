#pragma once
// SafeCoroutine: per-frame work run on the director object, so it survives scene changes. It
// starts on the frame after it was made and runs one step a frame until the step reports it
// finished, Stop() is called, or a step throws (the error ends the work quietly).
// The time the factories count is the scaled frame delta, so the work stands still at time
// scale 0.

#include <functional>
#include <memory>

#include "engine/routines/routine.h"

namespace framework {

class SafeCoroutine : public std::enable_shared_from_this<SafeCoroutine> {
public:
    // One step; true means finished.
    using Work = std::function<bool()>;

    // Calls cb once `duration` seconds have been counted.
    static std::shared_ptr<SafeCoroutine> Finale(float duration, std::function<void()> cb);
    // Calls cb each frame until it returns true.
    static std::shared_ptr<SafeCoroutine> Infinite(std::function<bool()> cb);
    // Calls progress each frame with the counted share of `duration` in [0, 1]; the last call
    // gets 1.
    static std::shared_ptr<SafeCoroutine> Progressive(float duration, std::function<void(float)> progress);
    static std::shared_ptr<SafeCoroutine> Progressive(float duration,
                                                      std::function<void(float, SafeCoroutine&)> progress);

    // The work ends at its next step without running again.
    void Stop() { m_bIsWorking = false; }
    bool IsWorking() const { return m_bIsWorking; }
    // True once the routine has ended (finished, stopped, failed or never started).
    bool IsFinished() const { return m_bFinished; }

    explicit SafeCoroutine(Work work) : m_work(std::move(work)) {}

private:
    static std::shared_ptr<SafeCoroutine> Launch(Work work);
    static std::shared_ptr<SafeCoroutine> LaunchWithSelf(std::function<Work(SafeCoroutine&)> makeWork);
    void StartOnDirector();
    static engine::Routine Run(std::shared_ptr<SafeCoroutine> self);

    Work m_work;
    bool m_bIsWorking = false;
    bool m_bFinished = false;
};

}  // namespace framework
