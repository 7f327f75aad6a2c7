/*
 * Assembles the shop goods from shared shapes, each picture 96 pixels square. Placed fits a shape
 * into a part of the cell; Heap, GiftBox and UpMark build on the shapes to give layers, and the
 * two Add functions append the named results to the caller's list. Layers are painted in list
 * order, so whatever must show on top comes later.
 */
#include "data/art/generator/shop_art.h"

#include <string>
#include <utility>

#include "data/art/generator/shapes.h"

namespace artgen {

namespace {

constexpr int kSize = 96;
const Rgba kGem{0.35f, 0.85f, 1.0f, 1};
const Rgba kSoul{0.6f, 0.3f, 0.9f, 1};
const Rgba kSoulMark{0.85f, 0.7f, 1.0f, 1};
const Rgba kRed{0.9f, 0.2f, 0.25f, 1};
const Rgba kGold{1.0f, 0.8f, 0.2f, 1};
const Rgba kSilver{0.72f, 0.76f, 0.85f, 1};
const Rgba kTicket{1.0f, 0.55f, 0.2f, 1};
const Rgba kUp{0.3f, 0.85f, 0.35f, 1};

// A shape moved by (dx, dy) and scaled by s about its own centre.
Shape Placed(Shape shape, float dx, float dy, float s) {
    return [shape = std::move(shape), dx, dy, s](float x, float y) {
        // Multiplying by s brings the distance back to cell units. Without it a shape at half size
        // would report twice the distance, and its rim and soft edge would come out half as wide.
        return shape((x - dx) / s, (y - dy) / s) * s;
    };
}

// A heap of n stones of the shape, the later ones in front.
std::vector<Layer> Heap(const Shape& stone, int n, Rgba color) {
    static const std::pair<float, float> kSpots[] = {
        {0, 0.1f}, {-0.4f, 0.3f}, {0.4f, 0.3f}, {0, -0.35f}, {0, 0.45f}};
    std::vector<Layer> layers;
    // A single stone nearly fills the cell; several shrink to 0.55 to share it. There are five
    // spots, so a larger n still draws five.
    const float s = n == 1 ? 0.9f : 0.55f;
    for (int i = 0; i < n && i < 5; ++i) {
        layers.push_back(
            Solid(Placed(stone, kSpots[i].first, kSpots[i].second, s), Shade(color, 1.0f - 0.06f * i)));
    }
    return layers;
}

// An upward arrow in the lower right corner: a capacity raise.
Layer UpMark() {
    return Solid(
        [](float x, float y) {
            const float px = x - 0.55f;
            const float py = y - 0.45f;
            // The head is centred at (0.55, 0.35) with its base near 0.18, and the shaft runs up
            // to 0.30, so the two overlap without a seam.
            return Union(Triangle(px, py + 0.1f, 0.3f), Box(px, py + 0.35f, 0.1f, 0.2f, 0.02f));
        },
        kUp);
}

// A gift box with a ribbon of the colour.
std::vector<Layer> GiftBox(Rgba box, Rgba ribbon) {
    return {
        Solid(RoundBox(0.75f, 0.55f, 0.08f), box),
        Solid([](float x,
                 float y) { return Union(Box(x, y, 0.12f, 0.56f, 0.02f), Box(x, y, 0.76f, 0.1f, 0.02f)); },
              ribbon),
        Solid(Placed(Star(1.0f), 0, -0.6f, 0.35f), ribbon)};
}

}  // namespace

void AddShopPictures(std::vector<Picture>& list) {
    const auto add = [&list](const std::string& name, std::vector<Layer> layers) {
        list.push_back({name, kSize, kSize, 0, std::move(layers)});
    };
    add("shop_ui_magicstones2", Heap(Diamond(1.0f), 2, kGem));
    add("shop_ui_magicstones4", Heap(Diamond(1.0f), 4, kGem));
    std::vector<Layer> five = Heap(Diamond(1.0f), 5, kGem);
    // Inserted at the front so that the ring is painted first and the stones cover it.
    five.insert(five.begin(), Solid(Ring(0.9f, 0.05f), Rgba{0.8f, 0.95f, 1.0f, 1}));
    add("shop_ui_magicstones5", std::move(five));
    const Shape soul = [](float x, float y) { return Circle(x, y, 0.8f); };
    add("2shop_ui_soul_stone2",
        {Solid(Placed(Coin(), 0, 0, 0.7f), kSoul), Solid(Placed(Star(0.5f), 0, 0, 0.7f), kSoulMark)});
    std::vector<Layer> souls = Heap(soul, 3, kSoul);
    souls.push_back(Solid(Placed(Star(0.5f), 0, -0.35f, 0.55f), kSoulMark));
    add("2shop_ui_soul_stone4", std::move(souls));
    add("shop_ui_key", {Solid(Key(), kGold)});
    // The key is made smaller and moved away from the arrow to leave room for it; the other raised
    // goods use the same placement.
    add("shop_ui_key_up", {Solid(Placed(Key(), -0.1f, -0.1f, 0.8f), kGold), UpMark()});
    add("shop_ui_key2", {Solid(Key(), kSilver)});
    add("shop_ui_key2_up", {Solid(Placed(Key(), -0.1f, -0.1f, 0.8f), kSilver), UpMark()});
    add("shop_ui_ticket", {Solid(Ticket(), kTicket)});
    add("shop_ui_ticket_up", {Solid(Placed(Ticket(), -0.1f, -0.1f, 0.8f), kTicket), UpMark()});
    add("shop_ui_touch_gold_pacakge",
        {Solid(Coin(), kGold), Solid(Ring(0.5f, 0.1f), Rgba{0.2f, 0.55f, 0.8f, 1}),
         Solid(Placed(Star(1.0f), 0, 0, 0.3f), kGold)});
    add("shop_ui_piece_package", GiftBox(Rgba{0.45f, 0.3f, 0.75f, 1}, kGold));
    add("shop_ui_newbie_package1", GiftBox(Rgba{0.25f, 0.6f, 0.35f, 1}, Rgba{1.0f, 0.95f, 0.8f, 1}));
    add("shop_ui_newbie_package2", GiftBox(Rgba{0.2f, 0.45f, 0.8f, 1}, Rgba{1.0f, 0.95f, 0.8f, 1}));
}

// Kept apart because this picture goes into a different atlas, and so into another list. The stone
// ends up about 0.68 wide and 0.84 high from its centre.
void AddShopEquipmentPictures(std::vector<Picture>& list) {
    list.push_back(
        {"shop_ui_red_magicstones1", kSize, kSize, 0, {Solid(Placed(Diamond(1.1f), 0, 0, 0.7f), kRed)}});
}

}  // namespace artgen
