/*
 * Small value types for 2D and 3D math. Operators return new values, and the compound forms are
 * built on the plain ones, so each formula lives in one place. Lerp limits its factor and hands
 * over to LerpUnclamped. Vector2 and Vector3 convert only on explicit request, since going to 2D
 * loses z.
 */
#pragma once
// Plain 2D and 3D vectors of single-precision components, as scene objects and their math use them.

#include <cmath>

namespace engine {

struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    // Leaving z out puts the point at depth 0, so {x, y} is enough for 2D use.
    constexpr Vector3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}

    static constexpr Vector3 Zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 One() { return {1.0f, 1.0f, 1.0f}; }

    constexpr Vector3 operator+(const Vector3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(const Vector3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vector3& operator+=(const Vector3& o) { return *this = *this + o; }
    constexpr Vector3& operator-=(const Vector3& o) { return *this = *this - o; }
    constexpr Vector3& operator*=(float s) { return *this = *this * s; }
    // Compares components exactly, without tolerance, so results that differ only by rounding are
    // unequal.
    constexpr bool operator==(const Vector3&) const = default;

    float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    // Skips the square root. To test a distance, compare with the squared radius: (3, 4, 0) gives
    // 25, which matches radius 5.
    float SqrMagnitude() const { return x * x + y * y + z * z; }

    // Component-wise product.
    static constexpr Vector3 Scale(const Vector3& a, const Vector3& b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }
    static float Distance(const Vector3& a, const Vector3& b) { return (a - b).Magnitude(); }
    // Holds t within 0 to 1, so the result stays between a and b. From x = 2 to x = 6, t = 1.5
    // gives 6 here and 8 in LerpUnclamped.
    static constexpr Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
        t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
        return LerpUnclamped(a, b, t);
    }
    // A t outside 0 to 1 carries on along the line past either end. At t = 1 rounding can leave
    // the result slightly off b.
    static constexpr Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
};

// Lets the scalar stand on the left, with the same result as v * s.
constexpr Vector3 operator*(float s, const Vector3& v) {
    return v * s;
}

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    constexpr explicit Vector2(const Vector3& v) : x(v.x), y(v.y) {}
    // Sets z to 0, so a Vector3 sent through Vector2 and back loses its depth.
    constexpr explicit operator Vector3() const { return {x, y, 0.0f}; }

    constexpr Vector2 operator+(const Vector2& o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(const Vector2& o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr bool operator==(const Vector2&) const = default;

    float Magnitude() const { return std::sqrt(x * x + y * y); }
};

}  // namespace engine
