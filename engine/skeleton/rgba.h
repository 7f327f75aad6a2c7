#pragma once
// A colour with straight (not premultiplied) red, green, blue and alpha in 0..1.

namespace engine {

struct Rgba {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    friend bool operator==(const Rgba&, const Rgba&) = default;
    friend Rgba operator*(const Rgba& x, const Rgba& y) {
        return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
    }
};

inline Rgba Lerp(const Rgba& from, const Rgba& to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

}  // namespace engine
