#pragma once
// A text drawn once into a texture and drawn again from it until the text or its style changes.
// The texture holds only the part of the text's picture where anything is drawn (a line's
// clear space above and below its glyphs is left out, so that drawing it blends fewer pixels);
// the sizes are the whole picture's, and InkedPart places the texture within it.

#include <string>

#include "engine/render/text_renderer.h"
#include "engine/render/texture_slot.h"

namespace engine {

class TextTexture {
public:
    // Remembers the text and style; the picture is redrawn on the next use when either changed.
    void Set(std::string_view text, const TextStyle& style);
    // Forces a redraw (a font file or face behind the style's name changed).
    void Invalidate() { m_dirty = true; }

    // The whole picture's size, drawing it first when needed.
    int Width();
    int Height();
    const std::vector<TextLine>& Lines();
    int LineHeight();
    // The texture of the drawn part; 0 when nothing is drawn.
    TextureId Texture(Renderer& renderer);
    // Where the drawn part lies in the whole picture, in its pixels.
    RectI Inked();
    // The rectangle the texture is drawn in when the whole picture is drawn in `whole` (y up, as
    // the UI's local rectangles: the picture's top row at the rectangle's top).
    RectF InkedPart(const RectF& whole);

    const std::string& Text() const { return m_text; }
    const TextStyle& Style() const { return m_style; }
    // How many times the text was drawn (tests check that fades do not redraw).
    int RenderCount() const { return m_renders; }

private:
    void Update();

    std::string m_text;
    TextStyle m_style;
    bool m_dirty = true;
    TextureSlot m_slot;
    // The lines and line height of the last drawing (its drawn part is in the slot).
    RenderedText m_rendered;
    int m_width = 0;
    int m_height = 0;
    RectI m_inked;
    int m_renders = 0;
};

}  // namespace engine
