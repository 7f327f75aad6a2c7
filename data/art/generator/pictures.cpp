/*
 * Turns stacks of signed-distance layers into anti-aliased pixels and lays the results out in one
 * atlas. PackPictures goes through the list twice, since the buffer can be sized only once every
 * picture has its place: the first pass assigns positions, the second paints and records the
 * regions in input order. Paint samples the shapes at pixel centres and blends the layers in list
 * order, so the first layer lies at the back.
 */
#include "data/art/generator/pictures.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace artgen {

// Only the upper end is clamped, so k must not be negative: 0.9 at k = 1.15 gives 1.035 and is
// stored as 1.
Rgba Shade(Rgba c, float k) {
    return {std::min(1.0f, c.r * k), std::min(1.0f, c.g * k), std::min(1.0f, c.b * k), c.a};
}

Layer Solid(Shape shape, Rgba color) {
    return {std::move(shape), Shade(color, 1.15f), Shade(color, 0.8f), Shade(color, 0.35f)};
}

namespace {

unsigned char Byte(float v) {
    return static_cast<unsigned char>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

void Paint(PartAtlas& atlas, const Picture& picture, int left, int top) {
    // Shapes are laid out in a square of the shorter side, stretched to the picture.
    const float rimWidth = 2.0f;
    for (int py = 0; py < picture.h; ++py) {
        for (int px = 0; px < picture.w; ++px) {
            const float x = (static_cast<float>(px) + 0.5f) / static_cast<float>(picture.w) * 2.0f - 1.0f;
            const float y = 1.0f - (static_cast<float>(py) + 0.5f) / static_cast<float>(picture.h) * 2.0f;
            const float pixel = 2.0f / static_cast<float>(std::min(picture.w, picture.h));
            float r = 0, g = 0, b = 0, a = 0;
            for (const auto& layer : picture.layers) {
                const float d = layer.shape(x, y);
                // An antialiased edge one pixel wide: half a pixel outside the outline gives 0,
                // the outline itself 0.5, half a pixel inside 1.
                const float coverage = std::clamp(0.5f - d / pixel, 0.0f, 1.0f);
                if (coverage <= 0.0f) {
                    continue;
                }
                const float t = (1.0f - y) * 0.5f;
                Rgba fill = engine::Lerp(layer.top, layer.bottom, t);
                // The rim colour holds for two pixels inward, then fades into the gradient and is
                // gone at three.
                const float inner = std::clamp(-d / pixel - rimWidth, 0.0f, 1.0f);
                fill = engine::Lerp(layer.rim, fill, inner);
                const float alpha = coverage * fill.a;
                // The sums hold colour already multiplied by alpha; the division by a below turns
                // them back into plain colour.
                r = fill.r * alpha + r * (1 - alpha);
                g = fill.g * alpha + g * (1 - alpha);
                b = fill.b * alpha + b * (1 - alpha);
                a = alpha + a * (1 - alpha);
            }
            if (a <= 0.0f) {
                continue;
            }
            unsigned char* out = &atlas.rgba[(static_cast<size_t>(top + py) * atlas.width + (left + px)) * 4];
            out[0] = Byte(r / a);
            out[1] = Byte(g / a);
            out[2] = Byte(b / a);
            out[3] = Byte(a);
        }
    }
}

}  // namespace

PartAtlas PackPictures(const std::vector<Picture>& pictures, int width) {
    PartAtlas atlas;
    atlas.width = width;
    // Shelf packing, two pixels apart.
    int x = 0, y = 0, shelf = 0;
    std::vector<std::pair<int, int>> places;
    for (const auto& picture : pictures) {
        // A picture must fit the width by itself, as wrapping only moves it to a new shelf.
        if (x + picture.w > atlas.width) {
            x = 0;
            y += shelf + 2;
            shelf = 0;
        }
        places.push_back({x, y});
        x += picture.w + 2;
        shelf = std::max(shelf, picture.h);
    }
    atlas.height = y + shelf;
    atlas.rgba.assign(static_cast<size_t>(atlas.width) * atlas.height * 4, 0);
    for (size_t i = 0; i < pictures.size(); ++i) {
        const auto& picture = pictures[i];
        Paint(atlas, picture, places[i].first, places[i].second);
        atlas.regions.push_back(
            {picture.name, places[i].first, places[i].second, picture.w, picture.h, picture.border});
    }
    return atlas;
}

}  // namespace artgen
