/*
 * Keeps a map of texture ids to sizes and appends one record per non-empty draw, with no pixels
 * stored. The target, clip and tag in force are copied into the record, so they are set before the
 * draw they belong to. SetTarget drops the clip, so a clip is set after its target.
 */
#include "engine/render/recording_renderer.h"

#include <algorithm>

namespace engine {

TextureId RecordingRenderer::CreateTexture(const Image& image) {
    if (image.Empty()) {
        return 0;
    }
    TextureId id = m_nextId++;
    m_sizes[id] = {image.Width(), image.Height()};
    return id;
}

// An unknown id gives a new one, so the caller goes on with the id returned.
TextureId RecordingRenderer::UpdateTexture(TextureId texture, const Image& image) {
    auto it = m_sizes.find(texture);
    if (it == m_sizes.end()) {
        return CreateTexture(image);
    }
    it->second = {image.Width(), image.Height()};
    return texture;
}

TextureId RecordingRenderer::CreateRenderTarget(int width, int height) {
    TextureId id = m_nextId++;
    m_sizes[id] = {width, height};
    return id;
}

void RecordingRenderer::DestroyTexture(TextureId texture) {
    m_sizes.erase(texture);
    // Later draws are then recorded as going to the output, not to an id that is gone.
    if (m_target == texture) {
        m_target = 0;
    }
}

std::optional<std::pair<int, int>> RecordingRenderer::TextureSize(TextureId texture) const {
    auto it = m_sizes.find(texture);
    if (it == m_sizes.end()) {
        return std::nullopt;
    }
    return it->second;
}

void RecordingRenderer::SetTarget(TextureId target) {
    m_target = target;
    m_clip.reset();
}

void RecordingRenderer::Clear(Color) {}

void RecordingRenderer::DrawGeometry(TextureId texture, std::span<const Vertex2D> vertices,
                                     std::span<const int>, BlendMode blend) {
    if (vertices.empty()) {
        return;
    }
    m_draws.push_back({texture, m_target, m_clip, BoundsOf(vertices), vertices[0].color,
                       static_cast<int>(vertices.size()), blend, m_tag});
    CountDrawCall();
}

Image RecordingRenderer::ReadPixels() {
    if (m_target != 0) {
        // Nothing was drawn, so only the size is meaningful; a target with no known size falls
        // back to the output's.
        if (auto size = TextureSize(m_target)) {
            return Image(size->first, size->second);
        }
    }
    return Image(m_width, m_height);
}

std::vector<RecordedDraw> RecordingRenderer::DrawsTagged(std::string_view tag) const {
    std::vector<RecordedDraw> out;
    for (const RecordedDraw& d : m_draws) {
        if (d.tag == tag) {
            out.push_back(d);
        }
    }
    return out;
}

}  // namespace engine
