/*
 * Converts between Euler angles and quaternions and applies rotations to vectors. Euler multiplies
 * three single-axis rotations, and EulerAngles undoes that by reading the angles from entries of
 * the matching rotation matrix. The two must keep the same axis order. The formulas assume unit
 * quaternions, and nothing here renormalizes.
 */
#include "engine/core/quaternion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;

Quaternion AxisAngle(float ax, float ay, float az, float degrees) {
    float half = degrees * kDegToRad * 0.5f;
    float s = std::sin(half);
    return {ax * s, ay * s, az * s, std::cos(half)};
}

// Maps -90 to 270 and 720 to 0. The last check also catches a tiny negative angle that rounds to
// exactly 360 when 360 is added.
float NormalizeDegrees(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0.0f) {
        d += 360.0f;
    }
    // Values a hair below 360 read as 0, as a full turn should.
    if (d >= 360.0f - 1e-4f) {
        d = 0.0f;
    }
    return d;
}

}  // namespace

// In a product the right-hand factor acts on a vector first, so z stands last.
Quaternion Quaternion::Euler(const Vector3& degrees) {
    // z first, then x, then y.
    return AxisAngle(0, 1, 0, degrees.y) * AxisAngle(1, 0, 0, degrees.x) * AxisAngle(0, 0, 1, degrees.z);
}

Quaternion Quaternion::operator*(const Quaternion& o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

Vector3 Quaternion::operator*(const Vector3& v) const {
    // v' = v + 2w(q x v) + 2 q x (q x v)
    Vector3 q{x, y, z};
    auto cross = [](const Vector3& a, const Vector3& b) {
        return Vector3{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    };
    Vector3 t = cross(q, v) * 2.0f;
    return v + t * w + cross(q, t);
}

Vector3 Quaternion::EulerAngles() const {
    // Rotation matrix entries of R = Ry * Rx * Rz.
    float m00 = 1 - 2 * (y * y + z * z);
    float m02 = 2 * (x * z + w * y);
    float m10 = 2 * (x * y + w * z);
    float m11 = 1 - 2 * (x * x + z * z);
    float m12 = 2 * (y * z - w * x);
    float m20 = 2 * (x * z - w * y);
    float m22 = 1 - 2 * (x * x + y * y);
    // In this order m12 is minus the sine of the x angle. Rounding can push it just past 1, where
    // asin would give NaN, hence the clamp.
    float sx = std::clamp(-m12, -1.0f, 1.0f);
    float ax = std::asin(sx);
    float ay;
    float az;
    if (std::fabs(sx) < 0.99999f) {
        ay = std::atan2(m02, m22);
        az = std::atan2(m10, m11);
    } else {
        // With x near 90 or -90 degrees, y and z turn about the same line and only their
        // combination is known. It all goes to y: Euler(90, 30, 10) reads back as (90, 20, 0).
        ay = std::atan2(-m20, m00);
        az = 0.0f;
    }
    return {NormalizeDegrees(ax * kRadToDeg), NormalizeDegrees(ay * kRadToDeg),
            NormalizeDegrees(az * kRadToDeg)};
}

}  // namespace engine
