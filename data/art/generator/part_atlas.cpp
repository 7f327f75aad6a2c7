/*
 * Draws simple part shapes, each given as a distance function, into a grid of equal cells, and
 * turns atlases into files. Shapes lists the parts, DrawPartAtlas samples them into grey pixels
 * with alpha and records a named region per cell. PartAtlasJson and SavePng then produce the
 * sprite list and the picture; they take any PartAtlas, and main uses them for the other atlases
 * as well. The shape names end up as sprite names in the JSON, so renaming one affects whoever
 * looks it up.
 */
#include "data/art/generator/part_atlas.h"

#include "data/art/generator/shapes.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <nlohmann/json.hpp>

#include "engine/render/image.h"

namespace artgen {

namespace {

// Shapes are defined in units of the cell, so another size changes their sharpness but not their
// proportions. The dark rim is measured in pixels and would look thinner in a larger cell.
constexpr int kCell = 64;
constexpr int kColumns = 8;

// `shape` takes a point from -1 to 1 on both axes, y up, and returns a distance in the same units:
// negative inside, zero on the edge, positive outside.
struct NamedShape {
    const char* name;
    Shape shape;
};

// A shape's place in this list decides its cell, so inserting one moves those after it. Results
// should stay near true distances, because edge smoothing and rim width are computed from them.
// That is why "shadow" multiplies y by 2.5 to flatten the circle and then divides the result by
// 2.5.
std::vector<NamedShape> Shapes() {
    return {
        {"circle", [](float x, float y) { return Circle(x, y, 0.9f); }},
        {"box", [](float x, float y) { return Box(x, y, 0.85f, 0.85f, 0.25f); }},
        {"tall_box", [](float x, float y) { return Box(x, y, 0.55f, 0.9f, 0.3f); }},
        {"triangle", [](float x, float y) { return Triangle(x, y + 0.2f, 0.85f); }},
        {"diamond", [](float x, float y) { return (std::abs(x) + std::abs(y)) * 0.7071f - 0.62f; }},
        {"limb", [](float x, float y) { return Capsule(x, y, 0, 0.7f, 0, -0.7f, 0.28f); }},
        {"shadow", [](float x, float y) { return Circle(x, y * 2.5f, 0.9f) / 2.5f; }},
        {"ring", [](float x, float y) { return std::abs(Circle(x, y, 0.78f)) - 0.1f; }},
        {"sword",
         [](float x, float y) {
             return Union(Union(Box(x, y - 0.2f, 0.1f, 0.72f, 0.05f), Box(x, y + 0.5f, 0.38f, 0.07f, 0.03f)),
                          Box(x, y + 0.75f, 0.07f, 0.2f, 0.03f));
         }},
        {"axe",
         [](float x, float y) {
             return Union(Box(x, y, 0.07f, 0.9f, 0.03f),
                          Cut(Circle(x - 0.3f, y - 0.45f, 0.45f), Circle(x - 0.9f, y - 0.45f, 0.35f)));
         }},
        {"staff",
         [](float x, float y) {
             return Union(Box(x, y + 0.1f, 0.07f, 0.8f, 0.03f), Circle(x, y - 0.72f, 0.22f));
         }},
        {"bow",
         [](float x, float y) {
             return Union(
                 Cut(std::abs(Circle(x + 0.55f, y, 0.9f)) - 0.08f, Box(x + 1.2f, y, 0.9f, 1.0f, 0.0f)),
                 Box(x - 0.32f, y, 0.015f, 0.85f, 0.0f));
         }},
        {"spear",
         [](float x, float y) {
             return Union(Box(x, y + 0.15f, 0.06f, 0.8f, 0.03f), Triangle(x, y + 0.72f, 0.2f));
         }},
        {"hammer",
         [](float x, float y) {
             return Union(Box(x, y + 0.1f, 0.07f, 0.85f, 0.03f), Box(x, y - 0.62f, 0.45f, 0.25f, 0.08f));
         }},
        {"dagger",
         [](float x, float y) {
             return Union(Triangle(x, y + 0.15f, 0.22f) * 1.0f, Union(Box(x, y - 0.2f, 0.09f, 0.45f, 0.02f),
                                                                      Box(x, y + 0.3f, 0.28f, 0.06f, 0.02f)));
         }},
        {"orb",
         [](float x, float y) { return Union(Circle(x, y, 0.55f), std::abs(Circle(x, y, 0.8f)) - 0.05f); }},
        {"shield",
         [](float x, float y) {
             return Union(Box(x, y + 0.2f, 0.7f, 0.55f, 0.2f), Triangle(x, -y - 0.15f, 0.7f));
         }},
        {"wing",
         [](float x, float y) {
             return Cut(Circle(x + 0.2f, y - 0.1f, 0.85f),
                        Union(Circle(x + 0.9f, y + 0.7f, 0.6f), Circle(x - 0.1f, y + 1.1f, 0.5f)));
         }},
        {"tail",
         [](float x, float y) {
             // The thickness grows with x, from about 0.19 at the left end (x = -0.8) to about
             // 0.28 at the right end (x = 0.7).
             return Capsule(x, y, -0.8f, 0.1f, 0.7f, -0.2f, 0.18f + 0.12f * (x + 1.0f) * 0.5f);
         }},
        {"horn", [](float x, float y) { return Triangle(x * 2.0f, y, 0.7f) * 0.5f; }},
        {"crown",
         [](float x, float y) {
             float d = Box(x, y + 0.35f, 0.8f, 0.3f, 0.05f);
             for (float px : {-0.6f, 0.0f, 0.6f}) {
                 d = Union(d, Triangle((x - px) * 1.0f, y - 0.15f, 0.28f));
             }
             return d;
         }},
        {"hat",
         [](float x, float y) {
             return Union(Triangle(x, y + 0.15f, 0.55f), Box(x, y + 0.72f, 0.85f, 0.12f, 0.06f));
         }},
        {"helmet",
         [](float x, float y) {
             return Cut(Circle(x, y + 0.2f, 0.8f), Box(x, y + 0.95f, 1.0f, 0.45f, 0.0f));
         }},
        {"star",
         [](float x, float y) {
             // With x passed first, the angle is 0 straight up. The cosine of 2.5 times the angle
             // peaks in size every 72 degrees, which makes five points, the first at the top. The
             // outline runs from 0.45 in the notches to 0.85 at the tips, and the cube narrows the
             // points.
             const float angle = std::atan2(x, y);
             const float radius = std::sqrt(x * x + y * y);
             const float spike = 0.45f + 0.4f * std::pow(std::abs(std::cos(angle * 2.5f)), 3.0f);
             return radius - spike;
         }},
        {"eye", [](float x, float y) { return Circle(x, y, 0.5f); }},
        {"cape", [](float x, float y) { return Box(x * (1.0f - 0.35f * y), y, 0.55f, 0.9f, 0.2f); }},
        {"blob", [](float x, float y) { return Circle(x, (y - 0.25f) * 1.4f, 0.85f) / 1.4f; }},
        {"claw", [](float x, float y) { return Cut(Circle(x, y, 0.8f), Circle(x + 0.45f, y + 0.3f, 0.7f)); }},
    };
}

// Clamping keeps the cast in range, and adding 0.5 rounds to the nearest value: 0.5 becomes 128.
unsigned char Byte(float v) {
    return static_cast<unsigned char>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

}  // namespace

PartAtlas DrawPartAtlas() {
    const auto shapes = Shapes();
    PartAtlas atlas;
    atlas.width = kCell * kColumns;
    // Rounds up so that a partly filled last row still gets its space: 28 shapes need (28 + 7) / 8
    // = 4 rows, an image of 512 by 256.
    const int rows = static_cast<int>((shapes.size() + kColumns - 1) / kColumns);
    atlas.height = kCell * rows;
    // Zero bytes are transparent black, which is what pixels outside a shape keep, since the loop
    // skips them.
    atlas.rgba.assign(static_cast<size_t>(atlas.width) * atlas.height * 4, 0);
    for (size_t i = 0; i < shapes.size(); ++i) {
        // Cells fill from left to right, then down: shape 9 lands in column 1 of row 1, at pixel
        // (64, 64).
        const int cx = static_cast<int>(i % kColumns) * kCell;
        const int cy = static_cast<int>(i / kColumns) * kCell;
        atlas.regions.push_back({shapes[i].name, cx, cy, kCell, kCell});
        // The width of one pixel in cell units, 2 / 64 = 0.03125. Dividing a distance by it gives
        // pixels.
        const float pixel = 2.0f / kCell;
        for (int py = 0; py < kCell; ++py) {
            for (int px = 0; px < kCell; ++px) {
                // Cell units with y up.
                const float x = (static_cast<float>(px) + 0.5f) * pixel - 1.0f;
                const float y = 1.0f - (static_cast<float>(py) + 0.5f) * pixel;
                const float d = shapes[i].shape(x, y);
                // Smooths the edge over one pixel: a pixel centre exactly on the outline gets 0.5,
                // one half a pixel inside gets 1, one half a pixel outside gets 0.
                const float coverage = std::clamp(0.5f - d / pixel, 0.0f, 1.0f);
                if (coverage <= 0.0f) {
                    continue;
                }
                // A dark rim two pixels wide, then a fill lit from the top left.
                const float rim = std::clamp((-d / pixel - 1.5f), 0.0f, 1.0f);
                // Brightness runs from 0.82 towards the bottom right to 1.0 towards the top left;
                // the centre gets 0.82 + 0.18 * 0.3 = 0.874.
                const float light = 0.82f + 0.18f * std::clamp((y - x) * 0.5f + 0.3f, 0.0f, 1.0f);
                // Blends from the rim's 0.22 to the lit fill between 1.5 and 2.5 pixels inside the
                // edge. Two pixels in, `rim` is 0.5, so with a light of 0.874 the shade is 0.547.
                const float shade = 0.22f + (light - 0.22f) * rim;
                unsigned char* out =
                    &atlas.rgba[(static_cast<size_t>(cy + py) * atlas.width + (cx + px)) * 4];
                out[0] = out[1] = out[2] = Byte(shade);
                out[3] = Byte(coverage);
            }
        }
    }
    return atlas;
}

std::string PartAtlasJson(const PartAtlas& atlas) {
    // Starting from an explicit object makes an atlas without regions come out as {} instead of
    // null. The ordered type keeps the sprites in region order.
    nlohmann::ordered_json sprites = nlohmann::ordered_json::object();
    for (const auto& region : atlas.regions) {
        sprites[region.name] = {{"x", region.x}, {"y", region.y}, {"w", region.w}, {"h", region.h}};
        // One border width serves all four sides, and the key is left out when there is no border.
        if (region.border > 0) {
            sprites[region.name]["border"] = {region.border, region.border, region.border, region.border};
        }
    }
    return nlohmann::ordered_json{{"sprites", sprites}}.dump(1);
}

bool SavePng(const PartAtlas& atlas, const std::string& path) {
    engine::Image picture(atlas.width, atlas.height);
    // Replaces the picture's whole buffer, so `rgba` must hold exactly width * height * 4 bytes,
    // as DrawPartAtlas allocates it.
    picture.Bytes() = atlas.rgba;
    return picture.SavePng(path);
}

}  // namespace artgen
