#pragma once
// Breaking coloured text into lines no wider than a limit. Latin and Korean text breaks at
// spaces; Chinese and Japanese text may break between any two characters, except that closing
// punctuation, small kana and the like never start a line and opening brackets never end one
// (the East Asian line-start and line-end rules). A word longer than a whole line is cut where
// it must.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/text_markup.h"

namespace engine {

struct TextLine {
    std::vector<TextSpan> spans;
    int width = 0;
    // The line's text without colours.
    std::string Text() const;
};

// Width in pixels of a piece of text (one colour run or part of it).
using TextMeasure = std::function<int(std::string_view)>;

// maxWidth 0 or less: lines break only at '\n'. maxLines above 0 keeps only that many lines.
// A word wider than maxWidth is cut by characters, or with keepWords kept whole on its own line.
std::vector<TextLine> BreakLines(const std::vector<TextSpan>& spans, int maxWidth, const TextMeasure& measure,
                                 int maxLines = 0, bool keepWords = false);

// The code points of UTF-8 text (invalid bytes read as U+FFFD), and back.
std::u32string DecodeUtf8(std::string_view text);
void AppendUtf8(std::string& out, char32_t codePoint);

// Characters that may not begin or end a line.
bool IsNoLineStart(char32_t c);
bool IsNoLineEnd(char32_t c);
// Han, kana, fullwidth forms and CJK punctuation: text that breaks between characters.
bool IsBreakAnywhere(char32_t c);

}  // namespace engine
