#include "engine/ui/label.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

void Label::SetText(std::string_view text) {
    if (text == m_text) {
        return;
    }
    m_text = text;
    Refresh();
}

void Label::SetFont(std::string font) {
    m_style.font = std::move(font);
    Refresh();
}

void Label::SetFontSize(int size) {
    m_style.size = std::max(1, size);
    Refresh();
}

void Label::SetEffect(LabelEffect effect, Color color, int distance) {
    m_style.outline = effect == LabelEffect::Outline ? std::max(1, distance) : 0;
    m_style.outlineColor = color;
    Refresh();
}

void Label::SetEffectColor(const Color& color) {
    m_style.outlineColor = color;
    Refresh();
}

void Label::SetGradient(bool on, Color top, Color bottom) {
    if (on) {
        m_style.gradient = TextGradient{top, bottom};
    } else {
        m_style.gradient.reset();
    }
    Refresh();
}

void Label::SetSpacingY(int pixels) {
    m_style.spacingY = pixels;
    Refresh();
}

void Label::SetMaxLineCount(int lines) {
    m_style.maxLines = std::max(0, lines);
    Refresh();
}

void Label::SetSupportEncoding(bool markup) {
    m_style.markup = markup;
    Refresh();
}

void Label::SetColor(const Color& color) {
    Widget::SetColor(color);
    Refresh();
}

void Label::MarkAsChanged() {
    m_texture.Invalidate();
    Refresh();
}

TextAlign Label::ResolvedAlignment() const {
    switch (alignment) {
        case LabelAlignment::Left:
            return TextAlign::Left;
        case LabelAlignment::Center:
            return TextAlign::Center;
        case LabelAlignment::Right:
            return TextAlign::Right;
        case LabelAlignment::Automatic:
            break;
    }
    float px = PivotOffset().x;
    return px < 0.25f ? TextAlign::Left : px > 0.75f ? TextAlign::Right : TextAlign::Center;
}

void Label::Refresh() {
    if (m_resizing) {
        return;
    }
    TextStyle style = m_style;
    style.color = m_color.WithAlpha(1.0f);  // alpha is applied when drawing
    style.align = ResolvedAlignment();
    style.maxWidth = overflow == Overflow::ResizeFreely ? 0 : m_width;
    // A shrinking label scales a long word down rather than breaking it.
    style.keepWords = overflow == Overflow::ShrinkContent;
    if (overflow == Overflow::ClampContent && style.maxLines == 0) {
        int lineHeight = std::max(1, TextRenderer::LineHeight(style) + style.spacingY);
        style.maxLines = std::max(1, (m_height + style.spacingY) / lineHeight);
    }
    m_texture.Set(m_text, style);
    if (overflow == Overflow::ResizeFreely || overflow == Overflow::ResizeHeight) {
        m_resizing = true;
        int w = overflow == Overflow::ResizeFreely ? m_texture.Width() : m_width;
        SetDimensions(std::max(w, 2), std::max(m_texture.Height(), 2));
        m_resizing = false;
    }
}

PointF Label::PrintedSize() {
    return {static_cast<float>(m_texture.Width()), static_cast<float>(m_texture.Height())};
}

std::vector<std::string> Label::Lines() {
    std::vector<std::string> out;
    for (const TextLine& line : m_texture.Lines()) {
        out.push_back(line.Text());
    }
    return out;
}

void Label::MakePixelPerfect() {
    m_resizing = true;
    SetDimensions(std::max(m_texture.Width(), 2), std::max(m_texture.Height(), 2));
    m_resizing = false;
}

std::optional<RectF> Label::LocalBounds() {
    if (m_text.empty() || m_color.a <= 0.0f) {
        return std::nullopt;
    }
    return LocalRect();
}

void Label::Draw(DrawContext& ctx) {
    TextureId texture = m_texture.Texture(*ctx.renderer);
    float tw = static_cast<float>(m_texture.Width());
    float th = static_cast<float>(m_texture.Height());
    if (texture == 0 || tw <= 0 || th <= 0) {
        return;
    }
    RectF r = LocalRect();
    float k = 1.0f;
    if (overflow == Overflow::ShrinkContent && (tw > r.w + 0.5f || th > r.h + 0.5f)) {
        k = std::min(r.w / tw, r.h / th);
    }
    float w = tw * k;
    float h = th * k;
    float x = r.x;
    switch (ResolvedAlignment()) {
        case TextAlign::Left:
            break;
        case TextAlign::Center:
            x = r.x + (r.w - w) * 0.5f;
            break;
        case TextAlign::Right:
            x = r.XMax() - w;
            break;
    }
    float py = PivotOffset().y;
    float y = py > 0.75f ? r.YMax() - h : py < 0.25f ? r.y : r.y + (r.h - h) * 0.5f;
    // Whole pixels keep unscaled text crisp.
    if (k == 1.0f) {
        x = std::round(x);
        y = std::round(y);
    }
    ctx.Rect(texture, m_texture.InkedPart({x, y, w, h}), {0, 0, 1, 1}, Color::White().WithAlpha(m_color.a));
}

}  // namespace engine
