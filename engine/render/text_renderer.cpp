#include "engine/render/text_renderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstring>

#include "engine/render/font_library.h"

namespace engine {

namespace {

TTF_Font* FontFor(const TextStyle& style, int outline = 0) {
    TTF_Font* font = FontLibrary::Get(style.font, style.size, outline);
    if (font == nullptr && style.font != "Default") {
        font = FontLibrary::Get("Default", style.size, outline);
    }
    return font;
}

int MeasureWith(TTF_Font* font, std::string_view text) {
    if (font == nullptr || text.empty()) {
        return 0;
    }
    std::string copy(text);
    int w = 0;
    int h = 0;
    TTF_SizeUTF8(font, copy.c_str(), &w, &h);
    // The size leaves out spaces at the end of the text; the pen still moves over them.
    int spaces = 0;
    for (size_t i = copy.size(); i > 0 && copy[i - 1] == ' '; --i) {
        ++spaces;
    }
    if (spaces > 0 && spaces < static_cast<int>(copy.size())) {
        int advance = 0;
        if (TTF_GlyphMetrics32(font, ' ', nullptr, nullptr, nullptr, nullptr, &advance) == 0) {
            int trimmedW = 0;
            TTF_SizeUTF8(font, copy.substr(0, copy.size() - spaces).c_str(), &trimmedW, &h);
            w = std::max(w, trimmedW + spaces * advance);
        }
    }
    return w;
}

std::vector<TextSpan> Spans(std::string_view text, const TextStyle& style) {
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
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(glyphs);
    if (rgba == nullptr) {
        return {};
    }
    Image run(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    for (int row = 0; row < rgba->h; ++row) {
        std::memcpy(run.Pixel(0, row), static_cast<const uint8_t*>(rgba->pixels) + row * rgba->pitch,
                    static_cast<size_t>(rgba->w) * 4);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return run;
}

void ApplyGradient(Image& layer, const TextGradient& gradient, int top, int height) {
    for (int y = std::max(0, top); y < std::min(layer.Height(), top + height); ++y) {
        float t = height > 1 ? static_cast<float>(y - top) / static_cast<float>(height - 1) : 0.0f;
        Color k = Color::Lerp(gradient.top, gradient.bottom, t);
        for (int x = 0; x < layer.Width(); ++x) {
            uint8_t* p = layer.Pixel(x, y);
            p[0] = static_cast<uint8_t>(p[0] * std::clamp(k.r, 0.0f, 1.0f));
            p[1] = static_cast<uint8_t>(p[1] * std::clamp(k.g, 0.0f, 1.0f));
            p[2] = static_cast<uint8_t>(p[2] * std::clamp(k.b, 0.0f, 1.0f));
        }
    }
}

}  // namespace

int TextRenderer::LineHeight(const TextStyle& style) {
    TTF_Font* font = FontFor(style);
    return font == nullptr ? style.size : TTF_FontLineSkip(font);
}

std::vector<TextLine> TextRenderer::Layout(std::string_view text, const TextStyle& style) {
    TTF_Font* font = FontFor(style);
    int wrapWidth = style.maxWidth > 0 ? std::max(1, style.maxWidth - 2 * style.outline) : 0;
    return BreakLines(
        Spans(text, style), wrapWidth, [font](std::string_view s) { return MeasureWith(font, s); },
        style.maxLines, style.keepWords);
}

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
            right = std::max(right, x + run.glyphs.Width());
            x += MeasureWith(font, span.text);
            runs[i].push_back(std::move(run));
        }
        line.width = std::max(x, right);
        contentWidth = std::max(contentWidth, line.width);
    }
    int count = static_cast<int>(out.lines.size());
    int contentHeight = count * out.lineHeight + std::max(0, count - 1) * style.spacingY;
    if (contentWidth == 0 || contentHeight == 0) {
        return out;
    }
    Image textLayer(contentWidth + 2 * pad, contentHeight + 2 * pad);
    std::optional<Image> outlineLayer;
    if (outlineFont != nullptr) {
        outlineLayer.emplace(textLayer.Width(), textLayer.Height());
    }
    for (int i = 0; i < count; ++i) {
        int free = contentWidth - out.lines[i].width;
        int x0 = style.align == TextAlign::Left ? 0 : style.align == TextAlign::Center ? free / 2 : free;
        int y = i * (out.lineHeight + style.spacingY);
        for (const Run& run : runs[i]) {
            if (outlineLayer && !run.outline.Empty()) {
                outlineLayer->BlendFrom(run.outline, x0 + run.x, y);
            }
            textLayer.BlendFrom(run.glyphs, x0 + run.x + pad, y + pad);
        }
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
