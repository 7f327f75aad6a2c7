/*
 * Turns marked-up label text into coloured runs in one pass over its bytes. A stack of colours,
 * with the base at the bottom, gives each run its colour, and a last pass joins equal neighbours.
 * Stripping markup reuses the same parse, so both agree on what a tag is.
 */
#include "engine/render/text_markup.h"

namespace engine {

namespace {

enum class Tag { None, Push, Pop };

// Reads a tag at text[i] ('[' there); sets length and colour when it is one.
Tag ReadTag(std::string_view text, size_t i, size_t& length, Color& color) {
    if (text.compare(i, 3, "[-]") == 0) {
        length = 3;
        return Tag::Pop;
    }
    // Eight bytes: the bracket, six digits and the closing bracket, as in "[FF0000]". When the
    // digits do not parse, Tag::None leaves the bracket as plain text.
    if (i + 8 <= text.size() && text[i + 7] == ']') {
        if (auto c = Color::FromHex(text.substr(i + 1, 6))) {
            color = *c;
            length = 8;
            return Tag::Push;
        }
    }
    return Tag::None;
}

}  // namespace

std::vector<TextSpan> ParseMarkup(std::string_view text, Color base) {
    std::vector<TextSpan> spans;
    std::vector<Color> stack{base};
    std::string current;
    auto flush = [&] {
        if (!current.empty()) {
            spans.push_back({std::move(current), stack.back()});
            current.clear();
        }
    };
    for (size_t i = 0; i < text.size();) {
        if (text[i] == '[') {
            size_t length = 0;
            Color color;
            Tag tag = ReadTag(text, i, length, color);
            if (tag == Tag::Push) {
                // Flush before the stack changes, since a run takes the colour on top:
                // "[FF0000]Hi[-]!" gives a red "Hi", then "!" in base.
                flush();
                stack.push_back(color.WithAlpha(base.a));
                i += length;
                continue;
            }
            if (tag == Tag::Pop) {
                flush();
                // A surplus "[-]" is swallowed, but the base colour stays, so stack.back() is
                // valid.
                if (stack.size() > 1) {
                    stack.pop_back();
                }
                i += length;
                continue;
            }
        }
        current.push_back(text[i]);
        ++i;
    }
    flush();
    // Neighbouring runs of the same colour (after a push and pop of it) read as one.
    std::vector<TextSpan> merged;
    for (TextSpan& span : spans) {
        if (!merged.empty() && merged.back().color == span.color) {
            merged.back().text += span.text;
        } else {
            merged.push_back(std::move(span));
        }
    }
    return merged;
}

std::string StripMarkup(std::string_view text) {
    std::string out;
    for (const TextSpan& span : ParseMarkup(text, Color::White())) {
        out += span.text;
    }
    return out;
}

}  // namespace engine
