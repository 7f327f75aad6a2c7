/*
 * Runs routines from a list of raw pointers, resuming those whose wait is over. BeginWait records
 * what a routine waits for, ResumeFrame and ResumeFixedStep test it, and Resume runs the coroutine
 * to its next suspension, passing it to Finish when it is done or was asked to stop. Finish
 * unlinks the control, destroys the frame and wakes the routines that awaited it. Slots are only
 * emptied during a pass and closed up by Compact at its end, so indices hold while routines start
 * and stop one another.
 */
#include "engine/routines/scheduler.h"

#include <exception>

#include "engine/core/log.h"

namespace engine {
namespace detail {
namespace {

// Deltas arrive as floats; a sum may land a hair short of the target.
constexpr double kTimeEpsilon = 1e-6;

void LinkToHost(RoutineControl& c, RoutineHost& host, RoutineControl*& head) {
    c.host = &host;
    c.prevInHost = nullptr;
    c.nextInHost = head;
    if (head != nullptr) {
        head->prevInHost = &c;
    }
    head = &c;
}

}  // namespace

// Without a current clock only the kind is set; stamp and until keep their former values.
void BeginWait(RoutineControl& control, WaitKind kind, double seconds) {
    const TimeState* clock = CurrentTimeState();
    control.kind = kind;
    if (clock == nullptr) {
        return;
    }
    const TimeState& time = *clock;
    // IsReady wants the counter to have moved past this stamp, so even a wait of 0 seconds begun
    // in frame 10 ends in frame 11 at the earliest.
    control.stamp = kind == WaitKind::FixedStep ? time.fixedSteps : time.frameCount;
    if (kind == WaitKind::ScaledTime) {
        control.until = time.scaledTime + seconds;
    } else if (kind == WaitKind::RealTime) {
        control.until = time.realtime + seconds;
    }
}

void BeginWaitForRoutine(RoutineControl& control, std::shared_ptr<RoutineControl> awaited) {
    BeginWait(control, WaitKind::Routine);
    // The awaited routine holds its waiters weakly, while the waiter holds it strongly, so its
    // finished flag stays readable and the two don't keep each other alive.
    awaited->waiters.push_back(control.weak_from_this());
    control.awaited = std::move(awaited);
}

// The kind check drops a late signal for a routine that no longer waits on outside work. Only the
// kind changes here; the next ResumeFrame to reach the routine resumes it.
void MarkReady(const std::weak_ptr<RoutineControl>& weak) {
    if (auto control = weak.lock(); control && !control->finished && control->kind == WaitKind::External) {
        control->kind = WaitKind::Ready;
    }
}

RoutineScheduler::~RoutineScheduler() {
    for (RoutineControl* c : m_list) {
        if (c != nullptr) {
            Finish(*c, false);
        }
    }
}

RoutineHandle RoutineScheduler::Start(RoutineHost& host, std::coroutine_handle<Routine::promise_type> frame) {
    // This reference keeps the control alive for the handle, as the routine may end inside Resume
    // and take its frame along.
    std::shared_ptr<RoutineControl> control = frame.promise().control;
    control->frame = frame;
    LinkToHost(*control, host, host.m_routines);
    control->schedulerIndex = static_cast<int32_t>(m_list.size());
    m_list.push_back(control.get());
    ++m_count;
    // Runs the routine up to its first wait before the caller gets the handle, which may therefore
    // already be finished.
    Resume(*control);
    return RoutineHandle(std::move(control));
}

void RoutineScheduler::Resume(RoutineControl& c) {
    c.kind = WaitKind::None;
    c.awaited.reset();
    c.running = true;
    std::coroutine_handle<> frame = c.frame;
    frame.resume();
    c.running = false;
    if (frame.done() || c.stopRequested) {
        Finish(c, frame.done() && !c.stopRequested);
    }
}

void RoutineScheduler::Stop(RoutineControl& c) {
    if (c.finished) {
        return;
    }
    // A coroutine may be destroyed only while suspended, so a running one is just flagged and
    // Resume finishes it afterwards.
    if (c.running) {
        // It is on the stack: it ends at its next wait.
        c.stopRequested = true;
        return;
    }
    Finish(c, false);
}

void RoutineScheduler::StopAll(RoutineHost& host) {
    RoutineControl* c = host.m_routines;
    while (c != nullptr) {
        // Read first, as both branches below clear the link.
        RoutineControl* next = c->nextInHost;
        if (c->running) {
            // Unlink now: the host may be gone by the time the routine reaches its next wait.
            c->stopRequested = true;
            if (c->prevInHost != nullptr) {
                c->prevInHost->nextInHost = c->nextInHost;
            } else {
                host.m_routines = c->nextInHost;
            }
            if (c->nextInHost != nullptr) {
                c->nextInHost->prevInHost = c->prevInHost;
            }
            c->prevInHost = c->nextInHost = nullptr;
            // With no host, Finish later skips the unlinking and a nested routine awaited before
            // the next wait isn't started.
            c->host = nullptr;
        } else {
            Finish(*c, false);
        }
        c = next;
    }
}

void RoutineScheduler::Finish(RoutineControl& c, bool completed) {
    if (c.finished) {
        return;
    }
    // Destroying the frame drops the promise's reference, possibly the last but this one, and c is
    // still used below.
    std::shared_ptr<RoutineControl> keep = c.shared_from_this();
    // Set before the frame's destructors run, so a Stop from one of them returns at once.
    c.finished = true;
    if (c.host != nullptr) {
        if (c.prevInHost != nullptr) {
            c.prevInHost->nextInHost = c.nextInHost;
        } else {
            c.host->m_routines = c.nextInHost;
        }
        if (c.nextInHost != nullptr) {
            c.nextInHost->prevInHost = c.prevInHost;
        }
        c.prevInHost = c.nextInHost = nullptr;
        c.host = nullptr;
    }
    if (c.schedulerIndex >= 0) {
        // Emptied rather than erased: a pass may be walking the list, and the other routines'
        // indices must stay right.
        m_list[static_cast<size_t>(c.schedulerIndex)] = nullptr;
        c.schedulerIndex = -1;
        m_dirty = true;
        --m_count;
    }
    std::coroutine_handle<> frame = std::exchange(c.frame, {});
    // Dropped before the frame goes, since a condition may refer to the routine's locals.
    c.condition = nullptr;
    c.awaited.reset();
    frame.destroy();

    std::vector<std::weak_ptr<RoutineControl>> waiters;
    // Walks a private copy, as a resumed waiter can run code that touches this control again.
    waiters.swap(c.waiters);
    for (auto& weak : waiters) {
        auto waiter = weak.lock();
        // Skips a waiter that is gone, has ended or has moved on to another wait.
        if (!waiter || waiter->finished || waiter->kind != WaitKind::Routine || waiter->awaited.get() != &c) {
            continue;
        }
        // If A awaits B and B awaits C, the end of C resumes B here, and the end of B resumes A,
        // all in one frame. After a stop the waiter is only marked, and ResumeFrame takes it up.
        if (completed && !waiter->running) {
            // The awaiting routine goes on in the same frame its awaited one ended.
            Resume(*waiter);
        } else {
            waiter->kind = WaitKind::Ready;
        }
    }
}

bool RoutineScheduler::IsReady(const RoutineControl& c) const {
    const TimeState& time = m_time;
    switch (c.kind) {
        case WaitKind::NextFrame:
            return time.frameCount > c.stamp;
        case WaitKind::ScaledTime:
            // With until at 1.0, a scaledTime of 0.9999995 passes, as adding 1e-6 brings it over
            // the target.
            return time.frameCount > c.stamp && time.scaledTime + kTimeEpsilon >= c.until;
        case WaitKind::RealTime:
            return time.frameCount > c.stamp && time.realtime + kTimeEpsilon >= c.until;
        case WaitKind::Until:
            return time.frameCount > c.stamp && c.condition();
        case WaitKind::While:
            return time.frameCount > c.stamp && !c.condition();
        case WaitKind::Routine:
            return !c.awaited || c.awaited->finished;
        case WaitKind::Ready:
            return true;
        case WaitKind::None:
        case WaitKind::FixedStep:
        // FixedStep belongs to ResumeFixedStep, and External must first be turned into Ready by
        // MarkReady.
        case WaitKind::External:
            return false;
    }
    return false;
}

void RoutineScheduler::ResumeFrame() {
    // Routines started during the pass are appended past this count and have already run to their
    // first wait. Indexing is needed because such an append may move the list's storage.
    const size_t count = m_list.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineControl* c = m_list[i];
        if (c != nullptr && !c->running && IsReady(*c)) {
            Resume(*c);
        }
    }
    Compact();
}

void RoutineScheduler::ResumeFixedStep() {
    const uint64_t steps = m_time.fixedSteps;
    const size_t count = m_list.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineControl* c = m_list[i];
        // The runtime raises fixedSteps just before this pass. A wait begun in the fixed updates
        // with stamp 4 ends now at 5, while one begun during this pass has stamp 5 and holds until
        // the next step.
        if (c != nullptr && !c->running && c->kind == WaitKind::FixedStep && c->stamp < steps) {
            Resume(*c);
        }
    }
    Compact();
}

