/*
 * Draws the war tower's pictures as layers of coloured shapes and packs them into one atlas. A
 * shape is a function of x and y that is negative inside, so ready boxes and lambdas with a wavy
 * edge can be mixed freely. DrawWarTowerAtlas fills the list, reusing one tower outline with a
 * colour per tier, and hands it to PackPictures.
 */
#include "data/art/generator/war_tower_art.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "data/art/generator/pictures.h"
#include "data/art/generator/shapes.h"

namespace artgen {

namespace {

// The tiers' colours, C to SS.
constexpr std::array<Rgba, 5> kTierColors{Rgba{0.55f, 0.6f, 0.65f, 1}, Rgba{0.3f, 0.65f, 0.35f, 1},
                                          Rgba{0.3f, 0.45f, 0.85f, 1}, Rgba{0.65f, 0.3f, 0.8f, 1},
                                          Rgba{0.9f, 0.65f, 0.15f, 1}};

// A tower: a stone shaft on a wider base under battlements, with two windows.
Shape TowerShape() {
    return [](float x, float y) {
        const float shaft = Box(x, y, 0.6f, 0.8f, 0.05f);
        const float base = Box(x, y + 0.9f, 0.8f, 0.1f, 0.03f);
        float top = Box(x, y - 0.88f, 0.78f, 0.1f, 0.03f);
        // Three battlements stand at x = -0.6, 0 and 0.6, a little above the ledge centred at y =
        // 0.88; y grows upwards, so the base lies at -0.9.
        for (float cx : {-0.6f, 0.0f, 0.6f}) {
            top = Union(top, Box(x - cx, y - 0.98f, 0.14f, 0.06f, 0.0f));
        }
        const float windows =
            Union(Box(x, y - 0.35f, 0.15f, 0.12f, 0.1f), Box(x, y + 0.25f, 0.15f, 0.12f, 0.1f));
        // The windows are cut last, from the joined body, so that no later union fills them again.
        return Cut(Union(Union(shaft, base), top), windows);
    };
}

}  // namespace

PartAtlas DrawWarTowerAtlas() {
    std::vector<Picture> list;
    for (size_t tier = 0; tier < kTierColors.size(); ++tier) {
        // The colour's index becomes the number in the name, so the order of kTierColors matters.
        list.push_back(
            {"war_tower_" + std::to_string(tier), 100, 236, 0, {Solid(TowerShape(), kTierColors[tier])}});
    }
    list.push_back({"war_tower_floor",
                    96,
                    64,
                    0,
                    {Layer{RoundBox(0.95f, 0.9f, 0.25f), Rgba{0.35f, 0.3f, 0.28f, 1},
                           Rgba{0.22f, 0.18f, 0.17f, 1}, Rgba{0.8f, 0.65f, 0.35f, 1}}}});
    // The shapes reach past the edges: no rim along them when stretched.
    list.push_back({"war_tower_bg1",
                    256,
                    144,
                    0,
                    {Layer{RoundBox(1.5f, 1.5f, 0.0f), Rgba{0.55f, 0.3f, 0.25f, 1},
                           Rgba{0.35f, 0.2f, 0.22f, 1}, Rgba{0.35f, 0.2f, 0.22f, 1}}}});
    // The ground fills everything below y = 0.1 - 0.2 * sin(5x), so its edge waves between -0.1
    // and 0.3.
    list.push_back(
        {"war_tower_bg2",
         256,
         48,
         0,
         {Layer{[](float x, float y) { return y + 0.2f * std::sin(x * 5.0f) - 0.1f; },
                Rgba{0.35f, 0.28f, 0.2f, 1}, Rgba{0.25f, 0.2f, 0.15f, 1}, Rgba{0.2f, 0.15f, 0.1f, 1}}}});
    // Layers stack in order: the plain backdrop comes first, and the ground, whose edge waves
    // between y = -0.16 and -0.04, covers its lower part.
    list.push_back(
        {"war_tower_field",
         512,
         96,
         0,
         {Layer{RoundBox(1.5f, 1.5f, 0.0f), Rgba{0.45f, 0.32f, 0.25f, 1}, Rgba{0.3f, 0.22f, 0.16f, 1},
                Rgba{0.3f, 0.22f, 0.16f, 1}},
          Layer{[](float x, float y) { return y + 0.1f + 0.06f * std::sin(x * 17.0f); },
                Rgba{0.38f, 0.3f, 0.2f, 1}, Rgba{0.28f, 0.2f, 0.14f, 1}, Rgba{0.22f, 0.16f, 0.1f, 1}}}});
    list.push_back(
        {"war_tower_bar", 64, 16, 6, {Solid(RoundBox(0.97f, 0.8f, 0.6f), Rgba{0.9f, 0.2f, 0.2f, 1})}});
    // Slightly larger than the bar, 0.9 against 0.8 in height, so it shows around a bar laid over
    // it at the same size.
    list.push_back({"war_tower_bar_frame",
                    64,
                    16,
                    6,
                    {Solid(RoundBox(0.98f, 0.9f, 0.6f), Rgba{0.12f, 0.1f, 0.12f, 0.9f})}});
    list.push_back({"war_tower_powder", 48, 48, 0, {Solid(Diamond(0.8f), Rgba{0.95f, 0.35f, 0.3f, 1})}});
    return PackPictures(list, 512);
}

}  // namespace artgen
