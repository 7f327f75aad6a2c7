/*
 * Turns a step function into work the director runs once a frame. The factories wrap their
 * callback in a step that keeps its own elapsed time, and Launch or LaunchWithSelf hands the
 * object to the director. Run then repeats the step until it reports the end, throws or finds the
 * working flag cleared. The routine shares ownership of the object, so callers may drop the
 * returned pointer.
 */
#include "framework/time/safe_coroutine.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "framework/singleton/director_base.h"

namespace framework {
namespace {

// The share of the duration counted, in [0, 1]; a duration of 0 or less is complete at once.
float Ratio(float accumTime, float duration) {
    // Written as a negation so that NaN also counts as complete; it also keeps zero out of the
    // division.
    if (!(duration > 0.0f)) {
        return 1.0f;
    }
    return std::clamp(accumTime / duration, 0.0f, 1.0f);
}

}  // namespace

std::shared_ptr<SafeCoroutine> SafeCoroutine::Finale(float duration, std::function<void()> cb) {
    return Launch([duration, cb = std::move(cb), accumTime = 0.0f]() mutable {
        accumTime += engine::Time::DeltaTime();
        // The callback comes on the first frame at or past the duration: for 1.0 with frames of
        // 0.4 that is the third step, at 1.2.
        if (duration <= accumTime) {
            cb();
            return true;
        }
        return false;
    });
}

std::shared_ptr<SafeCoroutine> SafeCoroutine::Infinite(std::function<bool()> cb) {
    return Launch(std::move(cb));
}

std::shared_ptr<SafeCoroutine> SafeCoroutine::Progressive(float duration,
                                                          std::function<void(float)> progress) {
    return Launch([duration, progress = std::move(progress), accumTime = 0.0f]() mutable {
        accumTime += engine::Time::DeltaTime();
        progress(Ratio(accumTime, duration));
        return accumTime >= duration;
    });
}

std::shared_ptr<SafeCoroutine> SafeCoroutine::Progressive(
    float duration, std::function<void(float, SafeCoroutine&)> progress) {
    // The step needs the coroutine itself so that the callback can call Stop on it, hence the step
    // is built only once the object exists.
    return LaunchWithSelf([duration, progress = std::move(progress)](SafeCoroutine& self) mutable -> Work {
        return [duration, progress = std::move(progress), &self, accumTime = 0.0f]() mutable {
            accumTime += engine::Time::DeltaTime();
            progress(Ratio(accumTime, duration), self);
            return accumTime >= duration;
        };
    });
}

std::shared_ptr<SafeCoroutine> SafeCoroutine::Launch(Work work) {
    // Must be held by a shared_ptr before StartOnDirector, which calls shared_from_this.
    auto coroutine = std::make_shared<SafeCoroutine>(std::move(work));
    coroutine->StartOnDirector();
    return coroutine;
}

std::shared_ptr<SafeCoroutine> SafeCoroutine::LaunchWithSelf(std::function<Work(SafeCoroutine&)> makeWork) {
    auto coroutine = std::make_shared<SafeCoroutine>(Work{});
    // The step holds a plain reference: the coroutine owns the step, so it outlives every call.
    coroutine->m_work = makeWork(*coroutine);
    coroutine->StartOnDirector();
    return coroutine;
}

void SafeCoroutine::StartOnDirector() {
    // Set before the routine starts, since Run ends at once when it finds the flag false.
    m_bIsWorking = true;
    DirectorBase* director = DirectorBase::Instance();
    if (director == nullptr) {
        engine::Log::Error("Per-frame work not started: there is no director");
        m_bIsWorking = false;
        m_bFinished = true;
        return;
    }
    director->StartRoutine(Run(shared_from_this()));
}

// Taking self by value keeps the object alive in the routine's frame. The guard is a local, so it
// is destroyed before self and its reference stays valid.
engine::Routine SafeCoroutine::Run(std::shared_ptr<SafeCoroutine> self) {
    // A guard that marks the end however the routine goes (also when its host goes away).
    struct MarkFinished {
        SafeCoroutine& coroutine;
        ~MarkFinished() { coroutine.m_bFinished = true; }
    } guard{*self};
    co_await engine::NextFrame{};
    for (;;) {
        // Checked after each wait, so a Stop made before the first step means that no step runs.
        if (!self->m_bIsWorking) {
            co_return;
        }
        bool finished = true;
        try {
            finished = self->m_work();
        } catch (...) {
            // A failing step ends the work without a report.
            finished = true;
        }
        if (finished) {
            co_return;
        }
        co_await engine::NextFrame{};
    }
}

}  // namespace framework
