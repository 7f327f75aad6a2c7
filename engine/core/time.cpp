/*
 * Answers time queries from whichever clock state is currently installed. One atomic pointer names
 * that state, and each accessor loads it once, then reads a field or falls back to a default when
 * it is null. The pointer does not own the state, so it must be replaced or cleared before the
 * state is destroyed.
 */
#include "engine/core/time.h"

#include <algorithm>
#include <atomic>

namespace engine {
namespace {
std::atomic<detail::TimeState*> g_current{nullptr};

detail::TimeState* State() {
    return g_current.load(std::memory_order_acquire);
}
}  // namespace

namespace detail {
TimeState* CurrentTimeState() {
    return State();
}

void SetCurrentTimeState(TimeState* state) {
    // Release pairs with the acquire in State(), so a thread that sees the pointer also sees what
    // was written to the state before this call.
    g_current.store(state, std::memory_order_release);
}
}  // namespace detail

float Time::DeltaTime() {
    detail::TimeState* s = State();
    if (s == nullptr) {
        return 0.0f;
    }
    return s->inFixedStep ? FixedDeltaTime() : s->delta;
}

float Time::UnscaledDeltaTime() {
    detail::TimeState* s = State();
    return s != nullptr ? s->unscaledDelta : 0.0f;
}

float Time::TimeScale() {
    detail::TimeState* s = State();
    return s != nullptr ? s->timeScale : 1.0f;
}

void Time::SetTimeScale(float scale) {
    if (detail::TimeState* s = State()) {
        // Negative scales become 0. The stored delta is left alone, so DeltaTime does not change
        // through this call.
        s->timeScale = std::max(scale, 0.0f);
    }
}

double Time::ScaledTime() {
    detail::TimeState* s = State();
    return s != nullptr ? s->scaledTime : 0.0;
}

double Time::RealtimeSinceStartup() {
    detail::TimeState* s = State();
    return s != nullptr ? s->realtime : 0.0;
}

bool Time::InFrame() {
    detail::TimeState* s = State();
    return s != nullptr && s->inFrame;
}

uint64_t Time::FrameCount() {
    detail::TimeState* s = State();
    return s != nullptr ? s->frameCount : 0;
}

int Time::TargetFrameRate() {
    detail::TimeState* s = State();
    return s != nullptr ? s->targetFrameRate : -1;
}

void Time::SetTargetFrameRate(int rate) {
    if (detail::TimeState* s = State()) {
        s->targetFrameRate = rate;
    }
}

}  // namespace engine
