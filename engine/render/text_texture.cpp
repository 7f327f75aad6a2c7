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
    RenderedText rendered = TextRenderer::Render(m_text, m_style);
    m_lines = std::move(rendered.lines);
    m_lineHeight = rendered.lineHeight;
    m_slot.SetPicture(std::move(rendered.image));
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
    return m_lines;
}

int TextTexture::LineHeight() {
    Update();
    return m_lineHeight;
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
