#pragma once
// A picture kept in memory and made into a texture on whichever renderer draws it, on first
// use. The texture is remade when the picture changes or another renderer asks, and freed with
// the slot (if its renderer still lives). A picture that can be made again (decoded from its
// file) is dropped from memory once uploaded to a renderer that does not read pictures, and made
// again when another renderer asks; the slot keeps its size. A picture still being decoded (on a
// worker) can be handed over as it will arrive: it is waited for when first looked at.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "engine/render/image.h"
#include "engine/render/renderer.h"

namespace engine {

class TextureSlot {
public:
    // Makes the picture again; none when it cannot (the slot is then empty).
    using PictureSource = std::function<std::optional<Image>()>;
    // Gives the picture once it has arrived, waiting for it if need be; none when it failed.
    using ComingPicture = std::function<std::optional<Image>()>;

    TextureSlot() = default;
    explicit TextureSlot(Image image)
        : m_image(std::move(image)), m_width(m_image.Width()), m_height(m_image.Height()) {}
    ~TextureSlot();
    TextureSlot(const TextureSlot&) = delete;
    TextureSlot& operator=(const TextureSlot&) = delete;

    // Empty while dropped after an upload.
    const Image& Picture() const {
        Arrive();
        return m_image;
    }
    int Width() const {
        Arrive();
        return m_width;
    }
    int Height() const {
        Arrive();
        return m_height;
    }
    void SetPicture(Image image);
    // The picture moved out, to be drawn again in its memory and set back (the texture stays
    // until then).
    Image TakePicture() {
        Arrive();
        return std::exchange(m_image, Image());
    }
    // A picture that source makes again whenever it is needed after being dropped.
    void SetPicture(Image image, PictureSource source);
    // A picture on its way: taken (waited for) at the first look at the picture, its size or
    // its texture; source as above. The slot is empty if it never arrives.
    void SetComingPicture(ComingPicture coming, PictureSource source);
    // Whether a picture is still on its way and has not been taken.
    bool IsComing() const { return static_cast<bool>(m_coming); }

    // The texture on this renderer (0 for an empty picture).
    TextureId Get(Renderer& renderer);
    // Whether Get would find the texture on this renderer made and current.
    bool IsMadeOn(const Renderer& renderer) const {
        return m_rendererSerial == renderer.Serial() && !m_dirty;
    }

private:
    void Release();
    // Takes a coming picture; what looks at the picture calls it first.
    void Arrive() const;

    // A coming picture is taken on the first look, which may be a const one.
    mutable ComingPicture m_coming;
    mutable Image m_image;
    PictureSource m_source;
    mutable int m_width = 0;
    mutable int m_height = 0;
    TextureId m_texture = 0;
    uint64_t m_rendererSerial = 0;
    bool m_dirty = true;
};

// Live renderers by serial, so that textures outliving their renderer are not freed twice.
Renderer* FindLiveRenderer(uint64_t serial);

}  // namespace engine
