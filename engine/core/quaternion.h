#pragma once
// Rotations as unit quaternions. Euler angles are in degrees and apply about z first, then x,
// then y, so a rotation about z alone (the common case on a 2D screen) reads back unchanged.

#include "engine/core/vector3.h"

namespace engine {

struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    static constexpr Quaternion Identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static Quaternion Euler(const Vector3& degrees);
    static Quaternion Euler(float x, float y, float z) { return Euler(Vector3{x, y, z}); }

    // Angles in [0, 360).
    Vector3 EulerAngles() const;
    Quaternion Inverse() const { return {-x, -y, -z, w}; }

    Quaternion operator*(const Quaternion& o) const;
    Vector3 operator*(const Vector3& v) const;
};

}  // namespace engine
