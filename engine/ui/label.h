#pragma once
// A widget showing text: a font by name (switchable, say when the language changes), a size, a
// colour with inline "[RRGGBB]...[-]" markup, an outline in an effect colour, a top-to-bottom
// gradient, and how the text meets the widget's rectangle (wrap and shrink, wrap and clamp,
// resize to the text, or wrap and resize the height). The text is drawn once into a texture and
// redrawn only when something other than the alpha changes. Texts of the text table reach a
// label through the game's translators, which set it again after a language change.

#include <string>

#include "engine/render/text_texture.h"
#include "engine/ui/widget.h"

namespace engine {

enum class Overflow { ShrinkContent, ClampContent, ResizeFreely, ResizeHeight };
enum class LabelEffect { None, Outline };
enum class LabelAlignment { Automatic, Left, Center, Right };

class Label : public Widget {
public:
    const std::string& Text() const { return m_text; }
    void SetText(std::string_view text);

    const std::string& Font() const { return m_style.font; }
    void SetFont(std::string font);
    int FontSize() const { return m_style.size; }
    void SetFontSize(int size);

    Overflow overflow = Overflow::ShrinkContent;
    LabelAlignment alignment = LabelAlignment::Automatic;
    void SetEffect(LabelEffect effect, Color color = Color::Black(), int distance = 1);
    LabelEffect Effect() const { return m_style.outline > 0 ? LabelEffect::Outline : LabelEffect::None; }
    const Color& EffectColor() const { return m_style.outlineColor; }
    void SetEffectColor(const Color& color);
    void SetGradient(bool on, Color top = Color::White(), Color bottom = Color(0.7f, 0.7f, 0.7f));
    bool HasGradient() const { return m_style.gradient.has_value(); }
    TextGradient Gradient() const { return m_style.gradient.value_or(TextGradient{}); }
    void SetSpacingY(int pixels);
    void SetMaxLineCount(int lines);
    void SetSupportEncoding(bool markup);

    void SetColor(const Color& color) override;
    // Redraws the text on next use (the font behind the name changed).
    void MarkAsChanged();
    // The size the text takes, in pixels.
    PointF PrintedSize();
    // Lines the text wraps to.
    std::vector<std::string> Lines();
    int RenderCount() const { return m_texture.RenderCount(); }

    void MakePixelPerfect() override;
    std::optional<RectF> LocalBounds() override;
    void Draw(DrawContext& context) override;

protected:
    void OnDimensionsChanged() override { Refresh(); }

private:
    void Refresh();
    TextAlign ResolvedAlignment() const;

    std::string m_text;
    TextStyle m_style;
    TextTexture m_texture;
    bool m_resizing = false;
};

}  // namespace engine
