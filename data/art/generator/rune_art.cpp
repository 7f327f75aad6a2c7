/*
 * Composes one 64-pixel picture for each pair of base attribute and extra effect, sixteen in all.
 * Each is a stack of three layers: the stone in the base's colour, a smaller, darker copy of it as
 * the face, and the effect's mark on top. Mark picks its shape by number, so its cases, the name
 * list and the colour list must keep the same order.
 */
#include "data/art/generator/rune_art.h"

#include <array>
#include <cmath>
#include <string>

#include "data/art/generator/shapes.h"

namespace artgen {

namespace {

// The stone: an eight-sided cut gem.
float Stone(float x, float y) {
    // The larger of two distances is the overlap of two areas: an upright square and one turned by
    // 45 degrees, both 0.86 from centre to side. The 0.7071 scales ax + ay to a true distance
    // across the slanted sides, so the corners fall near (0.86, 0.36).
    const float ax = std::abs(x), ay = std::abs(y);
    return std::max(std::max(ax, ay) - 0.86f, (ax + ay) * 0.7071f - 0.86f);
}

// The mark of each extra effect, in the order of the rune's extra attribute.
Shape Mark(int extra) {
    switch (extra) {
        case 0:  // attack: an upright blade with its guard
            // Subtracting from y moves a part up and adding moves it down: the blade spans -0.30
            // to 0.46, the guard is centred at -0.24 and the grip ends at -0.54.
            return [](float x, float y) {
                return Union(
                    Union(Box(x, y - 0.08f, 0.12f, 0.38f, 0.03f), Box(x, y + 0.24f, 0.32f, 0.09f, 0.03f)),
                    Box(x, y + 0.42f, 0.08f, 0.12f, 0.02f));
            };
        case 1:  // health: a cross
            return [](float x, float y) {
                return Union(Box(x, y, 0.12f, 0.42f, 0.04f), Box(x, y, 0.42f, 0.12f, 0.04f));
            };
        case 2:  // critical rate: a star
            return Star(0.55f);
        case 3:  // critical power: two stacked points
            return [](float x, float y) {
                return Union(Triangle(x, y - 0.18f, 0.3f), Triangle(x, y + 0.22f, 0.3f));
            };
        case 4:  // evade: a crescent
            // The circle cut away is centred at (0.2, 0.1), so the crescent opens to the upper
            // right.
            return
                [](float x, float y) { return Cut(Circle(x, y, 0.42f), Circle(x - 0.2f, y - 0.1f, 0.34f)); };
        case 5:  // attack speed: a lightning bolt
            return [](float x, float y) {
                return Union(Capsule(x, y, 0.2f, 0.42f, -0.12f, 0.0f, 0.13f),
                             Union(Capsule(x, y, -0.12f, 0.0f, 0.12f, 0.0f, 0.13f),
                                   Capsule(x, y, 0.12f, 0.0f, -0.2f, -0.42f, 0.08f)));
            };
        case 6:  // move speed: two chevrons
            return [](float x, float y) {
                const auto chevron = [](float cx, float cy) {
                    return Union(Capsule(cx, cy, -0.15f, 0.3f, 0.15f, 0.0f, 0.12f),
                                 Capsule(cx, cy, 0.15f, 0.0f, -0.15f, -0.3f, 0.12f));
                };
                return Union(chevron(x + 0.2f, y), chevron(x - 0.2f, y));
            };
        // Takes 7 and any other number. The upper triangle is flipped by negating y; the tips
        // reach 0.046 past the middle and overlap there, which joins the halves.
        default:  // visit: an hourglass
            return [](float x, float y) {
                return Union(
                    Union(Triangle(x, -y + 0.3f, 0.3f), Triangle(x, y + 0.3f, 0.3f)),
                    Union(Box(x, y - 0.5f, 0.36f, 0.05f, 0.02f), Box(x, y + 0.5f, 0.36f, 0.05f, 0.02f)));
            };
    }
}

}  // namespace

void AddRunePictures(std::vector<Picture>& list) {
    static constexpr std::array<const char*, kRuneBasePictures> bases{"att", "hp"};
    // The constants fix the array sizes: raising one without adding an entry leaves a null name at
    // the end.
    static constexpr std::array<const char*, kRuneExtraPictures> extras{
        "att", "hp", "crirate", "cripower", "evade", "attspeed", "move", "visit"};
    const std::array<Rgba, kRuneBasePictures> stones{Rgba{0.78f, 0.22f, 0.2f, 1},
                                                     Rgba{0.25f, 0.66f, 0.32f, 1}};
    const std::array<Rgba, kRuneExtraPictures> marks{Rgba{0.95f, 0.95f, 1.0f, 1}, Rgba{1.0f, 0.85f, 0.85f, 1},
                                                     Rgba{1.0f, 0.85f, 0.25f, 1}, Rgba{1.0f, 0.6f, 0.2f, 1},
                                                     Rgba{0.75f, 0.9f, 1.0f, 1},  Rgba{1.0f, 0.95f, 0.4f, 1},
                                                     Rgba{0.6f, 1.0f, 0.9f, 1},   Rgba{0.9f, 0.75f, 1.0f, 1}};
    for (size_t base = 0; base < bases.size(); ++base) {
        for (size_t extra = 0; extra < extras.size(); ++extra) {
            list.push_back(
                {std::string("ui_rune_") + bases[base] + "_" + extras[extra],
                 64,
                 64,
                 0,
                 {Solid([](float x, float y) { return Stone(x, y); }, stones[base]),
                  Solid([](float x, float y) { return Stone(x, y) + 0.16f; }, Shade(stones[base], 0.7f)),
                  Solid(Mark(static_cast<int>(extra)), marks[extra])}});
        }
    }
}

}  // namespace artgen
