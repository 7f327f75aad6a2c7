// Text of one colour run (damage numbers, scores, timers) is drawn straight into one picture;
// it must give exactly the pixels of the general way, every run in a layer of its own. A label's
// texture holds only the drawn part of its picture and, drawn in its place, shows the whole.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/sdl_renderer.h"
#include "engine/render/text_renderer.h"
#include "engine/render/text_texture.h"
#include "engine/render/texture_slot.h"

namespace {

using engine::Color;
using engine::RenderedText;
using engine::TextRenderer;
using engine::TextStyle;

struct Case {
    const char* text;
    int size;
    int outline;
    bool gradient;
    Color color;
    Color outlineColor;
    int maxWidth = 0;
    bool keepWords = false;
    bool markup = true;
};

TextStyle StyleOf(const Case& c) {
    TextStyle style;
    style.size = c.size;
    style.outline = c.outline;
    style.color = c.color;
    style.outlineColor = c.outlineColor;
    if (c.gradient) {
        // Channels past 1 and below 0 are clamped.
        style.gradient = engine::TextGradient{Color(0, 0, 1), Color(1.3f, 0.6196f, -0.2f)};
    }
    style.maxWidth = c.maxWidth;
    style.keepWords = c.keepWords;
    style.markup = c.markup;
    return style;
}

void ExpectSameText(const RenderedText& got, const RenderedText& want, const std::string& what) {
    EXPECT_EQ(got.image, want.image) << what;
    EXPECT_EQ(got.lineHeight, want.lineHeight) << what;
    ASSERT_EQ(got.lines.size(), want.lines.size()) << what;
    for (size_t i = 0; i < got.lines.size(); ++i) {
        EXPECT_EQ(got.lines[i].Text(), want.lines[i].Text()) << what;
        EXPECT_EQ(got.lines[i].width, want.lines[i].width) << what;
        ASSERT_EQ(got.lines[i].spans.size(), want.lines[i].spans.size()) << what;
        for (size_t k = 0; k < got.lines[i].spans.size(); ++k) {
            EXPECT_EQ(got.lines[i].spans[k].color, want.lines[i].spans[k].color) << what;
        }
    }
}

const std::vector<Case>& Cases() {
    const Color white = Color::White();
    const Color black = Color::Black();
    static const std::vector<Case> cases = {
        // The damage numbers' looks: outlined, graded, both sizes of each battle.
        {"1,234,567", 36, 2, true, white, white},
        {"1,234,567", 66, 2, true, white, black},
        {"99,999", 26, 2, true, Color(1, 0.5f, 0.25f), white},
        {"-500", 32, 1, false, Color(0.2f, 0.9f, 0.4f), Color(0.5f, 0, 0.5f, 0.5f)},
        // Timers, scores, marks; no outline, no gradient; a half transparent colour.
        {"00:59.98", 24, 0, false, white, black},
        {"x10", 18, 0, true, Color(1, 1, 1, 0.5f), black},
        {"W", 40, 3, false, Color::Red(), Color::Blue()},
        {"Aj,gy_|", 30, 2, true, white, black},
        // Brackets are plain text when markup is off.
        {"[FF0000]9", 28, 2, true, white, black, 0, false, false},
        // Wider than the wrap width: kept whole by a shrinking label; cut by characters else.
        {"123,456,789", 36, 2, true, white, black, 60, true},
        {"123,456,789", 36, 2, true, white, black, 60, false},
        // Not one run: spaces, markup, lines, other scripts (the general way on both sides).
        {"Gold 123", 20, 2, true, white, black, 0},
        {"[FF3636]-500[-]", 20, 2, false, white, black},
        {"12\n34", 20, 1, true, white, black},
        {"3\xE2\x96\xB2", 24, 2, false, white, black},
    };
    return cases;
}

TEST(TextOneRun, GivesThePixelsOfEveryRunInItsOwnLayer) {
    for (const Case& c : Cases()) {
        const TextStyle style = StyleOf(c);
        const std::string what = std::string(c.text) + " at " + std::to_string(c.size) + " outline " +
                                 std::to_string(c.outline) + " wrap " + std::to_string(c.maxWidth);
        const RenderedText layered = TextRenderer::RenderLayered(c.text, style);
        ASSERT_FALSE(layered.image.Empty()) << what;
        ExpectSameText(TextRenderer::Render(c.text, style), layered, what);
    }
}

TEST(TextOneRun, DrawingAgainIntoTheLastPictureLeavesNothingOfIt) {
    // Longer, shorter, outlined or not, several lines then one: each drawing equals a fresh one.
    RenderedText reused;
    for (int pass = 0; pass < 2; ++pass) {
        for (const Case& c : Cases()) {
            const TextStyle style = StyleOf(c);
            TextRenderer::RenderInto(c.text, style, reused);
            ExpectSameText(reused, TextRenderer::RenderLayered(c.text, style), c.text);
        }
    }
}

TEST(TextOneRun, ALabelsTextureHoldsItsDrawnPartAndShowsTheWholePictureAgainEachNewText) {
    auto renderer = engine::SdlRenderer::CreateOffscreen(320, 120);
    ASSERT_NE(renderer, nullptr);
    const Color back = Color::FromBytes(20, 30, 60);
    TextStyle style = StyleOf(Cases().front());
    engine::TextTexture number;
    // The same size each time ("1,111" and "8,888" are as wide), then other sizes, then text
    // that is not one run.
    for (const char* text : {"1,111", "8,888", "5,555", "12,345,678", "7", "Gold 12", "[FF0000]1[-]"}) {
        number.Set(text, style);
        const RenderedText whole = TextRenderer::RenderLayered(text, style);
        ASSERT_EQ(number.Width(), whole.image.Width()) << text;
        ASSERT_EQ(number.Height(), whole.image.Height()) << text;
        const engine::RectI inked = number.Inked();
        EXPECT_LT(inked.h, whole.image.Height()) << text << ": the clear rows are left out";

        renderer->Clear(back);
        const engine::TextureId id = number.Texture(*renderer);
        EXPECT_EQ(renderer->TextureSize(id), std::make_pair(inked.w, inked.h)) << text;
        // The part in the UI's terms (y up), turned to the screen's (y down) over the same place.
        const float h = float(number.Height());
        const engine::RectF part = number.InkedPart({4, 4, float(number.Width()), h});
        renderer->DrawTexture(id, {part.x, 8 + h - part.YMax(), part.w, part.h});
        const engine::Image shown = renderer->ReadPixels();

        renderer->Clear(back);
        engine::TextureSlot slot(whole.image);
        renderer->DrawTexture(slot.Get(*renderer),
                              {4, 4, float(whole.image.Width()), float(whole.image.Height())});
        EXPECT_EQ(shown, renderer->ReadPixels()) << text;
    }
    EXPECT_EQ(number.RenderCount(), 7);
}

}  // namespace
