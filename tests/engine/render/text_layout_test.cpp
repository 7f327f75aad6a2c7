/*
 * Checks how text is split into coloured spans, broken into lines and decoded from UTF-8. Most
 * wrapping tests go through Wrap, which feeds one white span to BreakLines and keeps only the text
 * of each line; those that need colours, widths or whole words call BreakLines themselves. A fixed
 * width per character stands in for a font, so every break can be worked out by hand.
 */
#include "engine/render/text_layout.h"

#include <gtest/gtest.h>

#include "engine/render/text_markup.h"

namespace {

using engine::BreakLines;
using engine::Color;
using engine::TextSpan;

// Every character is 10 pixels wide, so widths count characters.
int FixedWidth(std::string_view text) {
    // Counts decoded characters and not bytes: "今日" is six bytes but measures 20.
    return static_cast<int>(engine::DecodeUtf8(text).size()) * 10;
}

std::vector<std::string> Wrap(std::string_view text, int maxWidth) {
    std::vector<std::string> out;
    for (const auto& line : BreakLines({TextSpan{std::string(text), Color::White()}}, maxWidth, FixedWidth)) {
        out.push_back(line.Text());
    }
    return out;
}

TEST(TextLayout, WrapsLatinAndKoreanAtSpacesAndCjkBetweenCharacters) {
    struct Case {
        const char* text;
        // A width of 0 turns wrapping off.
        int width;
        std::vector<std::string> lines;
    } cases[] = {
        {"one two three", 80, {"one two", "three"}},   {"one two three", 0, {"one two three"}},
        {"첫째 둘째 셋째", 60, {"첫째 둘째", "셋째"}}, {"あいうえおかき", 30, {"あいう", "えおか", "き"}},
        {"今日は晴れ", 40, {"今日は晴", "れ"}},        {"a\nb c", 100, {"a", "b c"}},
        {"abcdefghij", 40, {"abcd", "efgh", "ij"}},
    };
    for (const Case& c : cases) {
        // At 80, "one two" takes 70 and adding " three" would make 130, so the line breaks at the
        // space. "abcdefghij" has no space and is cut every four characters at 40.
        EXPECT_EQ(Wrap(c.text, c.width), c.lines) << c.text;
    }
}

TEST(TextLayout, AWordKeptWholeTakesALineOfItsOwnWiderThanTheWidth) {
    const std::vector<TextSpan> spans{TextSpan{"the Laboratory door", Color::White()}};
    std::vector<std::string> lines;
    // The last argument keeps words whole: "Laboratory" measures 100 against a limit of 60 and
    // still is not cut.
    for (const auto& line : BreakLines(spans, 60, FixedWidth, 0, true)) {
        lines.push_back(line.Text());
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"the", "Laboratory", "door"}));
}

TEST(TextLayout, ClosingPunctuationNeverStartsALineAndOpeningNeverEndsOne) {
    // Three characters fit a line; the full stop and the closing bracket pull the character
    // before them down, the opening bracket goes down with the word it opens.
    EXPECT_EQ(Wrap("あいう。えお", 30), (std::vector<std::string>{"あい", "う。え", "お"}));
    // "あいう「" would fit exactly in 40, but the bracket may not end a line, so it moves down.
    EXPECT_EQ(Wrap("あいう「え」", 40), (std::vector<std::string>{"あいう", "「え」"}));
    // "你好" fills 20, yet the comma may not start the next line, so "好" goes down with it.
    EXPECT_EQ(Wrap("你好，世界！", 20), (std::vector<std::string>{"你", "好，", "世", "界！"}));
    for (const auto& line : Wrap("テストです。ちょっと待ってください。「はい」ー", 30)) {
        auto first = engine::DecodeUtf8(line).front();
        EXPECT_FALSE(engine::IsNoLineStart(first)) << line;
        EXPECT_FALSE(engine::IsNoLineEnd(engine::DecodeUtf8(line).back())) << line;
    }
}

TEST(TextLayout, KeepsColoursAcrossLinesAndMeasuresWithoutTrailingSpaces) {
    auto spans = engine::ParseMarkup("buy [FF0000]now or[-] never", Color::White());
    // "buy now or" would be 100 wide, so the red run is split after "now". "or never" is exactly
    // 80 and still fits.
    auto lines = BreakLines(spans, 80, FixedWidth);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].Text(), "buy now");
    EXPECT_EQ(lines[0].width, 70);
    ASSERT_EQ(lines[0].spans.size(), 2u);
    EXPECT_EQ(lines[0].spans[1].color, Color::Red());
    EXPECT_EQ(lines[1].Text(), "or never");
    EXPECT_EQ(lines[1].spans[0].color, Color::Red());
    EXPECT_EQ(lines[1].spans[1].color, Color::White());
}

TEST(TextMarkup, ParsesColourTagsAndLeavesOtherBracketsAlone) {
    Color base = Color::White();
    auto dark = *Color::FromHex("2A2424");
    EXPECT_EQ(engine::ParseMarkup("[2A2424]Gold[-] 100", base),
              (std::vector<TextSpan>{{"Gold", dark}, {" 100", base}}));
    // Colours nest: each [-] returns to the colour before the latest tag, so "c" is red again and
    // "d" has the base colour.
    EXPECT_EQ(engine::ParseMarkup("[FF0000]a[00FF00]b[-]c[-]d", base),
              (std::vector<TextSpan>{
                  {"a", Color::Red()}, {"b", Color::Green()}, {"c", Color::Red()}, {"d", base}}));
    // A [-] with no open colour is dropped, while [b] and [12345G] are not six hex digits and stay
    // as text, all in one span.
    EXPECT_EQ(engine::ParseMarkup("[b]x[-][-] [12345G]", base),
              (std::vector<TextSpan>{{"[b]x [12345G]", base}}));
    EXPECT_EQ(engine::StripMarkup("★ [E5A200]Lv. 3[-]"), "★ Lv. 3");
    EXPECT_FALSE(Color::FromHex("12345").has_value());
}

TEST(TextLayout, InvalidUtf8ReadsAsReplacementCharacters) {
    // The literal is split because a "b" directly after \xff would be read as part of the hex
    // escape.
    EXPECT_EQ(engine::DecodeUtf8("a\xff"
                                 "b"),
              std::u32string(U"a\uFFFDb"));
    // A three-byte character cut short after two bytes gives one replacement character for each
    // byte.
    EXPECT_EQ(engine::DecodeUtf8("\xe3\x81"), std::u32string(U"\uFFFD\uFFFD"));
    std::string round;
    for (char32_t c : std::u32string(U"한글あ漢😀")) {
        engine::AppendUtf8(round, c);
    }
    EXPECT_EQ(round, "한글あ漢😀");
}

}  // namespace
