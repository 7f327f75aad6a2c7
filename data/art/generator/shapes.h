/*
 * Answers, for a point, how far it lies from a shape's outline, with the sign telling the side.
 * The plain functions measure one point and can be nested through Union and Cut; the ones
 * returning a Shape wrap such a formula with its sizes captured by value, so the result can be
 * stored in a layer. Some formulas only approximate the distance away from the outline, but the
 * sign still decides what is filled.
 */
#pragma once
// Signed-distance shapes for the stand-in pictures, in cell units (-1..1 across a cell, y up):
// negative inside, positive outside.

#include <algorithm>
#include <cmath>
#include <functional>

namespace artgen {

using Shape = std::function<float(float x, float y)>;

// The half sizes include the rounding, so r must not exceed either. At the centre of a 0.75 by
// 0.55 box with r = 0.08 the result is -0.47 - 0.08 = -0.55.
inline float Box(float x, float y, float hw, float hh, float r) {
    const float qx = std::abs(x) - hw + r;
    const float qy = std::abs(y) - hh + r;
    const float ox = std::max(qx, 0.0f);
    const float oy = std::max(qy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

inline float Circle(float x, float y, float r) {
    return std::sqrt(x * x + y * y) - r;
}

// Distance to a segment, minus a radius (a capsule).
inline float Capsule(float x, float y, float ax, float ay, float bx, float by, float r) {
    const float px = x - ax, py = y - ay, dx = bx - ax, dy = by - ay;
    // Clamping t keeps the nearest point on the segment and so rounds the ends. The two ends must
    // differ, or this divides by zero.
    const float t = std::clamp((px * dx + py * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
    const float ex = px - dx * t, ey = py - dy * t;
    return std::sqrt(ex * ex + ey * ey) - r;
}

// size is half a side: the base lies 0.58 * size below the centre and the tip 1.15 * size above
// it.
inline float Triangle(float x, float y, float size) {
    // Pointing up, centred.
    const float k = std::sqrt(3.0f);
    x = std::abs(x) - size;
    y = y + size / k;
    if (x + k * y > 0.0f) {
        const float nx = (x - k * y) / 2.0f;
        const float ny = (-k * x - y) / 2.0f;
        x = nx;
        y = ny;
    }
    x -= std::clamp(x, -2.0f * size, 0.0f);
    return -std::sqrt(x * x + y * y) * (y < 0.0f ? -1.0f : 1.0f);
}

// Parts should overlap: where they merely touch, the distance is 0 and a rim is drawn along the
// seam.
inline float Union(float a, float b) {
    return std::min(a, b);
}
inline float Cut(float a, float b) {
    return std::max(a, -b);
}

// Shapes several pictures share.
inline Shape Coin() {
    return [](float x, float y) { return Circle(x, y, 0.85f); };
}
inline Shape CoinMark() {
    // The absolute value turns a disc into a band around its outline, here from 0.47 to 0.63.
    return [](float x, float y) { return std::abs(Circle(x, y, 0.55f)) - 0.08f; };
}
inline Shape Diamond(float size) {
    return [size](float x, float y) { return (std::abs(x) + std::abs(y) * 0.8f) * 0.7071f - 0.62f * size; };
}
inline Shape Star(float size) {
    return [size](float x, float y) {
        // Measured from straight up, so one of the five points is at the top; they reach 0.85 *
        // size and the notches 0.45 * size.
        const float angle = std::atan2(x, y);
        const float spike = (0.45f + 0.4f * std::pow(std::abs(std::cos(angle * 2.5f)), 3.0f)) * size;
        return std::sqrt(x * x + y * y) - spike;
    };
}
inline Shape Key() {
    return [](float x, float y) {
        return Union(
            std::abs(Circle(x + 0.4f, y, 0.35f)) - 0.12f,
            Union(Box(x - 0.25f, y, 0.5f, 0.1f, 0.02f), Box(x - 0.6f, y - 0.18f, 0.08f, 0.16f, 0.02f)));
    };
}
inline Shape Ticket() {
    return [](float x, float y) { return Cut(Box(x, y, 0.85f, 0.55f, 0.12f), Circle(x - 0.85f, y, 0.18f)); };
}
inline Shape RoundBox(float hw, float hh, float r) {
    return [=](float x, float y) { return Box(x, y, hw, hh, r); };
}
inline Shape Ring(float radius, float width) {
    return [=](float x, float y) { return std::abs(Circle(x, y, radius)) - width; };
}

}  // namespace artgen
