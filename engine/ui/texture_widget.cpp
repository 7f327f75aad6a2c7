/*
 * Sizes, measures and draws a widget from one of two sources; a render camera, when there is one,
 * wins over the widget's own picture.
 */
#include "engine/ui/texture_widget.h"

namespace engine {

void TextureWidget::SetPicture(Image image) {
    // The slot is made for the first picture and refilled by later ones.
    if (!m_picture) {
        m_picture = std::make_unique<TextureSlot>();
    }
    m_picture->SetPicture(std::move(image));
}

void TextureWidget::MakePixelPerfect() {
    if (RenderTextureCamera* camera = m_camera.Get()) {
        SetDimensions(static_cast<int>(camera->width * uvRect.w),
                      static_cast<int>(camera->height * uvRect.h));
    } else if (m_picture) {
        SetDimensions(static_cast<int>(m_picture->Width() * uvRect.w),
                      static_cast<int>(m_picture->Height() * uvRect.h));
    }
}

std::optional<RectF> TextureWidget::LocalBounds() {
    if ((!m_picture && !m_camera) || m_color.a <= 0) {
        return std::nullopt;
    }
    return LocalRect();
}

void TextureWidget::Draw(DrawContext& ctx) {
    TextureId texture = 0;
    if (RenderTextureCamera* camera = m_camera.Get()) {
        texture = camera->Target(*ctx.renderer);
    } else if (m_picture) {
        texture = m_picture->Get(*ctx.renderer);
    }
    // Sprite draws id 0 as a plain rectangle, so without this return a missing texture would show
    // as a block of colour.
    if (texture == 0) {
        return;
    }
    // The uv rectangle counts from the bottom; textures count rows from the top.
    RectF uv{uvRect.x, 1.0f - (uvRect.y + uvRect.h), uvRect.w, uvRect.h};
    // A uvRect with y 0 and height 0.25, the bottom quarter, has become v 0.75 to 1.
    ctx.Rect(texture, LocalRect(), uv, m_color);
}

}  // namespace engine
