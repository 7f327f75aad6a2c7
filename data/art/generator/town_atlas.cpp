/*
 * Draws the village's pictures as lists of layers and hands them to PackPictures, which makes the
 * atlas. A layer joins a shape, a function of x and y that is negative inside and positive
 * outside, with its colours; later layers cover earlier ones, so the order in a list is the order
 * of painting. Both axes run from -1 to 1 over a picture, whatever its size in pixels, with y
 * pointing up. Landscape, roads and buildings are written out in DrawTownAtlas, while a decoration
 * gets its look and colour from its name. Nothing is random or kept between calls, so equal input
 * gives equal pictures.
 */
#include "data/art/generator/town_atlas.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "data/art/generator/pictures.h"
#include "data/art/generator/shapes.h"

namespace artgen {

namespace {

// Turns hue, saturation and value into an opaque colour. h runs from 0 to 1 round the colour
// circle and gives a clamped ramp per channel; s mixes the ramps with white and v scales the
// result. With h 0, s 0.55 and v 0.9 the ramps are 1, 0, 0 and the colour is 0.9, 0.405, 0.405, a
// soft red. h 1 gives the same red, so the circle closes.
Rgba Hue(float h, float s, float v) {
    const float r = std::clamp(std::abs(h * 6.0f - 3.0f) - 1.0f, 0.0f, 1.0f);
    const float g = std::clamp(2.0f - std::abs(h * 6.0f - 2.0f), 0.0f, 1.0f);
    const float b = std::clamp(2.0f - std::abs(h * 6.0f - 4.0f), 0.0f, 1.0f);
    return {v * (1 - s + s * r), v * (1 - s + s * g), v * (1 - s + s * b), 1};
}

// Half the width and height of a band's shape. The picture ends at 1, so the shape's own edge lies
// half a unit outside; a value close to 1 would bring the rim back into view.
constexpr float kBeyondEdges = 1.5f;

// The 32-bit FNV-1a hash. Unlike std::hash, whose values differ between libraries, it gives a name
// the same number wherever unsigned has 32 bits. Changing it would give the decorations other
// colours, and those without a number other looks too.
unsigned Hash(const std::string& text) {
    unsigned hash = 2166136261u;
    // Read as unsigned char, a byte above 127 stays positive; a signed char would spread its sign
    // over the upper bits and change the hash.
    for (const unsigned char c : text) {
        // The product wraps round on overflow, which is well defined for unsigned numbers and part
        // of the hash.
        hash = (hash ^ c) * 16777619u;
    }
    return hash;
}

// A band filling its whole picture, in two colours from top to bottom. Its shape reaches well past
// the picture's edges, so no rim or half-covered pixel lies along them (the band is stretched
// over the screen, and an edge pixel would become a wide strip).
Layer Band(Rgba top, Rgba bottom) {
    return {RoundBox(kBeyondEdges, kBeyondEdges, 0.0f), top, bottom, bottom};
}

Shape Store(float roof) {
    return [roof](float x, float y) {
        const float body = Box(x, y + 0.35f, 0.7f, 0.62f, 0.04f);
        const float top = Triangle(x, (y - 0.45f) * roof, 0.85f);
        return Union(body, top);
    };
}

// A roof pointing up from its centre, flattened by squash (2: half as tall) so its
// peak stays inside a picture that a full-height one would overrun.
float Roof(float x, float y, float size, float squash) {
    // Multiplying y makes the distance grow up to squash times too fast, so the division brings it
    // back; without it the edge would come out harder along the height than in an unsquashed
    // triangle.
    return Triangle(x, y * squash, size) / squash;
}

Shape Door() {
    return [](float x, float y) { return Box(x, y + 0.8f, 0.16f, 0.2f, 0.05f); };
}

// A square window whose centre lies cx to the right of the middle; a negative cx puts it on the
// left, so a pair takes the same number with both signs.
Shape Window(float cx) {
    return [cx](float x, float y) { return Box(x - cx, y + 0.2f, 0.13f, 0.13f, 0.03f); };
}

// The number at the end of a sprite's name ("deco_front_3": 3); -1 without one.
int IndexOf(const std::string& name) {
    // The last character that is no digit; the number starts right after it. In "deco_front_3"
    // that is the underscore at 10, and the text from 11 on is "3".
    const size_t digits = name.find_last_not_of("0123456789");
    // npos means that the name is empty or all digits, and the second test that it ends in
    // something else than a digit. Both count as having no number, and the second also keeps stoi
    // from getting an empty text, on which it throws.
    if (digits == std::string::npos || digits + 1 >= name.size()) {
        return -1;
    }
    // The digits have to fit an int, as stoi throws out_of_range beyond it. Leading zeros do no
    // harm: "07" gives 7.
    return std::stoi(name.substr(digits + 1));
}

// Material colours shared by the looks below. Parts painted with them look alike in all
// decorations, while parts painted with the color argument differ from name to name.
const Rgba kWood{0.55f, 0.36f, 0.2f, 1};
const Rgba kStone{0.62f, 0.62f, 0.66f, 1};
const Rgba kLeaf{0.3f, 0.62f, 0.28f, 1};
const Rgba kWater{0.35f, 0.65f, 0.95f, 1};
const Rgba kWhite{0.97f, 0.97f, 1.0f, 1};

// The front row's looks, in the order of the front decorations' table: flower bed, fence, well,
// pumpkins, fountain, statue, market stalls, windmill.
std::vector<Layer> FrontLook(int look, Rgba color) {
    // The caller brings look into 0 to 7, so default stands for 7, the windmill. Fence, pumpkins
    // and fountain don't use color: two of them with different names look the same.
    switch (look) {
        case 0:
            return {
                Solid([](float x, float y) { return Box(x, y + 0.72f, 0.9f, 0.22f, 0.06f); }, kWood),
                Solid(
                    [](float x, float y) {
                        // The leaves reach from about -0.68 up to -0.05 and the box ends at -0.5,
                        // so they hide its upper edge. The flowers follow as a third layer, a
                        // little higher.
                        return Union(Circle(x + 0.55f, y + 0.4f, 0.28f),
                                     Union(Circle(x, y + 0.35f, 0.3f), Circle(x - 0.55f, y + 0.4f, 0.28f)));
                    },
                    kLeaf),
                Solid(
                    [](float x, float y) {
                        return Union(Circle(x + 0.55f, y + 0.12f, 0.17f),
                                     Union(Circle(x, y + 0.02f, 0.19f), Circle(x - 0.55f, y + 0.12f, 0.17f)));
                    },
                    color)};
        case 1:
            return {Solid(
                [](float x, float y) {
                    // Posts and rails are joined into one shape, so the fence is outlined as a
                    // whole and no edge shows where they cross.
                    const float posts = Union(Box(x - 0.65f, y + 0.4f, 0.1f, 0.55f, 0.04f),
                                              Union(Box(x, y + 0.4f, 0.1f, 0.55f, 0.04f),
                                                    Box(x + 0.65f, y + 0.4f, 0.1f, 0.55f, 0.04f)));
                    const float rails =
                        Union(Box(x, y + 0.2f, 0.85f, 0.08f, 0.03f), Box(x, y + 0.62f, 0.85f, 0.08f, 0.03f));
                    return Union(posts, rails);
                },
                kWood)};
        case 2:
            // The stone ends at y -0.35 and the water slab spans -0.43 to -0.33, so the slab has
            // to come after the stone to cover its upper edge.
            return {Solid([](float x, float y) { return Box(x, y + 0.65f, 0.6f, 0.3f, 0.08f); }, kStone),
                    Solid([](float x, float y) { return Box(x, y + 0.38f, 0.45f, 0.05f, 0.02f); }, kWater),
                    Solid(
                        [](float x, float y) {
                            return Union(Box(x - 0.5f, y + 0.15f, 0.06f, 0.3f, 0.02f),
                                         Box(x + 0.5f, y + 0.15f, 0.06f, 0.3f, 0.02f));
                        },
                        kWood),
                    Solid([](float x, float y) { return Roof(x, y - 0.38f, 0.6f, 1.5f); }, color)};
        case 3:
            return {Solid(
                        [](float x, float y) {
                            return Union(
                                Circle(x - 0.42f, y + 0.6f, 0.33f),
                                Union(Circle(x + 0.42f, y + 0.6f, 0.33f), Circle(x, y + 0.15f, 0.33f)));
                        },
                        Rgba{0.95f, 0.55f, 0.15f, 1}),
                    Solid([](float x, float y) { return Box(x, y - 0.22f, 0.05f, 0.1f, 0.02f); }, kLeaf)};
        case 4:
            return {Solid([](float x, float y) { return Box(x, y + 0.7f, 0.85f, 0.22f, 0.1f); }, kStone),
                    Solid([](float x, float y) { return Box(x, y + 0.2f, 0.12f, 0.35f, 0.04f); }, kStone),
                    Solid(
                        [](float x, float y) {
                            // The spout and the water in the basin are one layer. The slab at y
                            // -0.5 lies over the basin's upper edge, which ends at -0.48.
                            return Union(Circle(x, y - 0.25f, 0.3f), Box(x, y + 0.5f, 0.7f, 0.05f, 0.02f));
                        },
                        kWater)};
        case 5:
            return {Solid([](float x, float y) { return Box(x, y + 0.75f, 0.55f, 0.2f, 0.04f); }, kStone),
                    Solid([](float x, float y) { return Box(x, y + 0.15f, 0.25f, 0.42f, 0.08f); },
                          Shade(kStone, 0.85f)),
                    Solid([](float x, float y) { return Circle(x, y - 0.45f, 0.2f); }, Shade(kStone, 0.85f)),
                    Solid([](float x, float y) { return Box(x + 0.38f, y, 0.04f, 0.6f, 0.01f); }, color)};
        case 6:
            return {Solid([](float x, float y) { return Box(x, y + 0.45f, 0.85f, 0.45f, 0.04f); }, kWood),
                    Solid([](float x, float y) { return Box(x, y - 0.25f, 0.95f, 0.2f, 0.04f); }, color),
                    Solid([](float x, float y) { return Box(x, y - 0.25f, 0.95f, 0.06f, 0.01f); }, kWhite),
                    Solid(
                        [](float x, float y) {
                            return Union(Circle(x - 0.4f, y + 0.05f, 0.14f),
                                         Circle(x + 0.35f, y + 0.05f, 0.14f));
                        },
                        Rgba{0.95f, 0.3f, 0.25f, 1})};
        default:
            return {Solid([](float x, float y) { return Box(x, y + 0.45f, 0.32f, 0.5f, 0.06f); }, kWhite),
                    Solid([](float x, float y) { return Triangle(x, y + 0.02f, 0.38f); }, color),
                    Solid(
                        [](float x, float y) {
                            // Turns the axes by 45 degrees about the hub at x 0, y -0.2, where
                            // both u and v are 0. The factor is one over the square root of two
                            // and keeps lengths as they are: a blade 0.8 long ends 0.57 beside and
                            // 0.57 above or below the hub, well inside the picture.
                            const float u = (x + y + 0.2f) * 0.7071f;
                            const float v = (x - y - 0.2f) * 0.7071f;
                            return Union(Box(u, v, 0.8f, 0.07f, 0.02f), Box(u, v, 0.07f, 0.8f, 0.02f));
                        },
                        kWood)};
    }
}

// The back row's looks: bushes, pine, barn, cherry tree, bridge, clock tower.
std::vector<Layer> BackLook(int look, Rgba color) {
    // The trunk of the pine and the cherry tree. It comes first in their lists, so the crown
    // covers its upper end.
    const Layer trunk = Solid([](float x, float y) { return Box(x, y + 0.75f, 0.1f, 0.25f, 0.02f); }, kWood);
    switch (look) {
        case 0:
            return {Solid(
                [](float x, float y) {
                    return Union(Circle(x - 0.45f, y + 0.6f, 0.38f),
                                 Union(Circle(x + 0.45f, y + 0.6f, 0.38f), Circle(x, y + 0.4f, 0.45f)));
                },
                Shade(kLeaf, 1.1f))};
        case 1:
            return {trunk, Solid(
                               [](float x, float y) {
                                   return Union(Triangle(x, y - 0.45f, 0.42f), Triangle(x, y + 0.1f, 0.6f));
                               },
                               Shade(kLeaf, 0.8f))};
        case 2:
            return {
                Solid([](float x, float y) { return Box(x, y + 0.5f, 0.75f, 0.45f, 0.04f); },
                      Rgba{0.75f, 0.2f, 0.18f, 1}),
                Solid([](float x, float y) { return Roof(x, y - 0.2f, 0.85f, 1.4f); }, Shade(kWood, 0.8f)),
                Solid([](float x, float y) { return Box(x, y + 0.7f, 0.25f, 0.25f, 0.02f); }, kWhite)};
        case 3:
            return {trunk, Solid([](float x, float y) { return Circle(x, y - 0.1f, 0.7f); },
                                 Rgba{0.98f, 0.7f, 0.8f, 1})};
        case 4:
            return {Solid(
                [](float x, float y) {
                    // The arch is cut out of the stone, and the sky shows through it. The circle's
                    // top is at y -0.35 and the bridge's at -0.1, which leaves 0.25 of stone over
                    // the arch.
                    return Cut(Box(x, y + 0.45f, 0.95f, 0.35f, 0.04f), Circle(x, y + 0.8f, 0.45f));
                },
                kStone)};
        default:
            return {Solid([](float x, float y) { return Box(x, y + 0.3f, 0.35f, 0.7f, 0.04f); },
                          Shade(kStone, 0.9f)),
                    Solid([](float x, float y) { return Roof(x, y - 0.5f, 0.45f, 1.3f); }, color),
                    Solid([](float x, float y) { return Circle(x, y - 0.05f, 0.22f); }, kWhite)};
    }
}

// The sky's looks: clouds, kite, balloon, dragon.
std::vector<Layer> SkyLook(int look, Rgba color) {
    switch (look) {
        case 0:
            return {Solid(
                [](float x, float y) {
                    return Union(Circle(x + 0.35f, y, 0.45f),
                                 Union(Circle(x - 0.3f, y + 0.1f, 0.4f), Circle(x, y - 0.25f, 0.35f)));
                },
                kWhite)};
        case 1:
            return {
                Solid([](float x, float y) { return Capsule(x, y, -0.1f, 0.1f, -0.7f, 0.8f, 0.03f); }, kWood),
                Solid(Diamond(0.6f), color)};
        case 2:
            return {Solid([](float x, float y) { return Box(x, y + 0.8f, 0.15f, 0.12f, 0.02f); }, kWood),
                    Solid([](float x, float y) { return Circle(x, y - 0.1f, 0.6f); }, color),
                    Solid([](float x, float y) { return Box(x, y - 0.1f, 0.6f, 0.08f, 0.02f); }, kWhite)};
        default:
            // The wings come first in a darker shade, so that body and head cover the places where
            // they join.
            return {
                Solid(
                    [](float x, float y) {
                        return Union(Triangle(x - 0.3f, y - 0.3f, 0.3f), Triangle(x + 0.2f, y - 0.3f, 0.3f));
                    },
                    Shade(color, 0.8f)),
                Solid([](float x, float y) { return Capsule(x, y, -0.6f, 0.1f, 0.5f, 0.15f, 0.2f); }, color),
                Solid([](float x, float y) { return Circle(x - 0.75f, y, 0.22f); }, color)};
    }
}

// One decoration: the look its number picks in its layer (a look of its name's hash without one)
// in a colour of its name.
Picture Decoration(const std::string& name, int layer) {
    const unsigned hash = Hash(name);
    // The hash gives one of 360 steps of hue, while saturation and value stay fixed to keep the
    // decorations equally bright.
    const Rgba color = Hue(static_cast<float>(hash % 360) / 360.0f, 0.55f, 0.9f);
    const int index = IndexOf(name);
    // A numbered name follows its table's order, and a number past the last look starts over: 7 in
    // the back row gives 7 % 6 = 1, the pine. A negative index doesn't get as far as the
    // remainders below, which would otherwise be negative and fall into the default looks.
    const int look = index >= 0 ? index : static_cast<int>(hash % 8);
    switch (layer) {
        case 0:
            return {name, 96, 96, 0, FrontLook(look % 8, color)};
        case 1:
            return {name, 128, 160, 0, BackLook(look % 6, color)};
        default:
            return {name, 160, 96, 0, SkyLook(look % 4, color)};
    }
}

}  // namespace

PartAtlas DrawTownAtlas(const TownDecorations& decorations) {
    std::vector<Picture> list;
    const Rgba sky{0.55f, 0.78f, 0.97f, 1};
    list.push_back({"town_sky", 64, 64, 0, {Band(sky, Rgba{0.78f, 0.9f, 0.98f, 1})}});
    // One fluffy cloud, drawn at the size it shows in the sky.
    list.push_back(
        {"town_clouds",
         256,
         96,
         0,
         {Layer{[](float x, float y) {
                    return Union(
                        Union(Circle(x + 0.45f, y + 0.15f, 0.4f), Circle(x - 0.45f, y + 0.2f, 0.35f)),
                        Union(Circle(x, y - 0.1f, 0.5f), Box(x, y + 0.4f, 0.7f, 0.2f, 0.2f)));
                },
                Rgba{1.0f, 1.0f, 1.0f, 0.95f}, Rgba{0.9f, 0.93f, 0.98f, 0.95f},
                Rgba{0.8f, 0.85f, 0.92f, 0.95f}}}});
    // The value is the height above a ridge at 0.6 * |sin(3x)| - 0.2, so whatever lies below the
    // ridge is mountain. The ridge is at -0.2 in the middle and rises to 0.4 at x 0.52 on both
    // sides. It is the same height at both ends, so copies set side by side join up.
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
    // Hues are spread evenly over the roads, and the number of dashes goes through 3 to 7: road 7
    // gets 3 + 7 % 5 = 5.
    for (int road = 0; road < kRoadCount; ++road) {
        const Rgba stone = Hue(static_cast<float>(road) / static_cast<float>(kRoadCount), 0.25f, 0.78f);
        const float stripes = 3.0f + static_cast<float>(road % 5);
        list.push_back({"road_" + std::to_string(road),
                        256,
                        64,
                        0,
                        {Band(stone, Shade(stone, 0.85f)),
                         Layer{[stripes](float x, float y) {
                                   // max keeps what lies in both shapes: a thin strip along the
                                   // middle and the stretches where the sine is below 0.2. From -1
                                   // to 1 the sine makes exactly stripes whole waves, so the
                                   // dashes run on from the right end into the left end of a copy.
                                   return std::max(std::abs(y) - 0.06f,
                                                   std::sin(x * stripes * 3.14159f) - 0.2f);
                               },
                               Shade(stone, 1.2f), Shade(stone, 1.1f), Shade(stone, 1.1f)}}});
    }
    // Stores count from 1, as their sprite names do; the hue starts from store - 1, so that store
    // 1 has hue 0.
    for (int store = 1; store <= kStoreCount; ++store) {
        const Rgba wall = Hue(static_cast<float>(store - 1) / static_cast<float>(kStoreCount), 0.45f, 0.92f);
        const Rgba roof = Hue(static_cast<float>(store - 1) / static_cast<float>(kStoreCount), 0.7f, 0.6f);
        for (const bool upgraded : {false, true}) {
            // Painted from back to front: the whole outline in the wall's colour, the roof over
            // its upper part, then door and windows. The list is built anew for each look, so it
            // can be moved away at the end.
            std::vector<Layer> layers = {
                Solid(Store(upgraded ? 0.8f : 1.0f), wall),
                Solid([](float x, float y) { return Triangle(x, y - 0.45f, 0.85f); }, roof),
                Solid(Door(), Rgba{0.45f, 0.3f, 0.2f, 1}), Solid(Window(-0.38f), Rgba{0.95f, 0.9f, 0.55f, 1}),
                Solid(Window(0.38f), Rgba{0.95f, 0.9f, 0.55f, 1})};
            if (upgraded) {
                // Star(0.25f) returns a shape, which is called at once with a shifted y to move
                // the star up to 0.75. As the last layer it lies over the roof.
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
    // Rock and opening both end at y -1, so the dark opening stands on the ground, with 0.3 of
    // rock left at the sides and above.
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
    // The absolute value turns the circle into a ring reaching 0.12 to both sides of its line. The
    // lock's body is painted after it and hides the ring up to y 0.45, which leaves the shackle.
    list.push_back({"ui_lock",
                    32,
                    32,
                    0,
                    {Solid([](float x, float y) { return std::abs(Circle(x, y - 0.3f, 0.4f)) - 0.12f; },
                           Rgba{0.75f, 0.75f, 0.8f, 1}),
                     Solid(RoundBox(0.7f, 0.45f, 0.1f), Rgba{0.95f, 0.75f, 0.2f, 1})}});
    // The triangle points up by itself; the minus before y turns it over, so the arrow points
    // down.
    list.push_back(
        {"ui_arrow",
         64,
         64,
         0,
         {Solid([](float x, float y) { return Triangle(x, -y - 0.2f, 0.7f); }, Rgba{1.0f, 0.85f, 0.2f, 1})}});
    // The second argument picks the set of looks and the picture's size: 0 front, 1 back, 2 sky.
    // An empty list adds nothing, and a name listed twice gives two pictures of that name.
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
