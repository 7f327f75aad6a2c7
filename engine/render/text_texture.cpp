/*
 * Keeps one text's picture and redraws it lazily: Set only marks a change, and each size, line or
 * texture query runs Update first. Update draws the text, notes the full size, crops to the inked
 * part and hands that to the texture slot. References from Lines therefore hold the last drawing
 * only until the next redraw.
 */
#include "engine/render/text_texture.h"

namespace engine {

namespace {

// The smallest rectangle holding every pixel that is not fully clear; empty when none is.
RectI InkBounds(const Image& image) {
    const int width = image.Width();
    int top = image.Height();
    int bottom = -1;
    int left = width;
    int right = -1;
    for (int y = 0; y < image.Height(); ++y) {
        const uint8_t* row = image.Pixel(0, y);
        int first = 0;
        while (first < width && row[first * 4 + 3] == 0) {
            ++first;
        }
        if (first == width) {
            continue;
        }
        int last = width - 1;
        // Needs no lower bound, since the scan from the left has found an inked pixel in this row.
        while (row[last * 4 + 3] == 0) {
            --last;
        }
        top = std::min(top, y);
        bottom = y;
        left = std::min(left, first);
        right = std::max(right, last);
    }
    // Ink in columns 3 to 40 and rows 8 to 22 gives {3, 8, 38, 15}; both ends count, hence the +
    // 1.
    return bottom < 0 ? RectI{} : RectI{left, top, right - left + 1, bottom - top + 1};
}

}  // namespace

void TextTexture::Set(std::string_view text, const TextStyle& style) {
    // Setting the same text every frame costs only this comparison.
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
    // Size and ink bounds are taken before Crop, which cuts the picture down, and before the move,
    // which gives it away.
    m_width = m_rendered.image.Width();
    m_height = m_rendered.image.Height();
    m_inked = InkBounds(m_rendered.image);
    m_rendered.image.Crop(m_inked);
    m_slot.SetPicture(std::move(m_rendered.image));
}

int TextTexture::Width() {
    Update();
    return m_width;
}

int TextTexture::Height() {
    Update();
    return m_height;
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

RectI TextTexture::Inked() {
    Update();
    return m_inked;
}

RectF TextTexture::InkedPart(const RectF& whole) {
    Update();
    // Nothing was drawn, and the scales below would divide by zero.
    if (m_width <= 0 || m_height <= 0) {
        return {whole.x, whole.y, 0, 0};
    }
    // Scale from picture pixels to the rectangle: a picture 50 wide drawn 100 wide gives 2, so ink
    // at 3 starts 6 in.
    const float kx = whole.w / static_cast<float>(m_width);
    const float ky = whole.h / static_cast<float>(m_height);
    // y runs up: the picture's top row is at the rectangle's top.
    return {whole.x + static_cast<float>(m_inked.x) * kx,
            whole.YMax() - static_cast<float>(m_inked.Bottom()) * ky, static_cast<float>(m_inked.w) * kx,
            static_cast<float>(m_inked.h) * ky};
}

}  // namespace engine
