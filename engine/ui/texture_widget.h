#pragma once
// A widget showing a whole texture or a part of it: a picture of its own, or what an off-screen
// camera renders. The uv rectangle picks the part, in 0..1 with its origin at the texture's
// bottom-left corner.

#include <memory>

#include "engine/render/texture_slot.h"
#include "engine/scene/object.h"
#include "engine/ui/render_texture_camera.h"
#include "engine/ui/widget.h"

namespace engine {

class TextureWidget : public Widget {
public:
    void SetPicture(Image image);
    void SetRenderTexture(RenderTextureCamera* camera) { m_camera = camera; }
    RenderTextureCamera* GetRenderTexture() const { return m_camera.Get(); }

    RectF uvRect{0, 0, 1, 1};

    void MakePixelPerfect() override;
    std::optional<RectF> LocalBounds() override;
    void Draw(DrawContext& context) override;

private:
    std::unique_ptr<TextureSlot> m_picture;
    Ref<RenderTextureCamera> m_camera;
};

}  // namespace engine
