#include "engine/render/text_texture.h"

namespace engine {

void TextTexture::Set(std::string_view text, const TextStyle& style) {
    if (text == m_text && style == m_style) {
        return;
    }
    m_text = text;
    m_style = style;
    m_dirty = true;
}

void TextTexture::Update() {
    if (!m_dirty) {
        return;
    }
    m_dirty = false;
    ++m_renders;
    // Drawn again in the memory of the last picture and lines.
    m_rendered.image = m_slot.TakePicture();
    TextRenderer::RenderInto(m_text, m_style, m_rendered);
    m_slot.SetPicture(std::move(m_rendered.image));
}

int TextTexture::Width() {
    Update();
    return m_slot.Width();
}

int TextTexture::Height() {
    Update();
    return m_slot.Height();
}

const std::vector<TextLine>& TextTexture::Lines() {
    Update();
    return m_rendered.lines;
}

int TextTexture::LineHeight() {
    Update();
    return m_rendered.lineHeight;
}

TextureId TextTexture::Texture(Renderer& renderer) {
    Update();
    return m_slot.Get(renderer);
}

const Image& TextTexture::Picture() {
    Update();
    return m_slot.Picture();
}

}  // namespace engine
