#pragma once
// Inline colour markup of labels: "[RRGGBB]" (six hexadecimal digits) starts a colour, "[-]" goes
// back to the colour before it; anything else in brackets is plain text.

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/color.h"

namespace engine {

struct TextSpan {
    std::string text;
    Color color;
    bool operator==(const TextSpan&) const = default;
};

// Splits marked-up text into runs of one colour each; base is the colour outside any markup.
// Empty runs are left out. The alpha of a markup colour is the base colour's.
std::vector<TextSpan> ParseMarkup(std::string_view text, Color base);

// The text without its markup.
std::string StripMarkup(std::string_view text);

}  // namespace engine
