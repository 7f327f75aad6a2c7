/*
 * Draws one object's hierarchy into a texture that the component owns. Enabled cameras sit in a
 * shared list, which RenderAll walks, and Render gets its texture from Target, which remakes it
 * when the renderer or the size changes. Disabling takes a camera off the list but keeps its
 * texture; destroying it releases both.
 */
#include "engine/ui/render_texture_camera.h"

#include <algorithm>

#include "engine/render/texture_slot.h"
#include "engine/scene/game_object.h"
#include "engine/ui/drawable.h"
#include "engine/ui/ui_walk.h"

namespace engine {

namespace {

std::vector<RenderTextureCamera*>& Cameras() {
    static std::vector<RenderTextureCamera*> cameras;
    return cameras;
}

}  // namespace

RenderTextureCamera::~RenderTextureCamera() {
    std::erase(Cameras(), this);
    Release();
}

void RenderTextureCamera::Release() {
    if (m_texture != 0) {
        // The owner is looked up by serial, not kept as a pointer, because the renderer may be
        // gone before this component is.
        if (Renderer* owner = FindLiveRenderer(m_rendererSerial)) {
            owner->DestroyTexture(m_texture);
        }
    }
    m_texture = 0;
    m_rendererSerial = 0;
}

TextureId RenderTextureCamera::Target(Renderer& renderer) {
    if (m_rendererSerial != renderer.Serial() || m_textureWidth != width || m_textureHeight != height) {
        Release();
        m_texture = renderer.CreateRenderTarget(width, height);
        m_rendererSerial = renderer.Serial();
        m_textureWidth = width;
        m_textureHeight = height;
    }
    return m_texture;
}

void RenderTextureCamera::Render(Renderer& renderer) {
    TextureId target = Target(renderer);
    if (target == 0) {
        return;
    }
    TextureId previous = renderer.Target();
    renderer.SetTarget(target);
    renderer.Clear(clearColor);
    float half = orthographicSize > 0 ? orthographicSize : height * 0.5f;
    // Pixels per unit: a height of 256 with orthographicSize 64 gives 2, and with 0 gives 1.
    float k = height / (2.0f * half);
    Vector3 c = transform()->Position();
    // The object's position lands at the texture's centre, and y is negated because rows run
    // downwards while UI y runs up.
    Affine2D worldToTarget{k, 0, 0, -k, width * 0.5f - c.x * k, height * 0.5f + c.y * k};
    WalkOptions options;
    options.screen = {0, 0, width, height};
    WalkUI(gameObject(), worldToTarget * ParentToWorld(gameObject()), options, m_walk, m_items);
    DrawContext ctx;
    ctx.renderer = &renderer;
    ctx.pixelsPerUnit = k;
    DrawWalkItems(m_items, ctx, std::nullopt);
    m_items.clear();
    // The caller's target is put back, so drawing after this goes where it went before.
    renderer.SetTarget(previous);
    ++m_renders;
}

void RenderTextureCamera::RenderAll(Renderer& renderer) {
    // Walks a copy, since a camera enabled or disabled during a render changes the shared list.
    std::vector<RenderTextureCamera*> cameras = Cameras();
    for (RenderTextureCamera* camera : cameras) {
        if (camera->IsActiveAndEnabled()) {
            camera->Render(renderer);
        }
    }
}

void RenderTextureCamera::OnEnable() {
    if (std::find(Cameras().begin(), Cameras().end(), this) == Cameras().end()) {
        Cameras().push_back(this);
    }
}

void RenderTextureCamera::OnDisable() {
    std::erase(Cameras(), this);
}

void RenderTextureCamera::OnDestroy() {
    std::erase(Cameras(), this);
    Release();
}

}  // namespace engine
