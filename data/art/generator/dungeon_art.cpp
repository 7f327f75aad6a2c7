/*
 * Describes pictures as stacks of coloured shapes, each shape a function of x and y that is
 * negative inside the outline. AddDungeonPictures appends to a list owned by the caller, who packs
 * it, while DrawEquipmentsAtlas fills a list of its own and returns it packed. Both finish by
 * letting the shop's functions add their pictures to the same list. In the shapes y grows upward,
 * so adding to y moves a part down and subtracting moves it up.
 */
#include "data/art/generator/dungeon_art.h"

#include <cmath>
#include <string>

#include "data/art/generator/shapes.h"
#include "data/art/generator/shop_art.h"

namespace artgen {

namespace {

// A decoration standing on the dungeon floor: a plinth and a figure in the decoration's colour.
Shape DecoFigure(int index) {
    // Twelve decorations share four forms, so each form comes back three times, as with 1, 5 and
    // 9, and only the colour tells those apart.
    switch (index % 4) {
        case 0:  // a fountain's bowl and spout
            return [](float x, float y) {
                return Union(Box(x, y + 0.45f, 0.7f, 0.2f, 0.1f), Box(x, y - 0.1f, 0.15f, 0.45f, 0.05f));
            };
        case 1:  // a turret
            return [](float x, float y) {
                // The body is centred a little below the middle; the second box is centred 0.4 to
                // the left and 0.2 up, so it sticks out on the left like a barrel.
                return Union(Box(x, y + 0.2f, 0.4f, 0.55f, 0.08f),
                             Box(x + 0.4f, y - 0.2f, 0.45f, 0.1f, 0.05f));
            };
        case 2:  // a shrine's roof over two pillars
            return [](float x, float y) {
                return Union(Union(Box(x - 0.45f, y + 0.25f, 0.1f, 0.5f, 0.03f),
                                   Box(x + 0.45f, y + 0.25f, 0.1f, 0.5f, 0.03f)),
                             Box(x, y - 0.35f, 0.75f, 0.15f, 0.05f));
            };
        default:  // an orb on a stand
            return [](float x, float y) {
                return Union(Circle(x, y - 0.2f, 0.42f), Box(x, y + 0.55f, 0.3f, 0.15f, 0.05f));
            };
    }
}

}  // namespace

void AddDungeonPictures(std::vector<Picture>& list) {
    for (int i = 0; i < kDungeonDecoPictures; ++i) {
        // Dividing by the count and not by the last index keeps h below 1, so the last decoration
        // does not repeat the first one's hue.
        const float h = static_cast<float>(i) / static_cast<float>(kDungeonDecoPictures);
        // Three cosines about a third of a turn apart give a colour wheel whose channels stay
        // between 0.05 and 0.95. For i = 0 this is about 0.95, 0.28, 0.28, a soft red.
        const Rgba color{0.5f + 0.45f * std::cos(6.2832f * h), 0.5f + 0.45f * std::cos(6.2832f * (h - 0.33f)),
                         0.5f + 0.45f * std::cos(6.2832f * (h - 0.67f)), 1};
        list.push_back({"deco_dungeon_" + std::to_string(i),
                        64,
                        64,
                        0,
                        {Solid([](float x, float y) { return Box(x, y + 0.8f, 0.85f, 0.12f, 0.05f); },
                               Rgba{0.35f, 0.32f, 0.3f, 1}),
                         Solid(DecoFigure(i), color)}});
    }
    const Rgba gold{1.0f, 0.8f, 0.2f, 1};
    list.push_back(
        {"shop_ui_gold", 96, 96, 0, {Solid(Coin(), gold), Solid(CoinMark(), Rgba{0.8f, 0.6f, 0.15f, 1})}});
    list.push_back({"shop_ui_magicstones3", 96, 96, 0, {Solid(Diamond(1.0f), Rgba{0.35f, 0.85f, 1.0f, 1})}});
    list.push_back(
        {"2shop_ui_soul_stone3",
         96,
         96,
         0,
         {Solid(Coin(), Rgba{0.6f, 0.3f, 0.9f, 1}), Solid(Star(0.5f), Rgba{0.85f, 0.7f, 1.0f, 1})}});
    AddShopPictures(list);
}

PartAtlas DrawEquipmentsAtlas() {
    std::vector<Picture> list;
    list.push_back(
        {"shop_ui_red_magicstones3", 96, 96, 0, {Solid(Diamond(1.1f), Rgba{0.9f, 0.2f, 0.25f, 1})}});
    AddShopEquipmentPictures(list);
    // The second world's pet pieces, by piece type: melee, range, physical, magic.
    const Rgba pieces[] = {Rgba{0.9f, 0.3f, 0.25f, 1}, Rgba{0.3f, 0.8f, 0.35f, 1}, Rgba{0.95f, 0.7f, 0.2f, 1},
                           Rgba{0.45f, 0.45f, 0.95f, 1}};
    // The names count from 1 and the colours from 0, so "pet_piece_1" takes pieces[0]. Another
    // piece type needs both a higher limit here and another colour.
    for (int type = 0; type < 4; ++type) {
        list.push_back({"pet_piece_" + std::to_string(type + 1),
                        64,
                        64,
                        0,
                        {Solid(
                            [](float x, float y) {
                                // A paw: the pad and three toes.
                                float d = Circle(x, y + 0.3f, 0.45f);
                                for (float toe : {-0.5f, 0.0f, 0.5f}) {
                                    // The outer toes sit lower than the middle one: for 0.5 the
                                    // term adds 0.2, putting the centre at y = 0.3 instead of 0.5.
                                    d = Union(d, Circle(x - toe, y - 0.5f + std::abs(toe) * 0.4f, 0.24f));
                                }
                                return d;
                            },
                            pieces[type])}});
    }
    return PackPictures(list, 256);
}

}  // namespace artgen
