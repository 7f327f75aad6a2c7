#include "data/art/generator/town_atlas.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "data/art/generator/pictures.h"
#include "data/art/generator/shapes.h"

namespace artgen {

namespace {

Rgba Hue(float h, float s, float v) {
    const float r = std::clamp(std::abs(h * 6.0f - 3.0f) - 1.0f, 0.0f, 1.0f);
    const float g = std::clamp(2.0f - std::abs(h * 6.0f - 2.0f), 0.0f, 1.0f);
    const float b = std::clamp(2.0f - std::abs(h * 6.0f - 4.0f), 0.0f, 1.0f);
    return {v * (1 - s + s * r), v * (1 - s + s * g), v * (1 - s + s * b), 1};
}

unsigned Hash(const std::string& text) {
    unsigned hash = 2166136261u;
    for (const unsigned char c : text) {
        hash = (hash ^ c) * 16777619u;
    }
    return hash;
}

// A band filling its whole picture, in two colours from top to bottom.
Layer Band(Rgba top, Rgba bottom) {
    return {RoundBox(1.01f, 1.01f, 0.0f), top, bottom, bottom};
}

Shape Store(float roof) {
    return [roof](float x, float y) {
        const float body = Box(x, y + 0.35f, 0.7f, 0.62f, 0.04f);
        const float top = Triangle(x, (y - 0.45f) * roof, 0.85f);
        return Union(body, top);
    };
}

Shape Door() {
    return [](float x, float y) { return Box(x, y + 0.8f, 0.16f, 0.2f, 0.05f); };
}

Shape Window(float cx) {
    return [cx](float x, float y) { return Box(x - cx, y + 0.2f, 0.13f, 0.13f, 0.03f); };
}

// One decoration in a look of its layer and a colour of its name.
Picture Decoration(const std::string& name, int layer) {
    const unsigned hash = Hash(name);
    const Rgba color = Hue(static_cast<float>(hash % 360) / 360.0f, 0.55f, 0.9f);
    switch (layer) {
        case 0:  // front: bushes, flowers, fences
            if (hash % 2 == 0) {
                return {name,
                        96,
                        96,
                        0,
                        {Solid([](float x, float y) { return Circle(x, y + 0.35f, 0.6f); },
                               Rgba{0.3f, 0.65f, 0.3f, 1}),
                         Solid([](float x, float y) { return Circle(x - 0.2f, y + 0.1f, 0.18f); }, color)}};
            }
            return {name,
                    96,
                    96,
                    0,
                    {Solid(
                        [](float x, float y) {
                            return Union(Box(x, y + 0.5f, 0.85f, 0.08f, 0.02f),
                                         Union(Box(x - 0.55f, y + 0.35f, 0.08f, 0.5f, 0.03f),
                                               Box(x + 0.55f, y + 0.35f, 0.08f, 0.5f, 0.03f)));
                        },
                        color)}};
        case 1:  // back: trees
            return {name,
                    128,
                    160,
                    0,
                    {Solid([](float x, float y) { return Box(x, y + 0.75f, 0.1f, 0.25f, 0.02f); },
                           Rgba{0.45f, 0.3f, 0.18f, 1}),
                     Solid([](float x, float y) { return Circle(x, y - 0.1f, 0.7f); }, Shade(color, 0.8f))}};
        default:  // sky: balloons and clouds
            return {name,
                    160,
                    96,
                    0,
                    {Solid(
                         [](float x, float y) {
                             return Union(Circle(x + 0.35f, y, 0.45f), Union(Circle(x - 0.3f, y + 0.1f, 0.4f),
                                                                             Circle(x, y - 0.25f, 0.35f)));
                         },
                         Rgba{0.97f, 0.97f, 1.0f, 1}),
                     Solid([](float x, float y) { return Circle(x, y + 0.05f, 0.22f); }, color)}};
    }
}

}  // namespace

PartAtlas DrawTownAtlas(const TownDecorations& decorations) {
    std::vector<Picture> list;
    const Rgba sky{0.55f, 0.78f, 0.97f, 1};
    list.push_back({"town_sky", 64, 64, 0, {Band(sky, Rgba{0.78f, 0.9f, 0.98f, 1})}});
    list.push_back({"town_clouds",
                    256,
                    64,
                    0,
                    {Solid(
                        [](float x, float y) {
                            return Union(Circle(x + 0.6f, y - 0.2f, 0.22f), Circle(x - 0.4f, y + 0.1f, 0.2f));
                        },
                        Rgba{0.98f, 0.98f, 1.0f, 0.9f})}});
    list.push_back(
        {"town_mountain",
         256,
         64,
         0,
         {Layer{[](float x, float y) { return y + 0.2f - 0.6f * std::abs(std::sin(x * 3.0f)); },
                Rgba{0.5f, 0.62f, 0.55f, 1}, Rgba{0.4f, 0.52f, 0.45f, 1}, Rgba{0.35f, 0.45f, 0.4f, 1}}}});
    list.push_back(
        {"town_ground", 64, 32, 0, {Band(Rgba{0.45f, 0.72f, 0.32f, 1}, Rgba{0.38f, 0.6f, 0.28f, 1})}});
    list.push_back(
        {"town_bottom", 64, 32, 0, {Band(Rgba{0.42f, 0.32f, 0.22f, 1}, Rgba{0.32f, 0.24f, 0.16f, 1})}});
    for (int road = 0; road < kRoadCount; ++road) {
        const Rgba stone = Hue(static_cast<float>(road) / static_cast<float>(kRoadCount), 0.25f, 0.78f);
        const float stripes = 3.0f + static_cast<float>(road % 5);
        list.push_back({"road_" + std::to_string(road),
                        256,
                        64,
                        0,
                        {Band(stone, Shade(stone, 0.85f)),
                         Layer{[stripes](float x, float y) {
                                   return std::max(std::abs(y) - 0.06f,
                                                   std::sin(x * stripes * 3.14159f) - 0.2f);
                               },
                               Shade(stone, 1.2f), Shade(stone, 1.1f), Shade(stone, 1.1f)}}});
    }
    for (int store = 1; store <= kStoreCount; ++store) {
        const Rgba wall = Hue(static_cast<float>(store - 1) / static_cast<float>(kStoreCount), 0.45f, 0.92f);
        const Rgba roof = Hue(static_cast<float>(store - 1) / static_cast<float>(kStoreCount), 0.7f, 0.6f);
        for (const bool upgraded : {false, true}) {
            std::vector<Layer> layers = {
                Solid(Store(upgraded ? 0.8f : 1.0f), wall),
                Solid([](float x, float y) { return Triangle(x, y - 0.45f, 0.85f); }, roof),
                Solid(Door(), Rgba{0.45f, 0.3f, 0.2f, 1}), Solid(Window(-0.38f), Rgba{0.95f, 0.9f, 0.55f, 1}),
                Solid(Window(0.38f), Rgba{0.95f, 0.9f, 0.55f, 1})};
            if (upgraded) {
                layers.push_back(Solid([](float x, float y) { return Star(0.25f)(x, y - 0.75f); },
                                       Rgba{1.0f, 0.85f, 0.25f, 1}));
            }
            list.push_back({(upgraded ? "upgrade_House_" : "House_") + std::to_string(store), 150,
                            upgraded ? 196 : 180, 0, std::move(layers)});
        }
    }
    list.push_back(
        {"captain_house",
         200,
         220,
         0,
         {Solid(Store(1.0f), Rgba{0.85f, 0.8f, 0.72f, 1}),
          Solid([](float x, float y) { return Triangle(x, y - 0.45f, 0.85f); }, Rgba{0.7f, 0.2f, 0.2f, 1}),
          Solid(Door(), Rgba{0.35f, 0.22f, 0.15f, 1}),
          Solid([](float x, float y) { return Star(0.22f)(x, y - 0.5f); }, Rgba{1.0f, 0.85f, 0.2f, 1})}});
    list.push_back({"dungeon_entrance",
                    120,
                    160,
                    0,
                    {Solid([](float x, float y) { return Box(x, y + 0.1f, 0.85f, 0.9f, 0.5f); },
                           Rgba{0.45f, 0.42f, 0.45f, 1}),
                     Solid([](float x, float y) { return Box(x, y + 0.25f, 0.55f, 0.75f, 0.5f); },
                           Rgba{0.08f, 0.06f, 0.1f, 1})}});
    list.push_back({"package_button",
                    96,
                    96,
                    0,
                    {Solid(RoundBox(0.85f, 0.85f, 0.25f), Rgba{0.85f, 0.35f, 0.6f, 1}),
                     Solid(Star(0.5f), Rgba{1.0f, 0.9f, 0.5f, 1})}});
    list.push_back(
        {"purchase_store",
         96,
         96,
         0,
         {Solid([](float x, float y) { return Circle(x, y, 0.9f); }, Rgba{0.3f, 0.7f, 0.3f, 1}),
          Solid([](float x,
                   float y) { return Union(Box(x, y, 0.55f, 0.14f, 0.04f), Box(x, y, 0.14f, 0.55f, 0.04f)); },
                Rgba{1, 1, 1, 1})}});
    list.push_back(
        {"ui_notice",
         32,
         32,
         0,
         {Solid([](float x, float y) { return Circle(x, y, 0.8f); }, Rgba{0.95f, 0.2f, 0.2f, 1})}});
    list.push_back({"ui_lock",
                    32,
                    32,
                    0,
                    {Solid([](float x, float y) { return std::abs(Circle(x, y - 0.3f, 0.4f)) - 0.12f; },
                           Rgba{0.75f, 0.75f, 0.8f, 1}),
                     Solid(RoundBox(0.7f, 0.45f, 0.1f), Rgba{0.95f, 0.75f, 0.2f, 1})}});
    list.push_back(
        {"ui_arrow",
         64,
         64,
         0,
         {Solid([](float x, float y) { return Triangle(x, -y - 0.2f, 0.7f); }, Rgba{1.0f, 0.85f, 0.2f, 1})}});
    for (const std::string& name : decorations.front) {
        list.push_back(Decoration(name, 0));
    }
    for (const std::string& name : decorations.back) {
        list.push_back(Decoration(name, 1));
    }
    for (const std::string& name : decorations.sky) {
        list.push_back(Decoration(name, 2));
    }
    return PackPictures(list, 1024);
}

}  // namespace artgen
