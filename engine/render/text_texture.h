#pragma once
// A text drawn once into a texture and drawn again from it until the text or its style changes.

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

    // The picture's size, drawing it first when needed.
    int Width();
    int Height();
    const std::vector<TextLine>& Lines();
    int LineHeight();
    TextureId Texture(Renderer& renderer);
    const Image& Picture();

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
    // The lines and line height of the last drawing (its picture is in the slot).
    RenderedText m_rendered;
    int m_renders = 0;
};

}  // namespace engine
