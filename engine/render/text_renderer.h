#pragma once
// Turns a label's text into a picture: markup colours, wrapping, alignment, an outline in an
// effect colour and a top-to-bottom gradient are baked into the pixels. The label's tint and
// alpha are left to the draw (vertex colours), so fades never redraw text.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/color.h"
#include "engine/render/image.h"
#include "engine/render/text_layout.h"

namespace engine {

enum class TextAlign { Left, Center, Right };

struct TextGradient {
    Color top = Color::White();
    Color bottom = Color::White();
    bool operator==(const TextGradient&) const = default;
};

struct TextStyle {
    std::string font = "Default";
    int size = 24;
    Color color = Color::White();
    std::optional<TextGradient> gradient;
    int outline = 0;  // outline width in pixels, 0 for none
    Color outlineColor = Color::Black();
    int maxWidth = 0;  // wrap to this width; 0 never wraps
    int maxLines = 0;  // 0 for any number
    // A word longer than maxWidth keeps a line of its own whole, wider than maxWidth, instead of
    // being cut by characters (a label that shrinks its text to fit).
    bool keepWords = false;
    int spacingY = 0;  // extra pixels between lines
    TextAlign align = TextAlign::Left;
    bool markup = true;
    bool operator==(const TextStyle&) const = default;
};

struct RenderedText {
    Image image;
    std::vector<TextLine> lines;
    int lineHeight = 0;
};

class TextRenderer {
public:
    // The lines the text breaks into, with their widths, without drawing anything.
    static std::vector<TextLine> Layout(std::string_view text, const TextStyle& style);
    // Width and height the drawn text takes.
    static std::pair<int, int> Measure(std::string_view text, const TextStyle& style);
    static RenderedText Render(std::string_view text, const TextStyle& style);
    // Render into out, drawing in the memory its picture and lines already hold: text drawn
    // again and again (a number counting) allocates nothing once at its longest.
    static void RenderInto(std::string_view text, const TextStyle& style, RenderedText& out);
    // Every run drawn into its own picture and the pictures laid together: the way any text is
    // drawn. Render gives the same pixels, quicker where it can (a single run of one colour).
    static RenderedText RenderLayered(std::string_view text, const TextStyle& style);
    static int LineHeight(const TextStyle& style);
};

}  // namespace engine
