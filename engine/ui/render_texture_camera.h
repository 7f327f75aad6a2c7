#pragma once
// An off-screen camera: it draws the object it sits on and everything below into a texture of
// width x height pixels (centred on the object, orthographicSize UI units from the centre to the
// top edge), which texture widgets then show. The main UI cameras skip its hierarchy. It draws
// only while its object is active.

#include <cstdint>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/ui_walk.h"

namespace engine {

class RenderTextureCamera : public Behaviour {
public:
    ~RenderTextureCamera() override;

    int width = 256;
    int height = 256;
    float orthographicSize = 0;  // 0: half the height, so one unit is one pixel
    Color clearColor = Color::Clear();

    // The texture on this renderer, made (or remade at a new size) when needed.
    TextureId Target(Renderer& renderer);
    void Render(Renderer& renderer);
    // Every active off-screen camera draws into its texture (before the UI cameras draw).
    static void RenderAll(Renderer& renderer);
    // How many times it has drawn.
    int RenderCount() const { return m_renders; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Release();
    // Kept from frame to frame, so that drawing allocates nothing once warm.
    WalkScratch m_walk;
    std::vector<WalkItem> m_items;
    TextureId m_texture = 0;
    uint64_t m_rendererSerial = 0;
    int m_textureWidth = 0;
    int m_textureHeight = 0;
    int m_renders = 0;
};

}  // namespace engine
