/*
 * Fades drawing near the edges of a soft clip. Fade gives the alpha factor at one point, and
 * FadedRect applies it at the corners of each quad it sends to the renderer. Because only corners
 * carry alpha, an upright rectangle is first split where the fade bands begin, so that its middle
 * keeps full strength.
 */
#include "engine/ui/draw_context.h"

#include <algorithm>
#include <vector>

namespace engine {

float SoftEdge::Fade(PointF p) const {
    float k = 1.0f;
    if (x > 0) {
        // For a region from 0 to 100 with x = 10, a point at 5 or 95 gets 0.5 and one outside gets
        // 0. Near a corner both axes multiply.
        k *= std::clamp(std::min(p.x - region.x, region.XMax() - p.x) / x, 0.0f, 1.0f);
    }
    if (y > 0) {
        k *= std::clamp(std::min(p.y - region.y, region.YMax() - p.y) / y, 0.0f, 1.0f);
    }
    return k;
}

void DrawContext::FadedRect(TextureId texture, const PointF c[4], const RectF& uv, Color color,
                            BlendMode blend) const {
    bool upright = c[0].y == c[1].y && c[2].y == c[3].y && c[0].x == c[3].x && c[1].x == c[2].x;
    // A rotated or sheared quad cannot be cut along the bands, so it is drawn whole with faded
    // corners.
    if (!upright) {
        Color colors[4];
        for (int i = 0; i < 4; ++i) {
            colors[i] = color.WithAlpha(color.a * soft->Fade(c[i]));
        }
        renderer->DrawQuad(texture, c, colors, uv, blend);
        return;
    }
    float x0 = c[0].x;
    float x1 = c[1].x;
    float y0 = c[0].y;
    float y1 = c[3].y;
    auto cuts = [](float from, float to, float a, float b) {
        std::vector<float> out{from};
        float lo = std::min(from, to);
        float hi = std::max(from, to);
        for (float v : {a, b}) {
            if (v > lo && v < hi) {
                out.push_back(v);
            }
        }
        out.push_back(to);
        // Only the inner cuts are sorted, in the direction of travel, so a flipped rectangle keeps
        // its orientation. From 0 to 100 with cuts at 10 and 90 gives 0, 10, 90, 100.
        std::sort(out.begin() + 1, out.end() - 1,
                  [from, to](float l, float r) { return from < to ? l < r : l > r; });
        return out;
    };
    const RectF& r = soft->region;
    std::vector<float> xs = cuts(x0, x1, r.x + soft->x, r.XMax() - soft->x);
    std::vector<float> ys = cuts(y0, y1, r.y + soft->y, r.YMax() - soft->y);
    // A rectangle of no width would divide by zero here.
    auto u = [&](float x) { return x1 == x0 ? uv.x : uv.x + (x - x0) / (x1 - x0) * uv.w; };
    auto v = [&](float y) { return y1 == y0 ? uv.y : uv.y + (y - y0) / (y1 - y0) * uv.h; };
    for (size_t i = 0; i + 1 < xs.size(); ++i) {
        for (size_t j = 0; j + 1 < ys.size(); ++j) {
            PointF cell[4] = {{xs[i], ys[j]}, {xs[i + 1], ys[j]}, {xs[i + 1], ys[j + 1]}, {xs[i], ys[j + 1]}};
            Color colors[4];
            bool any = false;
            for (int k = 0; k < 4; ++k) {
                colors[k] = color.WithAlpha(color.a * soft->Fade(cell[k]));
                any = any || colors[k].a > 0;
            }
            if (!any) {
                continue;
            }
            RectF cellUv{u(xs[i]), v(ys[j]), u(xs[i + 1]) - u(xs[i]), v(ys[j + 1]) - v(ys[j])};
            renderer->DrawQuad(texture, cell, colors, cellUv, blend);
        }
    }
}

}  // namespace engine
