// Text of one colour run (damage numbers, scores, timers) is drawn straight into one picture;
// it must give exactly the pixels of the general way, every run in a layer of its own.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/sdl_renderer.h"
#include "engine/render/text_renderer.h"
#include "engine/render/text_texture.h"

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

TEST(TextOneRun, ALabelsTextureDrawnAgainShowsTheNewText) {
    auto renderer = engine::SdlRenderer::CreateOffscreen(200, 80);
    ASSERT_NE(renderer, nullptr);
    auto drawn = [&renderer](engine::TextTexture& text) {
        renderer->Clear(Color::FromBytes(20, 30, 60));
        const engine::TextureId id = text.Texture(*renderer);
        renderer->DrawTexture(id, engine::RectF{4, 4, float(text.Width()), float(text.Height())});
        return renderer->ReadPixels();
    };
    TextStyle style = StyleOf(Cases().front());
    engine::TextTexture number;
    // The same size each time ("1,111" and "8,888" are as wide), then another size.
    for (const char* text : {"1,111", "8,888", "5,555", "12,345,678", "7"}) {
        number.Set(text, style);
        const engine::Image shown = drawn(number);
        engine::TextTexture fresh;
        fresh.Set(text, style);
        EXPECT_EQ(shown, drawn(fresh)) << text;
    }
    EXPECT_EQ(number.RenderCount(), 5);
}

}  // namespace
