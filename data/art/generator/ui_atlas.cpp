/*
 * Collects the pictures of menus, icons, bars, frames and backdrops in one list and packs them
 * into the interface atlas. The small shape functions return outlines without colour or pixel
 * size, so one symbol can serve several pictures; layers add the colours and are painted in list
 * order, the last on top. Pictures fills the list with the table sprites first and then the fixed
 * pictures, passing it on to the dungeon and rune code on the way. A table sprite needs just a
 * name and a style, as its colour comes from a hash of the name.
 */
#include "data/art/generator/ui_atlas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "data/art/generator/dungeon_art.h"
#include "data/art/generator/pictures.h"
#include "data/art/generator/rune_art.h"
#include "data/art/generator/shapes.h"
#include "engine/skeleton/rgba.h"

namespace artgen {

namespace {

// The backdrops are 144 / 256 as tall as wide: a round shape on them scales its height so.
constexpr float kBackdropTallness = 144.0f / 256.0f;

using engine::Rgba;

// The colours of tiers 0 to 4, used for both hero and skill frames, so a tier has one colour
// wherever it is shown. The loop over the tiers uses its number as the index and relies on there
// being five.
const std::array<Rgba, 5> kTier = {Rgba{0.62f, 0.6f, 0.56f, 1}, Rgba{0.32f, 0.72f, 0.34f, 1},
                                   Rgba{0.28f, 0.5f, 0.92f, 1}, Rgba{0.66f, 0.34f, 0.86f, 1},
                                   Rgba{0.96f, 0.74f, 0.18f, 1}};
const Rgba kGold{1.0f, 0.8f, 0.2f, 1};

// A rounded box with a triangle turned upside down by the minus before y, which makes the point at
// the bottom.
Shape Shield() {
    return [](float x, float y) {
        return Union(Box(x, y + 0.2f, 0.65f, 0.5f, 0.2f), Triangle(x, -y - 0.1f, 0.62f));
    };
}
Shape Sword() {
    return [](float x, float y) {
        const float c = 0.7071f;
        // Axes turned by 45 degrees: v runs along the blade to the upper left, u across it. The
        // blade reaches from v -0.6 to 0.8, and the guard crosses it at -0.55. The tip, at u 0 and
        // v 0.8, lies at x -0.57, y 0.57.
        const float u = (x + y) * c, v = (y - x) * c;
        return Union(Box(u, v - 0.1f, 0.1f, 0.7f, 0.05f), Box(u, v + 0.55f, 0.35f, 0.07f, 0.03f));
    };
}
Shape Crown() {
    return [](float x, float y) {
        float d = Box(x, y + 0.35f, 0.8f, 0.3f, 0.05f);
        // Three spikes of equal size at the left, middle and right. They are joined to the band
        // one by one, so the crown has a single outline and takes one colour.
        for (float px : {-0.6f, 0.0f, 0.6f}) {
            d = Union(d, Triangle(x - px, y - 0.15f, 0.28f));
        }
        return d;
    };
}
Shape Flag() {
    return [](float x, float y) {
        // The pole's right side is at x -0.49 and the cloth starts at -0.5; the small overlap
        // keeps a gap from opening between them.
        return Union(Box(x + 0.55f, y, 0.06f, 0.85f, 0.02f), Box(x - 0.05f, y - 0.4f, 0.55f, 0.35f, 0.05f));
    };
}
Shape Tower() {
    return [](float x, float y) {
        return Union(Union(Box(x, y + 0.2f, 0.4f, 0.7f, 0.05f), Box(x, y - 0.55f, 0.55f, 0.15f, 0.03f)),
                     Triangle(x, y - 0.85f, 0.35f));
    };
}
Shape House() {
    return [](float x, float y) {
        return Union(Box(x, y + 0.35f, 0.6f, 0.45f, 0.05f), Triangle(x, y - 0.3f, 0.8f));
    };
}
// A square band with an open middle. Both boxes share a centre, so inset is the width of the band:
// 0.2 leaves it between 0.75 and 0.95, which is 6.4 pixels in a picture of 64. Frames of different
// inset share their outer edge, so a narrow one painted over a wide one covers just its outer
// part.
Shape Frame(float inset) {
    return [=](float x, float y) {
        return Cut(Box(x, y, 0.95f, 0.95f, 0.2f), Box(x, y, 0.95f - inset, 0.95f - inset, 0.12f));
    };
}
// The symbols repeat after six types, so types 2 and 8 are both shields and are told apart by
// their hue.
Shape Skill(int type) {
    switch (type % 6) {
        case 0:
            return Star(0.8f);
        case 1:
            return Sword();
        case 2:
            return Shield();
        case 3:
            return Diamond(1.0f);
        case 4:
            return Ring(0.5f, 0.15f);
        default:
            return Key();
    }
}
// Builds each channel as a clamped ramp over the hue h, from 0 to 1, mixes it with white by s and
// scales it by v. With h 0.5, s 0.6 and v 0.95 the ramps are 0, 1, 1 and the colour is 0.38, 0.95,
// 0.95, a light cyan.
Rgba Hue(float h, float s = 0.7f, float v = 0.9f) {
    const float r = std::clamp(std::abs(h * 6.0f - 3.0f) - 1.0f, 0.0f, 1.0f);
    const float g = std::clamp(2.0f - std::abs(h * 6.0f - 2.0f), 0.0f, 1.0f);
    const float b = std::clamp(2.0f - std::abs(h * 6.0f - 4.0f), 0.0f, 1.0f);
    return {v * (1 - s + s * r), v * (1 - s + s * g), v * (1 - s + s * b), 1};
}

// 32-bit FNV-1a: a byte is mixed in first and the product, which wraps on overflow, follows.
// Colours and weapon symbols hang on the result, so a change here repaints the table sprites.
unsigned Hash(const std::string& text) {
    unsigned hash = 2166136261u;
    for (const unsigned char c : text) {
        hash = (hash ^ c) * 16777619u;
    }
    return hash;
}

// A table's sprite: its look (a weapon, a pet, a missile's three frames) in a colour of its name.
void AddTableSprite(std::vector<Picture>& list, const NamedSprite& sprite) {
    const unsigned hash = Hash(sprite.name);
    const Rgba color = Hue(static_cast<float>(hash % 360) / 360.0f, 0.6f, 0.95f);
    // A style without a case adds no picture.
    switch (sprite.style) {
        case SpriteStyle::Weapon: {
            // The remainder by 5 has to match the number of shapes here. As 360 is a multiple of
            // 5, the step of the hue also settles the symbol: step 47 gives 47 % 5 = 2, the
            // shield, so weapons of the same hue share a symbol.
            const Shape shapes[] = {Sword(), Key(), Shield(), Star(0.9f), Diamond(1.0f)};
            list.push_back({sprite.name,
                            64,
                            64,
                            0,
                            {Solid(RoundBox(0.9f, 0.9f, 0.3f), Rgba{0.25f, 0.22f, 0.28f, 1}),
                             Solid(shapes[hash % 5], color)}});
            break;
        }
        case SpriteStyle::Pet:
            list.push_back(
                {sprite.name,
                 64,
                 64,
                 0,
                 {Solid([](float x, float y) { return Circle(x, (y + 0.15f) * 1.25f, 0.7f) / 1.25f; }, color),
                  Solid(
                      [](float x, float y) {
                          return Union(Circle(x + 0.3f, y - 0.05f, 0.12f),
                                       Circle(x - 0.3f, y - 0.05f, 0.12f));
                      },
                      Rgba{0.1f, 0.1f, 0.15f, 1})}});
            break;
        case SpriteStyle::Missile:
            // The frames are named by a suffix, "_0" to "_2"; there is no picture under the bare
            // name. grow goes 0.55, 0.7, 0.85, so head and tail get thicker from frame to frame,
            // while the tail's two end points stay in place.
            for (int frame = 0; frame < 3; ++frame) {
                const float grow = 0.55f + 0.15f * static_cast<float>(frame);
                list.push_back({sprite.name + "_" + std::to_string(frame),
                                48,
                                48,
                                0,
                                {Solid(
                                    [grow](float x, float y) {
                                        return Union(Circle(x - 0.2f, y, 0.45f * grow),
                                                     Capsule(x, y, -0.2f, 0, 0.8f, 0, 0.18f * grow));
                                    },
                                    color)}});
            }
            break;
    }
}

// Builds the whole list anew on each call. The two helpers below hold a reference to it, so a call
// to either adds a picture at once.
std::vector<Picture> Pictures(const std::vector<NamedSprite>& tableSprites) {
    std::vector<Picture> list;
    for (const auto& sprite : tableSprites) {
        AddTableSprite(list, sprite);
    }
    // Icons are 64 x 64 in common; pictures of another size are added to the list directly.
    const auto icon = [&](std::string name, std::vector<Layer> layers) {
        list.push_back({std::move(name), 64, 64, 0, std::move(layers)});
    };
    // Puts the rounded badge below the symbol. The symbol is a finished layer with its own colour,
    // so it has to stand out against the badge colour given with it.
    const auto onBadge = [&](std::string name, Rgba badge, Layer symbol) {
        icon(std::move(name), {Solid(RoundBox(0.9f, 0.9f, 0.3f), badge), std::move(symbol)});
    };

    // The mark is a darker shade of the coin's own gold, as the same gold would not show on it.
    icon("Gold", {Solid(Coin(), kGold), Solid(CoinMark(), Shade(kGold, 0.8f))});
    // The black gold of the village upgrades: a coin of dark metal with a gold mark.
    icon("BlackGold", {Solid(Coin(), Rgba{0.22f, 0.2f, 0.24f, 1}), Solid(CoinMark(), kGold)});
    icon("Gem", {Solid(Diamond(1.0f), Rgba{0.35f, 0.85f, 1.0f, 1})});
    icon("RedStone", {Solid(Diamond(1.1f), Rgba{0.9f, 0.2f, 0.25f, 1})});
    icon("SoulStone",
         {Solid(Coin(), Rgba{0.6f, 0.3f, 0.9f, 1}), Solid(Star(0.5f), Rgba{0.85f, 0.7f, 1.0f, 1})});
    icon("MagicStone", {Solid(Star(1.0f), Rgba{0.3f, 0.9f, 0.85f, 1})});
    icon("ui_tower_key", {Solid(Key(), kGold)});
    // The hard tower's key: the same key in dark violet with a gold rim.
    icon("ui_hard_tower_key", {Solid([](float x, float y) { return Key()(x, y) - 0.05f; }, kGold),
                               Solid(Key(), Rgba{0.45f, 0.2f, 0.6f, 1})});
    // A skill book: a closed cover with a light page edge and a gold clasp.
    icon("ui_skill_book", {Solid(RoundBox(0.6f, 0.78f, 0.08f), Rgba{0.55f, 0.2f, 0.25f, 1}),
                           Solid([](float x, float y) { return Box(x - 0.5f, y, 0.08f, 0.7f, 0.02f); },
                                 Rgba{0.95f, 0.92f, 0.8f, 1}),
                           Solid([](float x, float y) { return Circle(x + 0.05f, y, 0.2f); }, kGold)});
    icon("ui_worldraid_ticket", {Solid(Ticket(), Rgba{1.0f, 0.55f, 0.2f, 1})});
    icon("ui_main_icon_Fame", {Solid(Star(1.0f), kGold)});
    icon("ui_rune", {Solid(Ring(0.75f, 0.1f), Rgba{0.3f, 0.75f, 0.7f, 1}),
                     Solid(Diamond(0.8f), Rgba{0.4f, 0.95f, 0.85f, 1})});
    icon("ui_flag_12", {Solid(Flag(), Rgba{0.9f, 0.25f, 0.25f, 1})});
    // A hero piece, the shop's and the world map's: a puzzle piece with a knob on top and one on
    // the right. Its name ends in a blank, as the game asks for it.
    icon("ui_shop_piece ",
         {Solid(
             [](float x, float y) {
                 return Union(Box(x + 0.1f, y + 0.1f, 0.6f, 0.6f, 0.1f),
                              Union(Circle(x + 0.1f, y - 0.72f, 0.2f), Circle(x - 0.72f, y + 0.1f, 0.2f)));
             },
             Rgba{0.95f, 0.6f, 0.25f, 1})});
    // An empty slot is a gray frame with an open middle, a little wider than the tiers' skill
    // frames at 0.16.
    icon("ui_skill_empty", {Solid(Frame(0.18f), Rgba{0.3f, 0.3f, 0.34f, 1})});
    // The busy indicator's wheel: a ring with one bright segment that shows its turning.
    icon("ui_loading",
         {Solid(Ring(0.75f, 0.14f), Rgba{0.85f, 0.85f, 0.9f, 0.6f}),
          Solid([](float x, float y) { return std::max(Ring(0.75f, 0.16f)(x, y), -y); }, Rgba{1, 1, 1, 1})});
    AddDungeonPictures(list);
    AddRunePictures(list);

    onBadge("ui_buff_att", Rgba{0.75f, 0.2f, 0.2f, 1}, Solid(Sword(), Rgba{0.9f, 0.9f, 0.95f, 1}));
    onBadge("ui_buff_autotouch", Rgba{0.2f, 0.55f, 0.8f, 1}, Solid(Ring(0.45f, 0.12f), Rgba{1, 1, 1, 1}));
    onBadge("ui_buff_barrier", Rgba{0.25f, 0.35f, 0.75f, 1}, Solid(Shield(), Rgba{0.7f, 0.85f, 1.0f, 1}));
    onBadge("ui_buff_shopgold", Rgba{0.25f, 0.6f, 0.3f, 1}, Solid(Coin(), kGold));
    onBadge("ui_buff_ticket_key", Rgba{0.5f, 0.3f, 0.7f, 1}, Solid(Key(), kGold));
    onBadge("ui_buff_touchgold", Rgba{0.7f, 0.5f, 0.15f, 1}, Solid(Star(0.8f), kGold));

    // Gold, silver and bronze for places 0, 1 and 2: the ranking icons count from 0.
    const std::array<Rgba, 3> medals = {kGold, Rgba{0.8f, 0.82f, 0.88f, 1}, Rgba{0.8f, 0.5f, 0.25f, 1}};
    for (int i = 0; i < 3; ++i) {
        icon("ui_ranking_icon_" + std::to_string(i), {Solid(Crown(), medals[static_cast<size_t>(i)])});
    }
    for (int tier = 0; tier < 5; ++tier) {
        const Rgba color = kTier[static_cast<size_t>(tier)];
        const std::string t = std::to_string(tier);
        icon("ui_hero_tier_" + t, {Solid(Frame(0.2f), color)});
        // A narrow gold frame over a wider one in the tier's colour. Both start at the same outer
        // edge, so gold takes the outer 0.08 and 0.24 - 0.08 = 0.16 of the tier's colour stays
        // inside it. In the other order the wide frame would hide the gold.
        icon("ui_hero_tier_" + t + "_1",
             {Solid(Frame(0.24f), Shade(color, 1.2f)), Solid(Frame(0.08f), kGold)});
        icon("ui_skill_tier_" + t, {Solid(Frame(0.16f), color)});
        // The selected look works the same way with a white line: 0.06 of white outside and 0.24
        // of a brighter tier colour inside.
        icon("ui_skill_selected_tier_" + t,
             {Solid(Frame(0.3f), Shade(color, 1.3f)), Solid(Frame(0.06f), Rgba{1, 1, 1, 1})});
    }
    // Tier 100 lies outside the colour table and the loop, so its two pictures are written out.
    // Its plain look has a gold line too; the "_1" look is brighter and has wider bands.
    icon("ui_hero_tier_100", {Solid(Frame(0.22f), Rgba{0.85f, 0.2f, 0.2f, 1}), Solid(Frame(0.08f), kGold)});
    icon("ui_hero_tier_100_1", {Solid(Frame(0.26f), Rgba{0.95f, 0.3f, 0.25f, 1}), Solid(Frame(0.1f), kGold)});
    // Badge and symbol share a hue, twelve steps round the circle. The badge is dark and strong,
    // the symbol pale and at full brightness, which keeps it readable on any hue.
    for (int type = 0; type < 12; ++type) {
        onBadge("ui_skill_icon_" + std::to_string(type), Hue(static_cast<float>(type) / 12.0f, 0.6f, 0.55f),
                Solid(Skill(type), Hue(static_cast<float>(type) / 12.0f, 0.3f, 1.0f)));
    }
    const std::array<Rgba, 4> dragons = {Rgba{0.85f, 0.2f, 0.15f, 1}, Rgba{0.6f, 0.25f, 0.8f, 1},
                                         Rgba{0.25f, 0.7f, 0.3f, 1}, Rgba{0.25f, 0.25f, 0.3f, 1}};
    for (int i = 0; i < 4; ++i) {
        list.push_back({"ui_raid_button_" + std::to_string(i),
                        96,
                        48,
                        16,
                        {Solid(RoundBox(0.95f, 0.9f, 0.35f), dragons[static_cast<size_t>(i)])}});
    }
    // The four tower pictures share one outline and differ in colour, so they can take each
    // other's place without a jump.
    icon("ui_tower_image", {Solid(Tower(), Rgba{0.5f, 0.5f, 0.55f, 1})});
    icon("ui_tower_image2", {Solid(Tower(), Rgba{0.45f, 0.4f, 0.5f, 1})});
    icon("ui_tower_image_enabled", {Solid(Tower(), Rgba{0.95f, 0.8f, 0.4f, 1})});
    icon("ui_tower_image_enabled2", {Solid(Tower(), Rgba{0.9f, 0.6f, 0.95f, 1})});
    for (int i = 0; i < 10; ++i) {
        const Rgba village = Hue(static_cast<float>(i) / 10.0f, 0.5f, 0.9f);
        // The bare name and the one with "_d" belong together: a village added here needs both
        // pictures.
        icon("ui_world_village_" + std::to_string(i), {Solid(House(), village)});
        // The same village resting after a won battle: darkened.
        icon("ui_world_village_" + std::to_string(i) + "_d", {Solid(House(), Shade(village, 0.4f))});
    }
    // The second world's open village flag.
    icon("ui_flag_village", {Solid(Flag(), Rgba{0.35f, 0.45f, 0.95f, 1})});
    // The second world's ground, tiled eight by eight over its map: dark rock with glowing cracks.
    list.push_back({"bg_world2",
                    256,
                    256,
                    0,
                    // One flat colour past the edges, so the tiles meet without a seam.
                    {Layer{RoundBox(1.5f, 1.5f, 0.0f), Rgba{0.28f, 0.17f, 0.19f, 1},
                           Rgba{0.28f, 0.17f, 0.19f, 1}, Rgba{0.28f, 0.17f, 0.19f, 1}},
                     Solid(
                         [](float x, float y) {
                             // The glowing spots and the crack stay within 0.72 of the middle on
                             // both axes, so no tile edge cuts through them and the tiling stays
                             // seamless.
                             return Union(
                                 Union(Circle(x + 0.5f, y - 0.4f, 0.07f), Circle(x - 0.45f, y + 0.5f, 0.05f)),
                                 Capsule(x, y, -0.7f, -0.3f, -0.2f, -0.1f, 0.02f));
                         },
                         Rgba{0.9f, 0.35f, 0.15f, 1})}});

    // The bar pictures share one size. The fills are 0.8 high and the frame 0.9, so a bit of the
    // dark frame stays visible above and below a fill shown at the same size.
    list.push_back({"ui_hp_red", 64, 16, 6, {Solid(RoundBox(0.97f, 0.8f, 0.6f), Rgba{0.9f, 0.2f, 0.2f, 1})}});
    list.push_back(
        {"ui_hp_blue", 64, 16, 6, {Solid(RoundBox(0.97f, 0.8f, 0.6f), Rgba{0.25f, 0.5f, 0.95f, 1})}});
    // The unit HP bar's frame, the shield bar drawn over its fill and the store-upgrade badge.
    list.push_back(
        {"ui_hp_frame", 64, 16, 6, {Solid(RoundBox(0.98f, 0.9f, 0.6f), Rgba{0.12f, 0.1f, 0.12f, 0.9f})}});
    list.push_back(
        {"ui_hp_shield", 64, 16, 6, {Solid(RoundBox(0.97f, 0.8f, 0.6f), Rgba{0.92f, 0.92f, 0.85f, 1})}});
    onBadge("ui_store_upgrade", Rgba{0.85f, 0.55f, 0.15f, 1}, Solid(Star(0.7f), Rgba{1.0f, 0.95f, 0.7f, 1}));
    const std::array<std::pair<const char*, Rgba>, 5> buttons = {
        {{"button_blue", Rgba{0.25f, 0.5f, 0.9f, 1}},
         {"button_green", Rgba{0.3f, 0.7f, 0.3f, 1}},
         {"button_red", Rgba{0.85f, 0.25f, 0.2f, 1}},
         {"button_yellow", Rgba{0.95f, 0.75f, 0.2f, 1}},
         {"button_gray", Rgba{0.55f, 0.55f, 0.58f, 1}}}};
    for (const auto& [name, color] : buttons) {
        list.push_back({name, 96, 48, 16, {Solid(RoundBox(0.95f, 0.9f, 0.35f), color)}});
    }
    list.push_back({"frame_light", 64, 64, 16, {Solid(Frame(0.2f), Rgba{0.85f, 0.78f, 0.6f, 1})}});
    list.push_back({"frame_dark", 64, 64, 16, {Solid(Frame(0.2f), Rgba{0.3f, 0.28f, 0.3f, 1})}});
    // Unlike the frames, the panel is filled: light at the top, darker towards the bottom, with a
    // dark brown edge as the third colour.
    list.push_back({"panel",
                    64,
                    64,
                    20,
                    {Layer{RoundBox(0.95f, 0.95f, 0.3f), Rgba{0.95f, 0.9f, 0.8f, 1},
                           Rgba{0.85f, 0.78f, 0.65f, 1}, Rgba{0.35f, 0.28f, 0.2f, 1}}}});
    // The name of a backdrop with its two colours, the upper one first. The lower one also gives
    // the ground its shades further down.
    const std::array<std::pair<const char*, std::pair<Rgba, Rgba>>, 6> backgrounds = {
        {{"bg_dungeon", {Rgba{0.18f, 0.16f, 0.22f, 1}, Rgba{0.32f, 0.26f, 0.22f, 1}}},
         {"bg_village", {Rgba{0.55f, 0.78f, 0.95f, 1}, Rgba{0.45f, 0.7f, 0.35f, 1}}},
         {"bg_tower", {Rgba{0.3f, 0.25f, 0.45f, 1}, Rgba{0.4f, 0.38f, 0.42f, 1}}},
         {"bg_raid", {Rgba{0.45f, 0.15f, 0.12f, 1}, Rgba{0.25f, 0.18f, 0.15f, 1}}},
         {"bg_world", {Rgba{0.6f, 0.8f, 0.9f, 1}, Rgba{0.55f, 0.65f, 0.4f, 1}}},
         // The hero battle's arena: an evening sky over sand.
         {"bg_hero_battle", {Rgba{0.85f, 0.55f, 0.35f, 1}, Rgba{0.78f, 0.66f, 0.45f, 1}}}}};
    for (const auto& [name, colors] : backgrounds) {
        // The shape reaches past the edges: no rim along them when stretched over the screen.
        std::vector<Layer> layers{
            Layer{RoundBox(1.5f, 1.5f, 0.0f), colors.first, colors.second, colors.second}};
        // name is a plain character pointer, so it is wrapped in a string_view to compare the text
        // and not the address.
        if (std::string_view(name) == "bg_raid") {
            // The dragons' lair: a red moon over a ridge of dark peaks; the moon at the left, clear
            // of the numbers popping over the dragon.
            const Rgba moon{0.95f, 0.45f, 0.25f, 1};
            layers.push_back(Layer{
                [](float x, float y) { return Circle(x + 0.75f, (y - 0.42f) * kBackdropTallness, 0.1f); },
                moon, Shade(moon, 0.8f), Shade(moon, 0.8f)});
            const Rgba peaks{0.2f, 0.08f, 0.07f, 1};
            layers.push_back(Layer{[](float x, float y) {
                                       // Two waves of different length give uneven peaks. Their
                                       // sum keeps the ridge between -0.3 and 0.08, below the
                                       // moon, whose lower edge is at 0.24.
                                       const float ridge = -0.3f +
                                                           0.3f * std::abs(std::sin(x * 2.6f + 0.4f)) +
                                                           0.08f * std::abs(std::sin(x * 7.3f));
                                       return y - ridge;
                                   },
                                   peaks, Shade(peaks, 0.8f), Shade(peaks, 0.7f)});
        }
        // The ground comes last on all backdrops, so it covers the foot of the peaks. Its line
        // swings between -0.5 and -0.4, below the lowest point of the ridge at -0.3, so some of
        // the dark peaks stays visible all along it.
        layers.push_back(Layer{[](float x, float y) { return y + 0.45f + 0.05f * std::sin(x * 6.0f); },
                               Shade(colors.second, 0.9f), Shade(colors.second, 0.7f),
                               Shade(colors.second, 0.6f)});
        list.push_back({name, 256, 144, 0, std::move(layers)});
    }
    return list;
}

}  // namespace

PartAtlas DrawUiAtlas(const std::vector<NamedSprite>& tableSprites) {
    const auto pictures = Pictures(tableSprites);
    return PackPictures(pictures, 1024);
}

}  // namespace artgen
