/*
 * Draws the logo, title and story pictures as layered scenes, packs them into atlases and writes
 * captions over some of them. Small shapes such as a hut or figure are defined around their own
 * centre and put into a scene by At, while the sky and ground use the picture's coordinates
 * directly. Each scene lists its layers from back to front. Captions come last because they are
 * blended into finished pixels, found through the region names that packing has recorded.
 */
#include "data/art/generator/startup_art.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "data/art/generator/pictures.h"
#include "engine/render/font_library.h"
#include "engine/render/text_renderer.h"

namespace artgen {

namespace {

// Scenes are drawn at half the screen's size (640 x 360) and shown stretched to it.
constexpr int kSceneW = 640;
constexpr int kSceneH = 360;
constexpr float kAspect = static_cast<float>(kSceneW) / static_cast<float>(kSceneH);

// A shape placed on a scene picture: centre (cx, cy) and size in picture units (y from -1 at the
// bottom to 1 at the top, x from -aspect to aspect), undistorted.
Shape At(Shape shape, float cx, float cy, float size, float aspect = kAspect) {
    // Multiplying x by the aspect makes one unit equally long both ways, so discs stay round; the
    // aspect must be that of the picture drawn. Multiplying by size returns the distance to
    // half-heights, the unit in which the painter measures a pixel of a wide picture, so rims are
    // equally thick at any size. For example, cx = -1.3 in a scene is -0.73 across, near column 86
    // of 640.
    return [=](float x, float y) { return shape((x * aspect - cx) / size, (y - cy) / size) * size; };
}

Shape Disc(float r) {
    return [=](float x, float y) { return Circle(x, y, r); };
}
Shape Rect(float hw, float hh, float r = 0.02f) {
    return [=](float x, float y) { return Box(x, y, hw, hh, r); };
}
Shape Hut() {
    return [](float x, float y) {
        const float house = Union(Box(x, y + 0.3f, 0.72f, 0.5f, 0.05f), Triangle(x, y - 0.32f, 0.85f));
        // The doorway is a real hole showing the layers behind. It reaches 0.01 below the wall's
        // foot, so no sill is left.
        return Cut(house, Box(x, y + 0.55f, 0.16f, 0.26f, 0.04f));
    };
}
Shape Keep() {
    return [](float x, float y) {
        return Union(Union(Box(x, y + 0.2f, 0.4f, 0.7f, 0.05f), Box(x, y - 0.55f, 0.55f, 0.15f, 0.03f)),
                     Triangle(x, y - 0.85f, 0.35f));
    };
}
// A little hero: head, body and a raised sword.
Shape Figure() {
    return [](float x, float y) {
        float d = Circle(x, y - 0.55f, 0.28f);
        d = Union(d, Capsule(x, y, 0, 0.2f, 0, -0.55f, 0.26f));
        d = Union(d, Capsule(x, y, 0.3f, -0.1f, 0.65f, 0.6f, 0.07f));
        return d;
    };
}
// A round monster with horns.
Shape Beast() {
    return [](float x, float y) {
        float d = Circle(x, y, 0.7f);
        d = Union(d, Triangle(x - 0.4f, y - 0.75f, 0.22f));
        d = Union(d, Triangle(x + 0.4f, y - 0.75f, 0.22f));
        return d;
    };
}
// Matches the head of Beast, so both must be placed with the same centre and size.
Shape Eyes() {
    return [](float x, float y) {
        return Union(Circle(x - 0.25f, y - 0.15f, 0.12f), Circle(x + 0.25f, y - 0.15f, 0.12f));
    };
}
Shape CrownShape() {
    return [](float x, float y) {
        float d = Box(x, y + 0.35f, 0.8f, 0.3f, 0.05f);
        for (float px : {-0.6f, 0.0f, 0.6f}) {
            d = Union(d, Triangle(x - px, y - 0.15f, 0.28f));
        }
        return d;
    };
}
Shape Ground(float height, float wave) {
    // Everything below the wave counts as inside. Used without At, x covers -1 to 1, which gives
    // about one and a half waves; a height of -0.35 with a wave of 0.06 makes hills between -0.41
    // and -0.29.
    return [=](float x, float y) { return y - height - wave * std::sin(x * 5.0f); };
}

Layer Sky(Rgba top, Rgba bottom) {
    // The rectangle reaches slightly past the picture on all sides, so the soft edge stays outside
    // and the background is fully opaque.
    return Layer{Rect(1.01f * kAspect, 1.01f, 0.0f), top, bottom, bottom};
}
// Gentler shading than Solid: the top keeps the colour itself and the rim is less dark.
Layer Flat(Shape shape, Rgba color) {
    return Layer{std::move(shape), color, Shade(color, 0.8f), Shade(color, 0.45f)};
}

// The scenes index this list with up to five places, so shortening it means changing their loops.
const Rgba kHeroColors[] = {{0.85f, 0.3f, 0.3f, 1},
                            {0.3f, 0.6f, 0.9f, 1},
                            {0.35f, 0.75f, 0.35f, 1},
                            {0.9f, 0.75f, 0.25f, 1},
                            {0.7f, 0.4f, 0.85f, 1}};

Picture Scene(std::string name, std::vector<Layer> layers) {
    return Picture{std::move(name), kSceneW, kSceneH, 0, std::move(layers)};
}

// A quiet village under a morning sky.
Picture Village(std::string name) {
    std::vector<Layer> layers = {Sky({0.45f, 0.7f, 0.95f, 1}, {0.85f, 0.92f, 0.98f, 1}),
                                 Flat(At(Disc(1.0f), 1.3f, 0.6f, 0.22f), {1.0f, 0.88f, 0.4f, 1}),
                                 Flat(Ground(-0.35f, 0.06f), {0.45f, 0.72f, 0.35f, 1})};
    for (int i = 0; i < 5; ++i) {
        // Five huts from -1.3 to 1.3, 0.65 apart; each is about 0.37 wide, so they stand clear of
        // each other.
        const float x = -1.3f + 0.65f * static_cast<float>(i);
        layers.push_back(Flat(At(Hut(), x, -0.3f, 0.22f), Shade(kHeroColors[i], 1.1f)));
    }
    return Scene(std::move(name), std::move(layers));
}

// Monsters climbing out of the dungeon's mouth.
Picture Dungeon(std::string name) {
    std::vector<Layer> layers = {Sky({0.16f, 0.12f, 0.22f, 1}, {0.35f, 0.22f, 0.25f, 1}),
                                 Flat(Ground(-0.5f, 0.03f), {0.3f, 0.24f, 0.2f, 1}),
                                 Flat(At(Disc(1.0f), 0.0f, -0.25f, 0.6f), {0.05f, 0.04f, 0.06f, 1})};
    // Each row is centre x, centre y and size.
    const float spots[][3] = {{-0.45f, -0.45f, 0.22f}, {0.0f, -0.3f, 0.28f}, {0.5f, -0.45f, 0.22f}};
    for (const auto& spot : spots) {
        layers.push_back(Flat(At(Beast(), spot[0], spot[1], spot[2]), {0.55f, 0.25f, 0.6f, 1}));
        // Eyes follow their own monster at once; added after all the monsters, they would show
        // through one standing in front.
        layers.push_back(Flat(At(Eyes(), spot[0], spot[1], spot[2]), {1.0f, 0.85f, 0.2f, 1}));
    }
    return Scene(std::move(name), std::move(layers));
}

// Heroes leaving their stores.
Picture Stores(std::string name) {
    std::vector<Layer> layers = {Sky({0.55f, 0.78f, 0.95f, 1}, {0.95f, 0.9f, 0.75f, 1}),
                                 Flat(Ground(-0.45f, 0.02f), {0.5f, 0.68f, 0.35f, 1})};
    for (int i = 0; i < 4; ++i) {
        const float x = -1.35f + 0.9f * static_cast<float>(i);
        layers.push_back(Flat(At(Keep(), x, 0.05f, 0.42f), Shade(kHeroColors[i], 0.9f)));
    }
    // The figures are added after the buildings and so walk in front of them, from -1.1 to 1.1.
    for (int i = 0; i < 5; ++i) {
        const float x = -1.1f + 0.55f * static_cast<float>(i);
        layers.push_back(Flat(At(Figure(), x, -0.62f, 0.16f), kHeroColors[i]));
    }
    return Scene(std::move(name), std::move(layers));
}

// The captain leads the heroes against a great monster.
Picture Captain(std::string name) {
    std::vector<Layer> layers = {Sky({0.95f, 0.55f, 0.35f, 1}, {0.35f, 0.2f, 0.35f, 1}),
                                 Flat(Ground(-0.5f, 0.04f), {0.3f, 0.25f, 0.25f, 1}),
                                 Flat(At(Beast(), 1.1f, 0.05f, 0.55f), {0.25f, 0.2f, 0.3f, 1}),
                                 Flat(At(Eyes(), 1.1f, 0.05f, 0.55f), {1.0f, 0.3f, 0.2f, 1}),
                                 Flat(At(Figure(), -0.4f, -0.25f, 0.3f), {0.9f, 0.25f, 0.25f, 1}),
                                 Flat(At(CrownShape(), -0.4f, 0.16f, 0.14f), {1.0f, 0.8f, 0.2f, 1})};
    for (int i = 0; i < 4; ++i) {
        const float x = -1.55f + 0.28f * static_cast<float>(i);
        // The shift by one starts the followers at the second colour, leaving out the first, a red
        // close to the captain's own.
        layers.push_back(Flat(At(Figure(), x, -0.55f, 0.15f), kHeroColors[(i + 1) % 5]));
    }
    return Scene(std::move(name), std::move(layers));
}

// The studio's mark: a shield with a star-like crown, on a transparent ground.
Picture Logo() {
    // The picture is 512 by 256, so At needs 2 here instead of the scenes' default.
    constexpr float aspect = 2.0f;
    return Picture{"logo",
                   512,
                   256,
                   0,
                   {Flat(At(Disc(1.0f), 0.0f, 0.1f, 0.7f, aspect), {0.95f, 0.78f, 0.3f, 1}),
                    Flat(At(Keep(), 0.0f, 0.1f, 0.5f, aspect), {0.35f, 0.3f, 0.55f, 1}),
                    Flat(At(CrownShape(), 0.0f, 0.72f, 0.22f, aspect), {0.9f, 0.3f, 0.3f, 1})}};
}

// Ties a text to a picture by name; y runs downward from the top, unlike the scenes' upward y.
struct Caption {
    std::string sprite;
    std::string text;
    engine::CjkFace face;
    float y;  // the caption's centre, from the picture's top, as a share of its height
    int size;
};

// Draws the caption over its sprite in the atlas, when the CJK font can be found (the pictures
// stay without words otherwise).
void DrawCaption(PartAtlas& atlas, const Caption& caption) {
    const auto region = std::find_if(atlas.regions.begin(), atlas.regions.end(),
                                     [&](const PartRegion& r) { return r.name == caption.sprite; });
    // An unknown sprite name is skipped silently, so a renamed picture loses its caption without
    // an error.
    if (region == atlas.regions.end()) {
        return;
    }
    engine::TextStyle style;
    style.font = engine::CjkFontName(caption.face);
    style.size = caption.size;
    style.color = engine::Color(1.0f, 0.95f, 0.75f);
    style.gradient =
        engine::TextGradient{engine::Color(1.0f, 0.97f, 0.85f), engine::Color(1.0f, 0.72f, 0.25f)};
    style.outline = 4;
    style.outlineColor = engine::Color(0.25f, 0.12f, 0.08f);
    style.markup = false;
    const engine::RenderedText text = engine::TextRenderer::Render(caption.text, style);
    if (text.image.Empty()) {
        return;
    }
    // Centres the text on the region. For a 640-pixel picture and a text 300 wide, left is 170
    // past its edge; a wider text starts before the region and is clipped below.
    const int left = region->x + (region->w - text.image.Width()) / 2;
    const int top =
        region->y + static_cast<int>(caption.y * static_cast<float>(region->h)) - text.image.Height() / 2;
    for (int y = 0; y < text.image.Height(); ++y) {
        for (int x = 0; x < text.image.Width(); ++x) {
            const int ax = left + x, ay = top + y;
            // Neighbouring pictures are only two pixels away in the atlas, so text that runs over
            // must be cut at the region, not just at the atlas.
            if (ax < region->x || ay < region->y || ax >= region->x + region->w ||
                ay >= region->y + region->h) {
                continue;
            }
            const std::uint8_t* src = text.image.Pixel(x, y);
            std::uint8_t* dst = &atlas.rgba[(static_cast<size_t>(ay) * atlas.width + ax) * 4];
            const float a = static_cast<float>(src[3]) / 255.0f;
            for (int c = 0; c < 3; ++c) {
                dst[c] = static_cast<std::uint8_t>(static_cast<float>(src[c]) * a +
                                                   static_cast<float>(dst[c]) * (1 - a));
            }
            // Taking the larger alpha keeps opaque scenes opaque and lets letters show on the
            // logo's transparent ground.
            dst[3] = static_cast<std::uint8_t>(std::max(static_cast<float>(dst[3]), a * 255.0f));
        }
    }
}

// Takes the atlas by value and hands it back, so a packed atlas can be passed straight through.
// The font is looked for once; without it the pictures return unchanged.
PartAtlas WithCaptions(PartAtlas atlas, const std::vector<Caption>& captions) {
    if (engine::FontLibrary::FindCjkFontFile()) {
        for (const Caption& caption : captions) {
            DrawCaption(atlas, caption);
        }
    }
    return atlas;
}

}  // namespace

PartAtlas DrawLogoAtlas() {
    // The width equals the picture's, so the atlas is exactly 512 by 256. The caption's centre
    // falls on row 225, below the disc.
    return WithCaptions(PackPictures({Logo()}, 512),
                        {{"logo", "herotown studio", engine::CjkFace::Korean, 0.88f, 30}});
}

PartAtlas DrawTitleAtlas() {
    return WithCaptions(
        PackPictures({Village("title_kor"), Stores("title_en"), Village("title_jp"), Stores("title_tw")},
                     kSceneW * 2 + 2),
        {{"title_kor", "히어로 타운", engine::CjkFace::Korean, 0.3f, 64},
         {"title_en", "Hero Town", engine::CjkFace::Korean, 0.3f, 64},
         {"title_jp", "ヒーロータウン", engine::CjkFace::Japanese, 0.3f, 56},
         {"title_tw", "英雄小鎮", engine::CjkFace::TraditionalChinese, 0.3f, 64}});
}

// The same two-by-two layout as the titles, but without captions, so the result does not depend on
// a font being found.
PartAtlas DrawStoryAtlas() {
    return PackPictures({Village("story_0"), Dungeon("story_1"), Stores("story_2"), Captain("story_3")},
                        kSceneW * 2 + 2);
}

}  // namespace artgen
