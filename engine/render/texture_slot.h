#pragma once
// A picture kept in memory and made into a texture on whichever renderer draws it, on first
// use. The texture is remade when the picture changes or another renderer asks, and freed with
// the slot (if its renderer still lives).

#include <cstdint>
#include <memory>

#include "engine/render/image.h"
#include "engine/render/renderer.h"

namespace engine {

class TextureSlot {
public:
    TextureSlot() = default;
    explicit TextureSlot(Image image) : m_image(std::move(image)) {}
    ~TextureSlot();
    TextureSlot(const TextureSlot&) = delete;
    TextureSlot& operator=(const TextureSlot&) = delete;

    const Image& Picture() const { return m_image; }
    int Width() const { return m_image.Width(); }
    int Height() const { return m_image.Height(); }
    void SetPicture(Image image);

    // The texture on this renderer (0 for an empty picture).
    TextureId Get(Renderer& renderer);

private:
    void Release();

    Image m_image;
    TextureId m_texture = 0;
    uint64_t m_rendererSerial = 0;
    bool m_dirty = true;
};

// Live renderers by serial, so that textures outliving their renderer are not freed twice.
Renderer* FindLiveRenderer(uint64_t serial);

}  // namespace engine
