/*
 * Draws the ground tiles, the open flag and the menu button and packs them into one atlas. Each
 * tile starts from the same flat grass, with its features layered on top and kept clear of the
 * border. DrawWorldAtlas takes the finished tiles from Tiles, adds the two other pictures and
 * passes the list to PackPictures.
 */
#include "data/art/generator/world_map_art.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "data/art/generator/pictures.h"
#include "data/art/generator/shapes.h"

namespace artgen {

namespace {

constexpr int kTilePixels = 128;
const Rgba kGrass{0.45f, 0.68f, 0.36f, 1};

// The ground of every tile: one flat colour past the edges, so no rim and no gradient shows.
Layer Ground(Rgba color) {
    return Layer{RoundBox(1.5f, 1.5f, 0.0f), color, color, color};
}

// Spots at fixed places inside the tile (never across its edge).
Shape Spots(const std::vector<std::array<float, 3>>& spots) {
    // The list is copied into the lambda because the shape outlives the temporary lists its
    // callers pass.
    return [spots](float x, float y) {
        // 10 is farther than any point of the tile, so the first circle replaces it, and an empty
        // list draws nothing.
        float d = 10.0f;
        for (const auto& [cx, cy, r] : spots) {
            d = Union(d, Circle(x - cx, y - cy, r));
        }
        return d;
    };
}

// The ground goes in first: layers stack in order, so a feature pushed before it would be covered.
Picture Tile(int index, std::vector<Layer> features) {
    std::vector<Layer> layers{Ground(kGrass)};
    for (Layer& layer : features) {
        layers.push_back(std::move(layer));
    }
    return {"world_tile_" + std::to_string(index), kTilePixels, kTilePixels, 0, std::move(layers)};
}

// The tiles are numbered by hand; a new one must also raise kWorldTiles, which no code here
// compares with this list.
std::vector<Picture> Tiles() {
    const Rgba dark = Shade(kGrass, 0.85f);
    std::vector<Picture> tiles;
    tiles.push_back(
        Tile(0, {Solid(Spots({{-0.5f, 0.4f, 0.06f}, {0.3f, -0.2f, 0.05f}, {0.6f, 0.6f, 0.05f}}), dark)}));
    tiles.push_back(Tile(1, {Solid(Spots({{-0.45f, 0.35f, 0.28f}, {0.35f, 0.5f, 0.22f}, {0.1f, -0.4f, 0.3f}}),
                                   Rgba{0.2f, 0.48f, 0.22f, 1})}));
    // An ellipse made from a circle in scaled coordinates: it reaches 0.7 / 0.9 = 0.78 sideways
    // and 0.7 / 1.6 = 0.44 up and down around y = -0.2. Dividing by 1.6 undoes the largest stretch
    // of the distance.
    tiles.push_back(
        Tile(2, {Solid([](float x, float y) { return Circle(x * 0.9f, (y + 0.2f) * 1.6f, 0.7f) / 1.6f; },
                       Rgba{0.55f, 0.62f, 0.38f, 1})}));
    tiles.push_back(Tile(3, {Solid([](float x, float y) { return Circle(x * 0.8f, y * 1.2f, 0.62f); },
                                   Rgba{0.3f, 0.55f, 0.85f, 1})}));
    tiles.push_back(Tile(
        4, {Solid([](float x, float y) { return Box(x, y + 0.05f * std::sin(x * 4.0f), 0.7f, 0.55f, 0.4f); },
                  Rgba{0.85f, 0.78f, 0.52f, 1}),
            Solid(Spots({{-0.3f, 0.1f, 0.09f}, {0.35f, -0.15f, 0.11f}}), Rgba{0.55f, 0.52f, 0.5f, 1})}));
    tiles.push_back(Tile(
        5,
        {Solid(
             Spots({{-0.6f, -0.5f, 0.07f}, {-0.1f, 0.55f, 0.07f}, {0.5f, 0.1f, 0.07f}, {0.2f, -0.6f, 0.07f}}),
             Rgba{0.95f, 0.85f, 0.3f, 1}),
         Solid(Spots({{-0.4f, 0.2f, 0.06f}, {0.6f, -0.4f, 0.06f}}), Rgba{0.9f, 0.4f, 0.6f, 1})}));
    return tiles;
}

// A flag on its pole, in a plain white cloth: the first world's stage not yet won.
Shape OpenFlag() {
    // The cloth's left side, 0.05 - 0.55 = -0.5, lies within the pole's -0.61 to -0.49, so the two
    // join without a gap.
    return [](float x, float y) {
        return Union(Box(x + 0.55f, y, 0.06f, 0.85f, 0.02f),
                     Box(x - 0.05f, y - 0.4f + 0.06f * std::sin(x * 6.0f), 0.55f, 0.33f, 0.05f));
    };
}

}  // namespace

PartAtlas DrawWorldAtlas() {
    std::vector<Picture> list = Tiles();
    list.push_back({"world_flag_open", 64, 64, 0, {Solid(OpenFlag(), Rgba{0.92f, 0.92f, 0.95f, 1})}});
    // The arrow swaps the coordinates and negates x, which turns the triangle a quarter so that it
    // points left.
    list.push_back(
        {"world_menu_flip",
         48,
         48,
         0,
         {Solid(RoundBox(0.9f, 0.9f, 0.3f), Rgba{0.3f, 0.28f, 0.3f, 1}),
          Solid([](float x, float y) { return Triangle(y, -x, 0.5f); }, Rgba{1.0f, 0.85f, 0.2f, 1})}});
    return PackPictures(list, 512);
}

}  // namespace artgen
