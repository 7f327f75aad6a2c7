/*
 * Draws styled text into an image by one of two routes that share font lookup and measuring.
 * RenderInto sends a single unbroken ASCII run to DrawOneRun, which writes straight into the
 * caller's image. Other text goes through RenderLayered, which lays it out, draws each run to its
 * own picture and blends these into a text layer and an outline layer. Both routes must give the
 * same pixels, so a change to padding, gradient, widths or blending in one needs its match in the
 * other.
 */
#include "engine/render/text_renderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cstring>

#include "engine/render/font_library.h"

namespace engine {

namespace {

// Falls back to "Default" at the same size and outline when the named font is not found. The
// result can still be null, so callers check it. The pointer comes from FontLibrary and is not
// closed here.
TTF_Font* FontFor(const TextStyle& style, int outline = 0) {
    TTF_Font* font = FontLibrary::Get(style.font, style.size, outline);
    if (font == nullptr && style.font != "Default") {
        font = FontLibrary::Get("Default", style.size, outline);
    }
    return font;
}

// The text with a terminating zero, as the font calls want it: on the stack when short.
class ZeroEnded {
public:
    explicit ZeroEnded(std::string_view text) {
        // Up to 63 bytes fit with their terminator; from 64 on the string holds the text. m_text
        // points into this object, so it is valid only as long as the object lives.
        if (text.size() < sizeof(m_short)) {
            std::memcpy(m_short, text.data(), text.size());
            m_short[text.size()] = '\0';
            m_text = m_short;
        } else {
            m_long.assign(text);
            m_text = m_long.c_str();
        }
    }
    const char* c_str() const { return m_text; }

private:
    char m_short[64];
    std::string m_long;
    const char* m_text = nullptr;
};

// Width the pen travels over the text, in pixels; 0 without a font or text. Layout breaks lines by
// it and RenderLayered places the next run by it, so trailing spaces have to count.
int MeasureWith(TTF_Font* font, std::string_view text) {
    if (font == nullptr || text.empty()) {
        return 0;
    }
    int w = 0;
    int h = 0;
    TTF_SizeUTF8(font, ZeroEnded(text).c_str(), &w, &h);
    // The size leaves out spaces at the end of the text; the pen still moves over them.
    size_t spaces = 0;
    for (size_t i = text.size(); i > 0 && text[i - 1] == ' '; --i) {
        ++spaces;
    }
    // With two trailing spaces of advance 6 after a word 20 wide, the result is at least 20 + 2 *
    // 6 = 32. Text of spaces alone keeps the size the library gave.
    if (spaces > 0 && spaces < text.size()) {
        int advance = 0;
        if (TTF_GlyphMetrics32(font, ' ', nullptr, nullptr, nullptr, nullptr, &advance) == 0) {
            int trimmedW = 0;
            TTF_SizeUTF8(font, ZeroEnded(text.substr(0, text.size() - spaces)).c_str(), &trimmedW, &h);
            // The larger of the two is taken, so spaces the library did count are not added twice.
            w = std::max(w, trimmedW + static_cast<int>(spaces) * advance);
        }
    }
    return w;
}

std::vector<TextSpan> Spans(std::string_view text, const TextStyle& style) {
    // Full alpha here, and ParseMarkup hands it on to markup colours, because the label's alpha is
    // applied at the draw.
    Color base = style.color.WithAlpha(1.0f);
    if (style.markup) {
        return ParseMarkup(text, base);
    }
    return {TextSpan{std::string(text), base}};
}

// One run of text drawn in its colour.
Image RenderRun(TTF_Font* font, const std::string& text, Color color) {
    if (text.empty() || font == nullptr) {
        return {};
    }
    SDL_Surface* glyphs =
        TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{color.R8(), color.G8(), color.B8(), 255});
    if (glyphs == nullptr) {
        return {};
    }
    // RGBA32 is red, green, blue, alpha in memory order on any platform, which lets whole rows be
    // copied below.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_RGBA32, 0);
    // Freed before the check, so a failed conversion does not leak the glyph surface.
    SDL_FreeSurface(glyphs);
    if (rgba == nullptr) {
        return {};
    }
    Image run(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    for (int row = 0; row < rgba->h; ++row) {
        // Copied row by row because a surface's pitch may be larger than its width times 4.
        std::memcpy(run.Pixel(0, row), static_cast<const uint8_t*>(rgba->pixels) + row * rgba->pitch,
                    static_cast<size_t>(rgba->w) * 4);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return run;
}

// The gradient's colour on a row of a line top..top+height, each channel in 0..1.
std::array<float, 3> GradientFactors(const TextGradient& gradient, int y, int top, int height) {
    // Reaches 0 on the first row and 1 on the last: for top 10 and height 5, row 12 gives 2 / 4 =
    // 0.5. A line one row high takes the top colour and avoids dividing by zero.
    float t = height > 1 ? static_cast<float>(y - top) / static_cast<float>(height - 1) : 0.0f;
    Color k = Color::Lerp(gradient.top, gradient.bottom, t);
    return {std::clamp(k.r, 0.0f, 1.0f), std::clamp(k.g, 0.0f, 1.0f), std::clamp(k.b, 0.0f, 1.0f)};
}

// Multiplies the colour and leaves alpha alone, so edges keep their coverage. Fractions are cut
// off: 255 * 0.5 gives 127.
void Tint(uint8_t* p, const std::array<float, 3>& k) {
    p[0] = static_cast<uint8_t>(p[0] * k[0]);
    p[1] = static_cast<uint8_t>(p[1] * k[1]);
    p[2] = static_cast<uint8_t>(p[2] * k[2]);
}

// Tints the rows of one line, clipped to the layer. The gradient is still measured from the
// unclipped top, so clipping does not shift its colours.
void ApplyGradient(Image& layer, const TextGradient& gradient, int top, int height) {
    for (int y = std::max(0, top); y < std::min(layer.Height(), top + height); ++y) {
        const std::array<float, 3> k = GradientFactors(gradient, y, top, height);
        for (int x = 0; x < layer.Width(); ++x) {
            Tint(layer.Pixel(x, y), k);
        }
    }
}

// Text that lays out as one line of one colour run: printable ASCII without spaces (no place to
// break) and, with markup on, no tag.
bool IsOneRun(std::string_view text, const TextStyle& style) {
    if (text.empty()) {
        return false;
    }
    // Bytes of multi-byte UTF-8 characters fail this test whether char is signed or not. "1250"
    // passes, "1 250" does not, and any '[' is refused with markup on, even one that starts no
    // tag.
    return std::all_of(text.begin(), text.end(),
                       [&style](char c) { return c > ' ' && c <= '~' && !(style.markup && c == '['); });
}

// A run as the font draws it: 0xAARRGGBB pixels, the run's colour with the glyphs' coverage.
class ArgbRun {
public:
    // Nothing drawn without a font.
    ArgbRun(TTF_Font* font, const std::string& text, Color color) {
        if (font == nullptr || text.empty()) {
            return;
        }
        SDL_Surface* drawn =
            TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{color.R8(), color.G8(), color.B8(), 255});
        // Converted only when the format differs, which saves a second surface in the usual case.
        if (drawn != nullptr && drawn->format->format != SDL_PIXELFORMAT_ARGB8888) {
            SDL_Surface* converted = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(drawn);
            drawn = converted;
        }
        // The surface stays locked until the destructor, so Row can hand out pointers to its
        // pixels. Any failure leaves m_surface null and both sizes 0; Row may not be called then,
        // and LayRun's loops do not reach it.
        if (drawn != nullptr && SDL_LockSurface(drawn) != 0) {
            SDL_FreeSurface(drawn);
            drawn = nullptr;
        }
        m_surface = drawn;
    }
    ~ArgbRun() {
        if (m_surface != nullptr) {
            SDL_UnlockSurface(m_surface);
            SDL_FreeSurface(m_surface);
        }
    }
    // A copy would unlock and free the same surface twice.
    ArgbRun(const ArgbRun&) = delete;
    ArgbRun& operator=(const ArgbRun&) = delete;

    int Width() const { return m_surface != nullptr ? m_surface->w : 0; }
    int Height() const { return m_surface != nullptr ? m_surface->h : 0; }
    const uint32_t* Row(int y) const {
        return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(m_surface->pixels) +
                                                 static_cast<ptrdiff_t>(y) * m_surface->pitch);
    }

private:
    SDL_Surface* m_surface = nullptr;
};

// Source over destination, as Image::BlendFrom lays one picture on another.
void BlendOver(uint8_t* d, const uint8_t* s) {
    const int sa = s[3];
    const int da = d[3];
    const int outA = sa + da * (255 - sa) / 255;
    if (outA == 0) {
        return;
    }
    for (int i = 0; i < 3; ++i) {
        d[i] = static_cast<uint8_t>((s[i] * sa + d[i] * da * (255 - sa) / 255) / outA);
    }
    d[3] = static_cast<uint8_t>(outA);
}

// Lays a run at (x0, y0): onto clear pixels a run's pixel is copied; with over, laid over what
// is there. Rows top..top+height take the gradient, when there is one.
void LayRun(const ArgbRun& run, Image& image, int x0, int y0, bool over, const TextGradient* gradient,
            int top, int height) {
    // Clips the run to the image: with x0 = -3 the first three columns of the run are skipped.
    const int left = std::max(0, -x0);
    const int right = std::min(run.Width(), image.Width() - x0);
    for (int sy = std::max(0, -y0); sy < run.Height() && sy + y0 < image.Height(); ++sy) {
        const int y = sy + y0;
        const bool tinted = gradient != nullptr && y >= top && y < top + height;
        const std::array<float, 3> k =
            tinted ? GradientFactors(*gradient, y, top, height) : std::array<float, 3>{};
        const uint32_t* row = run.Row(sy);
        uint8_t* d = image.Pixel(0, y);
        for (int sx = left; sx < right; ++sx) {
            // Shifts read the channels from the value, whatever the byte order: 0xFF102030 gives
            // 0x10, 0x20, 0x30 and alpha 0xFF.
            const uint32_t v = row[sx];
            uint8_t s[4] = {static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 8),
                            static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 24)};
            // A clear pixel still carries the run's colour, so copying it would put colour into
            // pixels that should stay zero.
            if (s[3] == 0) {
                continue;
            }
            // Tinted before blending, so the gradient colours the glyphs and not the outline
            // already beneath them.
            if (tinted) {
                Tint(s, k);
            }
            uint8_t* p = d + static_cast<ptrdiff_t>(sx + x0) * 4;
            if (over) {
                BlendOver(p, s);
            } else {
                std::memcpy(p, s, 4);
            }
        }
    }
}

