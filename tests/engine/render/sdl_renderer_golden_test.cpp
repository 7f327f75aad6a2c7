/*
 * Draws small scenes into off-screen renderers and checks what can be read back, then checks text
 * pictures without a renderer. The first test compares a whole frame with a stored picture, so its
 * coordinates, colours and draw order are all part of what is expected. The two renderer tests
 * after it probe single pixels instead, at points chosen well inside each shape. Pictures reach
 * the renderer through a TextureSlot, whose Get takes the renderer and gives the id to draw with.
 * The text tests compare rendered images with one another, so they need no stored picture.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/atlas.h"
#include "engine/render/font_library.h"
#include "engine/render/sdl_renderer.h"
#include "engine/render/text_renderer.h"
#include "engine/render/texture_slot.h"
#include "tests/support/golden_image.h"

namespace {

using engine::Color;
using engine::RectF;

TEST(SdlRenderer, OffscreenSoftwareFrameMatchesItsGoldenImage) {
    auto renderer = engine::SdlRenderer::CreateOffscreen(240, 150);
    ASSERT_NE(renderer, nullptr);
    ASSERT_TRUE(renderer->IsSoftware());
    renderer->Clear(Color::FromBytes(20, 30, 60));

    renderer->FillRect({8, 8, 40, 24}, Color::Red());
    const engine::PointF corners[4] = {{56, 8}, {110, 8}, {110, 32}, {56, 32}};
    const Color colors[4] = {Color::Red(), Color::Green(), Color::Blue(), Color::White()};
    // Each corner has its own colour, listed clockwise from the top left in the same order as the
    // positions, so swapping entries in one array alone changes the picture.
    renderer->DrawQuad(0, corners, colors);

    // A checker texture drawn half transparent and tinted yellow.
    engine::Image checker(4, 4, Color::White());
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            // Cells whose coordinates add up to an even number turn black: (0, 0) and (1, 1) do,
            // (1, 0) stays white, eight of each.
            if ((x + y) % 2 == 0) {
                checker.Fill({x, y, 1, 1}, Color::Black());
            }
        }
    }
    engine::TextureSlot checkerSlot(checker);
    renderer->DrawTexture(checkerSlot.Get(*renderer), {118, 8, 24, 24}, {0, 0, 1, 1}, Color(1, 1, 0, 0.5f));

    // A wide bar clipped to a box.
    renderer->SetClip(engine::RectI{150, 8, 30, 24});
    // The bar asks for x 140 to 240 but the clip keeps 150 to 180. Its rows, 14 to 26, lie inside
    // the clip's 8 to 32, so only the two ends are cut.
    renderer->FillRect({140, 14, 100, 12}, Color::Green());
    // The clip stays in force until it is lifted; left on, it would cut away the sprite at x 190
    // and the text below.
    renderer->SetClip(std::nullopt);

    // The stand-in drawn for a missing sprite.
    auto sprite = engine::Atlases::Get("GoldenTest").Resolve("MissingIcon");
    renderer->DrawTexture(sprite.texture->Get(*renderer), {190, 8, 40, 24}, {0, 0, 1, 1},
                          sprite.standInColor);

    // One line per language and face, one with markup and an outline.
    struct Line {
        const char* text;
        engine::CjkFace face;
    } lines[] = {
        {"Hello 1,234", engine::CjkFace::Korean},
        {"안녕하세요 용사", engine::CjkFace::Korean},
        {"こんにちは、勇者。", engine::CjkFace::Japanese},
        {"你好，勇者。骨", engine::CjkFace::SimplifiedChinese},
        {"你好，勇者。骨", engine::CjkFace::TraditionalChinese},
    };
    // Rows start at 38, under the shapes that end at 32, and step by 20: 38, 58, 78, 98 and 118.
    float y = 38;
    engine::TextStyle style;
    style.size = 14;
    for (const Line& line : lines) {
        // The last two lines hold the same string, so only the face chosen here can make them
        // differ.
        style.font = engine::CjkFontName(line.face);
        auto text = engine::TextRenderer::Render(line.text, style);
        // The image is moved into the slot, so the size is read from the slot below and no longer
        // from text.
        engine::TextureSlot slot(std::move(text.image));
        renderer->DrawTexture(slot.Get(*renderer), RectF{8, y, float(slot.Width()), float(slot.Height())});
        y += 20;
    }
    // The size of 14 carries over from the loop; the font is replaced so that the last line's face
    // does not.
    style.font = "Default";
    style.outline = 1;
    style.gradient = engine::TextGradient{Color::White(), Color(1, 0.6f, 0)};
    auto marked = engine::TextRenderer::Render("[FF3636]-500[-] Gold", style);
    engine::TextureSlot markedSlot(std::move(marked.image));
    renderer->DrawTexture(markedSlot.Get(*renderer),
                          RectF{140, 60, float(markedSlot.Width()), float(markedSlot.Height())});

    renderer->Present();
    EXPECT_TRUE(golden::Matches(renderer->ReadPixels(), "render_basic"));
}

// Paints a target half red and half blue, reads it directly, then draws it on the screen and reads
// that, so an error in drawing into the target can be told from one in showing it.
TEST(SdlRenderer, RenderTargetsDrawOffscreenAndReadBack) {
    auto renderer = engine::SdlRenderer::CreateOffscreen(32, 32);
    ASSERT_NE(renderer, nullptr);
    engine::TextureId target = renderer->CreateRenderTarget(8, 8);
    // Id 0 selects the screen in SetTarget, so going on with a 0 here would paint the screen in
    // place of a target.
    ASSERT_NE(target, 0u);
    renderer->SetTarget(target);
    renderer->Clear(Color::Blue());
    renderer->FillRect({0, 0, 4, 8}, Color::Red());
    engine::Image inside = renderer->ReadPixels();
    // A width of 8 and not 32 shows that ReadPixels follows the current target.
    ASSERT_EQ(inside.Width(), 8);
    EXPECT_EQ(inside.ColorAt(1, 1), Color::Red());
    EXPECT_EQ(inside.ColorAt(6, 1), Color::Blue());

    renderer->SetTarget(0);
    renderer->Clear(Color::Black());
    // The 8 x 8 target is drawn at twice its size, so the colour border at x 4 lands at x 8: x 2
    // is red, x 14 blue, and (20, 20) lies outside.
    renderer->DrawTexture(target, {0, 0, 16, 16});
    engine::Image screen = renderer->ReadPixels();
    EXPECT_EQ(screen.ColorAt(2, 2), Color::Red());
    EXPECT_EQ(screen.ColorAt(14, 2), Color::Blue());
    EXPECT_EQ(screen.ColorAt(20, 20), Color::Black());
}

TEST(SdlRenderer, LargeSeeThroughFillsAndMirroredQuadsLandWhereAskedInTheirColours) {
    auto renderer = engine::SdlRenderer::CreateOffscreen(300, 200);
    ASSERT_NE(renderer, nullptr);
    renderer->Clear(Color::White());
    renderer->FillRect({0, 0, 250, 200}, Color(0, 0, 0, 0.5f));  // large: goes through a kept texture
    renderer->FillRect({260, 0, 20, 20}, Color(0, 0, 0, 0.5f));  // small: a blended fill
    // A two-pixel texture, left red and right blue, drawn mirrored.
    engine::Image pair(2, 1);
    pair.Fill({0, 0, 1, 1}, Color::Red());
    pair.Fill({1, 0, 1, 1}, Color::Blue());
    engine::TextureSlot slot(pair);
    // The source starts at u 1 and has width -1, so u falls from 1 to 0 across the quad. Over x 10
    // to 50 the blue texel fills the first 20 pixels and the red one the rest.
    renderer->DrawTexture(slot.Get(*renderer), {10, 150, 40, 20}, {1, 0, -1, 1});
    engine::Image out = renderer->ReadPixels();
    Color big = out.ColorAt(100, 100);
    Color small = out.ColorAt(270, 10);
    // Half transparent black over white gives 0.5. The tolerance allows for rounding to 8-bit
    // channels, and the small fill must agree with the large one.
    EXPECT_NEAR(big.r, 0.5f, 0.01f);
    EXPECT_NEAR(small.r, big.r, 0.01f);
    // x 255 is in the gap between the fills, which end at 250 and start at 260, so a fill that
    // spreads too far shows up here.
    EXPECT_EQ(out.ColorAt(255, 100), Color::White());
    EXPECT_EQ(out.ColorAt(15, 160), Color::Blue());
    EXPECT_EQ(out.ColorAt(45, 160), Color::Red());
}

TEST(TextRenderer, SizesSharingAFontEachDrawAtTheirOwnSize) {
    engine::TextStyle small;
    small.size = 18;
    engine::TextStyle large = small;
    large.size = 40;
    large.outline = 2;
    const engine::RenderedText first = engine::TextRenderer::Render("Gold 123", small);
    const engine::RenderedText big = engine::TextRenderer::Render("Gold 123", large);
    // Rendering the small size again after the large one catches any size or outline left behind
    // in the shared font.
    const engine::RenderedText again = engine::TextRenderer::Render("Gold 123", small);
    EXPECT_EQ(again.image, first.image);
    EXPECT_EQ(again.lineHeight, first.lineHeight);
    // 40 is a little over twice 18, and the outline adds to the height as well, so more than
    // double is expected.
    EXPECT_GT(big.image.Height(), first.image.Height() * 2);
    EXPECT_GT(big.lineHeight, first.lineHeight * 2);
    EXPECT_EQ(engine::TextRenderer::LineHeight(large), big.lineHeight);
}

TEST(TextRenderer, MoreSizesOfAFontThanItKeepsOpenEachDrawAtTheirOwnSizeInAnyOrder) {
    engine::TextStyle style;
    const int sizes[] = {18, 40, 26};
    std::vector<engine::Image> alone;
    for (const int size : sizes) {
        style.size = size;
        alone.push_back(engine::TextRenderer::Render("1,234", style).image);
    }
    for (const int round : {0, 1}) {
        // Neighbouring entries always differ, also from the end of one round to the start of the
        // next, so each render has to change size.
        for (const size_t i : {2u, 0u, 1u, 0u, 2u, 1u}) {
            style.size = sizes[i];
            EXPECT_EQ(engine::TextRenderer::Render("1,234", style).image, alone[i])
                << sizes[i] << " " << round;
        }
    }
}

TEST(TextRenderer, OutlineGradientAndMarkupAreBakedIntoThePixels) {
    engine::TextStyle style;
    style.size = 20;
    // Measured before the outline is set, so this is the bare text size. An outline of 2 then adds
    // 2 on each side, 4 in each direction.
    auto [plainW, plainH] = engine::TextRenderer::Measure("Gold", style);
    style.outline = 2;
    auto outlined = engine::TextRenderer::Render("Gold", style);
    EXPECT_EQ(outlined.image.Width(), plainW + 4);
    EXPECT_EQ(outlined.image.Height(), plainH + 4);

    // Markup colours the glyphs: the reddest pixel of a red run is red, of a plain run white.
    auto reddest = [](const engine::Image& image) {
        // White scores 0 for red minus green, so starting at -1 lets a plain white pixel be picked
        // too. The alpha limit below skips the soft edges of glyphs.
        float best = -1;
        Color at;
        for (int y = 0; y < image.Height(); ++y) {
            for (int x = 0; x < image.Width(); ++x) {
                Color c = image.ColorAt(x, y);
                if (c.a > 0.9f && c.r - c.g > best) {
                    best = c.r - c.g;
                    at = c;
                }
            }
        }
        return at;
    };
    engine::TextStyle plain;
    plain.size = 20;
    Color red = reddest(engine::TextRenderer::Render("[FF0000]III[-]", plain).image);
    EXPECT_GT(red.r, 0.9f);
    EXPECT_LT(red.g, 0.1f);
    Color white = reddest(engine::TextRenderer::Render("III", plain).image);
    EXPECT_GT(white.g, 0.9f);

    // Wrapping counts the outline inside the width.
    style.maxWidth = 60;
    // The style still has its outline of 2, which takes 4 of the 60 pixels and leaves 56 for the
    // glyphs of a line.
    auto wrapped = engine::TextRenderer::Render("Gold Gold Gold", style);
    EXPECT_GT(wrapped.lines.size(), 1u);
    EXPECT_LE(wrapped.image.Width(), 60);
}

}  // namespace