// Keeps the order and rewrites the indices Finish relies on: A, empty, B becomes A, B, with B's
// index going from 2 to 1.
void RoutineScheduler::Compact() {
    if (!m_dirty) {
        return;
    }
    m_dirty = false;
    size_t out = 0;
    for (size_t i = 0; i < m_list.size(); ++i) {
        if (RoutineControl* c = m_list[i]) {
            c->schedulerIndex = static_cast<int32_t>(out);
            m_list[out++] = c;
        }
    }
    m_list.resize(out);
}

}  // namespace detail

void Routine::promise_type::unhandled_exception() {
    control->failed = true;
    try {
        // Rethrown only to reach its message; the error is kept in the control and goes no further
        // up the stack.
        throw;
    } catch (const std::exception& e) {
        control->error = e.what();
        Log::Error("Routine ended by an error: {}", e.what());
    } catch (...) {
        control->error = "an unknown error";
        Log::Error("Routine ended by an unknown error");
    }
}

Routine::promise_type::AwaitRoutine Routine::promise_type::await_transform(Routine&& nested) {
    detail::RoutineHost* host = control->host;
    if (host == nullptr) {
        return {*control, nullptr};
    }
    // Started on the same host, so StopAll on that host ends both routines.
    RoutineHandle handle = host->StartRoutine(std::move(nested));
    return {*control, handle.Control()};
}

}  // namespace engine
