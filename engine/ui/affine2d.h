#pragma once
// A 2D affine map (rotation, scale, shear and translation): x' = a x + c y + tx, y' = b x + d y + ty.
// The UI walks its hierarchy with these instead of asking every transform for world points.

#include <cmath>
#include <numbers>

#include "engine/render/geometry.h"

namespace engine {

struct Affine2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    // Translation, then rotation about z (degrees, counter-clockwise), then scale, as a transform
    // places its children.
    static Affine2D FromTrs(float x, float y, float degrees, float sx, float sy) {
        float rad = degrees * std::numbers::pi_v<float> / 180.0f;
        float cs = degrees == 0 ? 1.0f : std::cos(rad);
        float sn = degrees == 0 ? 0.0f : std::sin(rad);
        return {cs * sx, sn * sx, -sn * sy, cs * sy, x, y};
    }

    // This map after the other one (other first).
    Affine2D operator*(const Affine2D& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    PointF Apply(PointF p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    PointF ApplyVector(PointF v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    float Determinant() const { return a * d - b * c; }
    // The inverse; a flat map (zero scale) inverts to one that sends everything to the origin.
    Affine2D Inverse() const {
        float det = Determinant();
        if (std::fabs(det) < 1e-12f) {
            return {0, 0, 0, 0, 0, 0};
        }
        float k = 1.0f / det;
        Affine2D inv{d * k, -b * k, -c * k, a * k, 0, 0};
        inv.tx = -(inv.a * tx + inv.c * ty);
        inv.ty = -(inv.b * tx + inv.d * ty);
        return inv;
    }
    // Bounding box of a rectangle mapped by this.
    RectF MapRect(const RectF& r) const {
        PointF p[4] = {Apply({r.x, r.y}), Apply({r.XMax(), r.y}), Apply({r.XMax(), r.YMax()}),
                       Apply({r.x, r.YMax()})};
        float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
        for (const PointF& q : p) {
            minX = std::fmin(minX, q.x);
            maxX = std::fmax(maxX, q.x);
            minY = std::fmin(minY, q.y);
            maxY = std::fmax(maxY, q.y);
        }
        return {minX, minY, maxX - minX, maxY - minY};
    }
};

}  // namespace engine
