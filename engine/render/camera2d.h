#pragma once
// An orthographic 2D view: a centre in world units (y up), the half-height of the view in world
// units and a pixel viewport. Converts between world points and screen pixels (y down).

#include "engine/render/geometry.h"

namespace engine {

struct Camera2D {
    PointF center{0, 0};
    float orthographicSize = 360.0f;  // half the view's height, in world units
    RectI viewport{0, 0, 1280, 720};  // pixels of the target the view fills

    // Pixels per world unit.
    float PixelsPerUnit() const {
        return orthographicSize > 0 ? static_cast<float>(viewport.h) / (2.0f * orthographicSize) : 1.0f;
    }
    PointF WorldToScreen(PointF world) const {
        float k = PixelsPerUnit();
        return {viewport.x + viewport.w * 0.5f + (world.x - center.x) * k,
                viewport.y + viewport.h * 0.5f - (world.y - center.y) * k};
    }
    PointF ScreenToWorld(PointF screen) const {
        float k = PixelsPerUnit();
        return {center.x + (screen.x - viewport.x - viewport.w * 0.5f) / k,
                center.y - (screen.y - viewport.y - viewport.h * 0.5f) / k};
    }
    // Half the view's width in world units.
    float HalfWidth() const { return viewport.w * 0.5f / PixelsPerUnit(); }
};

}  // namespace engine
