#pragma once
// Time of the current runtime, read anywhere on the main thread. Without a runtime every read
// is 0 (the time scale 1).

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
    static float FixedDeltaTime() { return 0.02f; }
    // Frames per second the real loop aims at; -1 (unset) means 60.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int rate);
};

}  // namespace engine