// The picture of a text that is one run (out's single line and span set): what RenderLayered
// draws for it, without a picture a layer (a run drawn onto a clear layer is the run itself, and
// the gradient of clear pixels is clear).
void DrawOneRun(TTF_Font* font, TTF_Font* outlineFont, const TextStyle& style, RenderedText& out) {
    TextLine& line = out.lines.front();
    const TextSpan& span = line.spans.front();
    const ArgbRun glyphs(font, span.text, span.color);
    const ArgbRun outline(outlineFont, span.text, style.outlineColor);
    // Glyphs can reach past the pen's advance, and the picture must hold them; RenderLayered
    // widens its lines the same way.
    line.width = std::max(line.width, glyphs.Width());
    if (line.width == 0 || out.lineHeight == 0) {
        out.image.Reset(0, 0);
        return;
    }
    const int pad = style.outline;
    out.image.Reset(line.width + 2 * pad, out.lineHeight + 2 * pad);
    if (outlineFont != nullptr) {
        // The outline goes down first at the corner, and the glyphs follow pad pixels in from the
        // left and top. Without an outline font the glyphs land on clear pixels and can simply be
        // copied.
        LayRun(outline, out.image, 0, 0, false, nullptr, 0, 0);
    }
    const TextGradient* gradient = style.gradient ? &*style.gradient : nullptr;
    LayRun(glyphs, out.image, pad, pad, outlineFont != nullptr, gradient, pad, out.lineHeight);
}

}  // namespace

