#pragma once
// What a routine can wait for: co_await one of these inside a function returning engine::Routine.

#include <functional>

namespace engine {

// Resumes on the next frame.
struct NextFrame {};

// Resumes on the first frame on which this many seconds of scaled time have passed (never while
// the time scale is 0).
struct WaitForSeconds {
    float seconds = 0.0f;
};

// Resumes on the first frame on which this many seconds of real time have passed.
struct WaitForSecondsRealtime {
    float seconds = 0.0f;
};

// Goes on at once when the condition already holds; otherwise tests it once a frame and resumes
// on the first frame it holds.
//
// A condition written inside the co_await captures at most two pointers' worth of plain values,
// pointers and references (to the routine's own parameters and locals, which live as long as it
// waits): g++ 12 destroys what a co_await expression makes twice, so a condition kept on the heap
// (a bigger closure, or one owning a Ref, a shared_ptr, a std::function or a string) is freed
// twice. A condition that needs more is built into a named WaitUntil first and awaited with
// std::move.
struct WaitUntil {
    std::function<bool()> condition;
};

// Like WaitUntil with the condition negated.
struct WaitWhile {
    std::function<bool()> condition;
};

// Resumes right after the next fixed step (so not while the time scale is 0).
struct WaitForFixedUpdate {};

}  // namespace engine
