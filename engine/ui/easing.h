#pragma once
// Tween curves: the shape a tween's progress follows from 0 to 1. Either one of the named
// easings or a curve given as keyframes (time, value) joined by straight lines.

#include <utility>
#include <vector>

namespace engine {

enum class Easing {
    Linear,
    EaseIn,     // slow start (quadratic)
    EaseOut,    // slow end
    EaseInOut,  // slow start and end (smooth step)
    BounceIn,
    BounceOut,
};

class Curve {
public:
    Curve() = default;
    // Keyframes sorted by time; the value at a time between two is the straight line between them.
    explicit Curve(std::vector<std::pair<float, float>> keys) : m_keys(std::move(keys)) {}
    static Curve Linear() { return Curve({{0.0f, 0.0f}, {1.0f, 1.0f}}); }
    bool Empty() const { return m_keys.empty(); }
    float Evaluate(float t) const;

private:
    std::vector<std::pair<float, float>> m_keys;
};

float Ease(Easing easing, float t);

}  // namespace engine