int TextRenderer::LineHeight(const TextStyle& style) {
    TTF_Font* font = FontFor(style);
    // Without a font the style's size stands in, so layouts still get a usable height.
    return font == nullptr ? style.size : TTF_FontLineSkip(font);
}

std::vector<TextLine> TextRenderer::Layout(std::string_view text, const TextStyle& style) {
    TTF_Font* font = FontFor(style);
    // Leaves room for the outline on both sides. At least 1, because BreakLines takes 0 as no
    // limit: maxWidth 4 with outline 2 would otherwise stop wrapping.
    int wrapWidth = style.maxWidth > 0 ? std::max(1, style.maxWidth - 2 * style.outline) : 0;
    return BreakLines(
        Spans(text, style), wrapWidth, [font](std::string_view s) { return MeasureWith(font, s); },
        style.maxLines, style.keepWords);
}

// Spacing lies between lines only: three lines of 30 with spacing 4 and outline 2 give 3 * 30 + 2
// * 4 + 2 * 2 = 102.
std::pair<int, int> TextRenderer::Measure(std::string_view text, const TextStyle& style) {
    auto lines = Layout(text, style);
    int width = 0;
    for (const TextLine& line : lines) {
        width = std::max(width, line.width);
    }
    int lineHeight = LineHeight(style);
    int height = static_cast<int>(lines.size()) * lineHeight +
                 std::max(0, static_cast<int>(lines.size()) - 1) * style.spacingY;
    return {width + 2 * style.outline, height + 2 * style.outline};
}

RenderedText TextRenderer::Render(std::string_view text, const TextStyle& style) {
    RenderedText out;
    RenderInto(text, style, out);
    return out;
}

