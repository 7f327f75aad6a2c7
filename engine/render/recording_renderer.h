#pragma once
// A renderer that draws nothing and remembers every draw: which texture, where (the bounding box
// of its vertices), in what colour, under which clip rectangle, into which target, and the tag of
// the thing that drew it. Tests read the list to check what a screen would show.

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/renderer.h"

namespace engine {

struct RecordedDraw {
    TextureId texture = 0;
    TextureId target = 0;
    std::optional<RectI> clip;
    RectF bounds;  // bounding box of the vertices, in target pixels
    Color color;   // colour of the first vertex
    int vertexCount = 0;
    BlendMode blend = BlendMode::Alpha;
    std::string tag;
};

class RecordingRenderer final : public Renderer {
public:
    RecordingRenderer(int width, int height) : m_width(width), m_height(height) {}

    int OutputWidth() const override { return m_width; }
    int OutputHeight() const override { return m_height; }
    void Resize(int width, int height) {
        m_width = width;
        m_height = height;
    }

    TextureId CreateTexture(const Image& image) override;
    TextureId UpdateTexture(TextureId texture, const Image& image) override;
    TextureId CreateRenderTarget(int width, int height) override;
    void DestroyTexture(TextureId texture) override;
    std::optional<std::pair<int, int>> TextureSize(TextureId texture) const override;
    void SetTarget(TextureId target) override;
    TextureId Target() const override { return m_target; }
    void Clear(Color color) override;
    void SetClip(std::optional<RectI> clip) override { m_clip = clip; }
    std::optional<RectI> Clip() const override { return m_clip; }
    void DrawGeometry(TextureId texture, std::span<const Vertex2D> vertices, std::span<const int> indices,
                      BlendMode blend) override;
    Image ReadPixels() override;
    void Present() override { ++m_frames; }
    void SetTag(std::string_view tag) override { m_tag = tag; }
    bool ReadsPictures() const override { return m_readsPictures; }
    // Stands in for a renderer that draws from its textures alone (a window's accelerated one).
    void SetReadsPictures(bool reads) { m_readsPictures = reads; }

    const std::vector<RecordedDraw>& Draws() const { return m_draws; }
    // Draws whose tag equals the name.
    std::vector<RecordedDraw> DrawsTagged(std::string_view tag) const;
    // Forgets the recorded draws.
    void ClearDraws() { m_draws.clear(); }
    int Frames() const { return m_frames; }
    int LiveTextures() const { return static_cast<int>(m_sizes.size()); }

private:
    int m_width;
    int m_height;
    TextureId m_target = 0;
    TextureId m_nextId = 1;
    std::optional<RectI> m_clip;
    std::string m_tag;
    int m_frames = 0;
    bool m_readsPictures = true;
    std::unordered_map<TextureId, std::pair<int, int>> m_sizes;
    std::vector<RecordedDraw> m_draws;
};

}  // namespace engine
