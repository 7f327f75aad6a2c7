#pragma once
// What a drawable gets when its turn to draw comes: the renderer, the map from its own local
// space (UI units, y up) to target pixels, the tint and alpha it inherits from its panels, and
// the clip rectangle the renderer already applies.

#include <optional>
#include <string_view>

#include "engine/render/renderer.h"
#include "engine/ui/affine2d.h"

namespace engine {

// A soft clip: inside the region, within x (or y) pixels of its edges, things fade out.
struct SoftEdge {
    RectF region;  // screen pixels
    float x = 0;
    float y = 0;
    bool operator==(const SoftEdge&) const = default;
    // How much of a point's alpha is left (1 inside, falling to 0 at the edge).
    float Fade(PointF p) const;
};

struct DrawContext {
    Renderer* renderer = nullptr;
    Affine2D localToScreen;
    Color tint = Color::White();
    std::optional<RectI> clip;
    std::optional<SoftEdge> soft;
    // Screen pixels a UI unit covers (for crisp text sizes).
    float pixelsPerUnit = 1.0f;

    // A quad given by its local corners as a rectangle (x, y the bottom-left, y up) with texture
    // coordinates (origin top-left of the texture), tinted.
    void Rect(TextureId texture, const RectF& local, const RectF& uv, Color color,
              BlendMode blend = BlendMode::Alpha) const {
        PointF corners[4] = {
            localToScreen.Apply({local.x, local.YMax()}), localToScreen.Apply({local.XMax(), local.YMax()}),
            localToScreen.Apply({local.XMax(), local.y}), localToScreen.Apply({local.x, local.y})};
        Color c = color * tint;
        if (soft) {
            FadedRect(texture, corners, uv, c, blend);
            return;
        }
        Color colors[4] = {c, c, c, c};
        renderer->DrawQuad(texture, corners, colors, uv, blend);
    }
    // A quad from four local corners (top-left, top-right, bottom-right, bottom-left) and a colour
    // per corner.
    void Quad(TextureId texture, const PointF local[4], const Color colors[4], const RectF& uv,
              BlendMode blend = BlendMode::Alpha) const {
        PointF corners[4];
        Color tinted[4];
        for (int i = 0; i < 4; ++i) {
            corners[i] = localToScreen.Apply(local[i]);
            tinted[i] = colors[i] * tint;
            if (soft) {
                tinted[i].a *= soft->Fade(corners[i]);
            }
        }
        renderer->DrawQuad(texture, corners, tinted, uv, blend);
    }

private:
    // A rectangle in a soft clip: cut along the fade bands, each piece's corners faded.
    void FadedRect(TextureId texture, const PointF corners[4], const RectF& uv, Color color,
                   BlendMode blend) const;
};

}  // namespace engine