void TextRenderer::RenderInto(std::string_view text, const TextStyle& style, RenderedText& out) {
    TTF_Font* font = FontFor(style);
    if (font == nullptr || !IsOneRun(text, style)) {
        out = RenderLayered(text, style);
        return;
    }
    const int width = MeasureWith(font, text);
    // Must match the wrap width in Layout, or the two routes would disagree on whether the word is
    // cut.
    const int wrapWidth = style.maxWidth > 0 ? std::max(1, style.maxWidth - 2 * style.outline) : 0;
    if (wrapWidth > 0 && width > wrapWidth && !style.keepWords) {
        // Cut by characters: lines of their own.
        out = RenderLayered(text, style);
        return;
    }
    out.lineHeight = TTF_FontLineSkip(font);
    // Resizing and assigning keep the memory of the previous drawing. Text, colour and width are
    // all set anew, so nothing of the old line remains.
    out.lines.resize(1);
    TextLine& line = out.lines.front();
    line.spans.resize(1);
    line.spans.front().text.assign(text);
    line.spans.front().color = style.color.WithAlpha(1.0f);
    line.width = width;
    TTF_Font* outlineFont = style.outline > 0 ? FontFor(style, style.outline) : nullptr;
    DrawOneRun(font, outlineFont, style, out);
}

RenderedText TextRenderer::RenderLayered(std::string_view text, const TextStyle& style) {
    RenderedText out;
    TTF_Font* font = FontFor(style);
    if (font == nullptr) {
        return out;
    }
    out.lines = Layout(text, style);
    out.lineHeight = TTF_FontLineSkip(font);
    int pad = style.outline;
    TTF_Font* outlineFont = pad > 0 ? FontFor(style, pad) : nullptr;

    // Every run is drawn first, so a line is as wide as what its glyphs really cover.
    struct Run {
        Image glyphs;
        Image outline;
        int x = 0;
    };
    std::vector<std::vector<Run>> runs(out.lines.size());
    int contentWidth = 0;
    for (size_t i = 0; i < out.lines.size(); ++i) {
        TextLine& line = out.lines[i];
        int x = 0;
        int right = 0;
        for (const TextSpan& span : line.spans) {
            Run run;
            run.glyphs = RenderRun(font, span.text, span.color);
            if (outlineFont != nullptr) {
                run.outline = RenderRun(outlineFont, span.text, style.outlineColor);
            }
            run.x = x;
            // x follows the pen while right follows the drawn pixels; the line takes the larger,
            // so neither trailing spaces nor overhanging glyphs are lost.
            right = std::max(right, x + run.glyphs.Width());
            x += MeasureWith(font, span.text);
            runs[i].push_back(std::move(run));
        }
        line.width = std::max(x, right);
        contentWidth = std::max(contentWidth, line.width);
    }
    int count = static_cast<int>(out.lines.size());
    int contentHeight = count * out.lineHeight + std::max(0, count - 1) * style.spacingY;
    // Nothing to draw: the image stays empty, but the lines and line height are still returned.
    if (contentWidth == 0 || contentHeight == 0) {
        return out;
    }
    Image textLayer(contentWidth + 2 * pad, contentHeight + 2 * pad);
    std::optional<Image> outlineLayer;
    // Outlines get a layer of their own, so that one run's outline cannot cover the glyphs of the
    // run beside it.
    if (outlineFont != nullptr) {
        outlineLayer.emplace(textLayer.Width(), textLayer.Height());
    }
    for (int i = 0; i < count; ++i) {
        // In content 100 wide, a line of 60 leaves 40 free: it starts at 0, 20 or 40 for left,
        // center or right.
        int free = contentWidth - out.lines[i].width;
        int x0 = style.align == TextAlign::Left ? 0 : style.align == TextAlign::Center ? free / 2 : free;
        int y = i * (out.lineHeight + style.spacingY);
        for (const Run& run : runs[i]) {
            if (outlineLayer && !run.outline.Empty()) {
                outlineLayer->BlendFrom(run.outline, x0 + run.x, y);
            }
            textLayer.BlendFrom(run.glyphs, x0 + run.x + pad, y + pad);
        }
        // Applied once per line after its runs are in, so each line runs through the whole
        // gradient and the outline layer keeps its colour.
        if (style.gradient) {
            ApplyGradient(textLayer, *style.gradient, y + pad, out.lineHeight);
        }
    }
    if (outlineLayer) {
        outlineLayer->BlendFrom(textLayer, 0, 0);
        out.image = std::move(*outlineLayer);
    } else {
        out.image = std::move(textLayer);
    }
    return out;
}

}  // namespace engine
