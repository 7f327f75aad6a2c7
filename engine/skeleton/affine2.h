#pragma once
// A 2D affine transform: (x, y) -> (a x + b y + tx, c x + d y + ty). Angles are in degrees,
// counter-clockwise, with y pointing up.

#include <cmath>

namespace engine {

struct Point2 {
    float x = 0.0f;
    float y = 0.0f;
    friend bool operator==(const Point2&, const Point2&) = default;
};

struct Affine2 {
    float a = 1.0f;
    float b = 0.0f;
    float c = 0.0f;
    float d = 1.0f;
    float tx = 0.0f;
    float ty = 0.0f;

    // Translation, then rotation, then scale applied to a point (scale first, as for bones).
    static Affine2 FromPose(float x, float y, float rotationDegrees, float scaleX, float scaleY) {
        const float radians = rotationDegrees * 3.14159265358979f / 180.0f;
        const float cosine = std::cos(radians);
        const float sine = std::sin(radians);
        return {cosine * scaleX, -sine * scaleY, sine * scaleX, cosine * scaleY, x, y};
    }

    Point2 Apply(Point2 p) const { return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty}; }

    // (this * other): other is applied first.
    Affine2 operator*(const Affine2& o) const {
        return {a * o.a + b * o.c, a * o.b + b * o.d,        c * o.a + d * o.c,
                c * o.b + d * o.d, a * o.tx + b * o.ty + tx, c * o.tx + d * o.ty + ty};
    }
};

}  // namespace engine
