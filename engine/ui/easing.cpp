#include "engine/ui/easing.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

float Bounce(float t) {
    // Three shrinking hops that land exactly at 1.
    if (t < 1.0f / 2.75f) {
        return 7.5625f * t * t;
    }
    if (t < 2.0f / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

}  // namespace

float Ease(Easing easing, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (easing) {
        case Easing::Linear:
            return t;
        case Easing::EaseIn:
            return t * t;
        case Easing::EaseOut:
            return 1.0f - (1.0f - t) * (1.0f - t);
        case Easing::EaseInOut:
            return t * t * (3.0f - 2.0f * t);
        case Easing::BounceIn:
            return 1.0f - Bounce(1.0f - t);
        case Easing::BounceOut:
            return Bounce(t);
    }
    return t;
}

float Curve::Evaluate(float t) const {
    if (m_keys.empty()) {
        return t;
    }
    if (t <= m_keys.front().first) {
        return m_keys.front().second;
    }
    for (size_t i = 1; i < m_keys.size(); ++i) {
        if (t <= m_keys[i].first) {
            auto [t0, v0] = m_keys[i - 1];
            auto [t1, v1] = m_keys[i];
            float span = t1 - t0;
            return span <= 0 ? v1 : v0 + (v1 - v0) * (t - t0) / span;
        }
    }
    return m_keys.back().second;
}

}  // namespace engine
