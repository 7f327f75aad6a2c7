#pragma once
// Spring helpers of scrolling: how far a value moves toward its target in a frame, and how a
// momentum decays. Both are framerate-independent: they step through the frame a millisecond
// at a time (in closed form), so 60 short frames move as far as one long second. Frames longer
// than a second count as one second.

#include <algorithm>
#include <cmath>

namespace engine::spring {

// The fraction of the remaining distance covered in deltaTime with the strength (per mille a ms).
inline float LerpFactor(float strength, float deltaTime) {
    if (deltaTime > 1.0f) {
        deltaTime = 1.0f;
    }
    float perMs = 1.0f - std::clamp(strength * 0.001f, 0.0f, 1.0f);
    float ms = std::round(deltaTime * 1000.0f);
    return 1.0f - std::pow(perMs, ms);
}

inline float Lerp(float from, float to, float strength, float deltaTime) {
    return from + (to - from) * LerpFactor(strength, deltaTime);
}

// Decays a momentum (units a 60-per-second frame) over deltaTime and returns the distance it
// carries the moving thing in that time.
inline float Dampen(float& momentum, float strength, float deltaTime) {
    if (deltaTime > 1.0f) {
        deltaTime = 1.0f;
    }
    float perMs = 1.0f - strength * 0.001f;
    if (perMs <= 0.0f || perMs >= 1.0f) {
        float moved = momentum * deltaTime * 60.0f;
        if (perMs <= 0.0f) {
            momentum = 0;
        }
        return perMs <= 0.0f ? 0.0f : moved;
    }
    float ms = std::round(deltaTime * 1000.0f);
    float remaining = std::pow(perMs, ms);
    // Sum of the per-ms steps of a momentum decaying by perMs each ms, in 60 fps frames.
    float moved = momentum * (remaining - 1.0f) / std::log(perMs) * 0.06f;
    momentum *= remaining;
    return moved;
}

}  // namespace engine::spring
