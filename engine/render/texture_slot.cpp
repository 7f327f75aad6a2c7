/*
 * Holds a picture and uploads it as a texture when a renderer first asks for it. Setting a picture
 * only marks the slot dirty; Get fetches a picture still to come, moves to another renderer if
 * needed and then uploads. Renderers are looked up by serial number in a table, so a slot that
 * outlives its renderer does not touch a dead pointer.
 */
#include "engine/render/texture_slot.h"

#include <mutex>
#include <unordered_map>

namespace engine {

namespace {

// Never destroyed: textures kept in static objects are freed at exit, in any order.
std::unordered_map<uint64_t, Renderer*>& LiveRenderers() {
    static auto* live = new std::unordered_map<uint64_t, Renderer*>();
    return *live;
}

}  // namespace

void RegisterLiveRenderer(Renderer* renderer) {
    LiveRenderers()[renderer->Serial()] = renderer;
}

// Must run before the renderer is destroyed, since the table holds plain pointers.
void UnregisterLiveRenderer(Renderer* renderer) {
    LiveRenderers().erase(renderer->Serial());
}

Renderer* FindLiveRenderer(uint64_t serial) {
    auto it = LiveRenderers().find(serial);
    return it == LiveRenderers().end() ? nullptr : it->second;
}

TextureSlot::~TextureSlot() {
    Release();
}

void TextureSlot::Release() {
    if (m_texture != 0) {
        // With the owner gone there is nothing to call, and the id is just forgotten.
        if (Renderer* owner = FindLiveRenderer(m_rendererSerial)) {
            owner->DestroyTexture(m_texture);
        }
    }
    m_texture = 0;
    m_rendererSerial = 0;
}

void TextureSlot::SetPicture(Image image) {
    SetPicture(std::move(image), {});
}

void TextureSlot::SetPicture(Image image, PictureSource source) {
    m_coming = nullptr;
    m_image = std::move(image);
    m_source = std::move(source);
    m_width = m_image.Width();
    m_height = m_image.Height();
    m_dirty = true;
}

void TextureSlot::SetComingPicture(ComingPicture coming, PictureSource source) {
    // Comes first because SetPicture clears m_coming; it also sets the dirty flag that makes Get
    // upload the picture once it arrives.
    SetPicture(Image(), std::move(source));
    m_coming = std::move(coming);
}

void TextureSlot::Arrive() const {
    if (!m_coming) {
        return;
    }
    // Emptied before the call, so the picture is asked for only once, even if the call leads back
    // here.
    const ComingPicture coming = std::exchange(m_coming, nullptr);
    std::optional<Image> arrived = coming();
    m_image = arrived ? std::move(*arrived) : Image();
    m_width = m_image.Width();
    m_height = m_image.Height();
}

TextureId TextureSlot::Get(Renderer& renderer) {
    Arrive();
    if (m_rendererSerial != renderer.Serial()) {
        Release();
        m_rendererSerial = renderer.Serial();
        m_dirty = true;
        // An empty image with a size left is one dropped after upload, so the source is asked
        // again. A picture that was empty from the start has size 0 and is not.
        if (m_image.Empty() && m_source && m_width > 0 && m_height > 0) {
            std::optional<Image> again = m_source();
            m_image = again ? std::move(*again) : Image();
            m_width = m_image.Width();
            m_height = m_image.Height();
        }
    }
    if (m_dirty) {
        m_dirty = false;
        if (m_image.Empty()) {
            if (m_texture != 0) {
                renderer.DestroyTexture(m_texture);
            }
            m_texture = 0;
        } else if (m_texture != 0) {
            // The returned id replaces the old one, as it need not be the same.
            m_texture = renderer.UpdateTexture(m_texture, m_image);
        } else {
            m_texture = renderer.CreateTexture(m_image);
        }
        // Pixels are dropped only when the source can supply them again; the width and height stay
        // as the sign of that.
        if (m_texture != 0 && m_source && !renderer.ReadsPictures()) {
            m_image = Image();
        }
    }
    return m_texture;
}

}  // namespace engine
