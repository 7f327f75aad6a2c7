#pragma once
// Time of the current runtime, read anywhere on the main thread. Without a runtime every read
// is 0 (the time scale 1). The runtime keeps the clock and puts it in place while it lives.

#include <cstdint>

namespace engine {

class Time {
public:
    // Scaled seconds of this frame: the unscaled delta capped at 1/3 s, times the time scale.
    // Inside FixedUpdate it is the fixed step.
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float TimeScale();
    static void SetTimeScale(float scale);
    // Scaled seconds since start-up (at the start of this frame).
    static double ScaledTime();
    // Real seconds since start-up: the sum of the frames' unscaled deltas.
    static double RealtimeSinceStartup();
    static uint64_t FrameCount();
    // Whether a frame's updates are running (false between frames, where the drawing runs).
    static bool InFrame();
    static float FixedDeltaTime() { return 0.02f; }
    // Frames per second the real loop aims at; -1 (unset) means 60.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int rate);
};

namespace detail {

struct TimeState {
    float unscaledDelta = 0.0f;
    float delta = 0.0f;
    float timeScale = 1.0f;
    double realtime = 0.0;
    double scaledTime = 0.0;
    double fixedTime = 0.0;
    uint64_t frameCount = 0;
    uint64_t fixedSteps = 0;
    bool inFixedStep = false;
    bool inFrame = false;
    int targetFrameRate = -1;
};

// The clock Time reads: the live runtime's, or none.
TimeState* CurrentTimeState();
void SetCurrentTimeState(TimeState* state);

}  // namespace detail
}  // namespace engine
