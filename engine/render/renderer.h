#pragma once
// The drawing interface everything visible goes through. Two kinds stand behind it: the SDL
// renderer (a window, or an off-screen software surface whose frames are byte-identical across
// machines) and the recording renderer, which draws nothing and keeps a list of what it was asked
// to draw, for tests.
//
// Coordinates are pixels of the current target, origin top-left, y down.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/render/color.h"
#include "engine/render/geometry.h"
#include "engine/render/image.h"

namespace engine {

// A texture made by one renderer; 0 is "no texture" (untextured, coloured triangles).
using TextureId = uint32_t;

enum class BlendMode { Alpha, Additive };

class Renderer {
public:
    Renderer();
    virtual ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Size of the output (the window's drawable or the off-screen surface), in pixels.
    virtual int OutputWidth() const = 0;
    virtual int OutputHeight() const = 0;

    virtual TextureId CreateTexture(const Image& image) = 0;
    // Replaces the pixels of a texture made by CreateTexture (same size, or it is remade).
    virtual TextureId UpdateTexture(TextureId texture, const Image& image) = 0;
    // A texture that can be drawn into (SetTarget) and then drawn like any other.
    virtual TextureId CreateRenderTarget(int width, int height) = 0;
    virtual void DestroyTexture(TextureId texture) = 0;
    virtual std::optional<std::pair<int, int>> TextureSize(TextureId texture) const = 0;

    // Draw into a render target (0: the output).
    virtual void SetTarget(TextureId target) = 0;
    virtual TextureId Target() const = 0;
    virtual void Clear(Color color) = 0;
    // Limits drawing to a pixel rectangle of the current target; none draws everywhere.
    virtual void SetClip(std::optional<RectI> clip) = 0;
    virtual std::optional<RectI> Clip() const = 0;

    // Triangles, three indices each; vertex colours multiply the texture (or are the colour when
    // texture is 0).
    virtual void DrawGeometry(TextureId texture, std::span<const Vertex2D> vertices,
                              std::span<const int> indices, BlendMode blend = BlendMode::Alpha) = 0;
    // The same for a texture whose picture the caller keeps in memory, so that a renderer that
    // draws in software can sample the picture itself; by default, DrawGeometry.
    virtual void DrawPictureGeometry(TextureId texture, const Image& picture,
                                     std::span<const Vertex2D> vertices, std::span<const int> indices,
                                     BlendMode blend = BlendMode::Alpha) {
        (void)picture;
        DrawGeometry(texture, vertices, indices, blend);
    }

    // Whether draws may read the pictures of textures (DrawPictureGeometry). A renderer that
    // draws from its textures alone answers false, and pictures that can be made again are then
    // dropped from memory once uploaded.
    virtual bool ReadsPictures() const { return true; }

    // Reads the current target back.
    virtual Image ReadPixels() = 0;
    // Shows the frame (a window flips; off-screen does nothing).
    virtual void Present() = 0;

    // The name of what is being drawn next, kept by the recording renderer (others ignore it).
    virtual void SetTag(std::string_view tag) { (void)tag; }

    // Convenience forms built on DrawGeometry.
    void FillRect(const RectF& rect, Color color);
    void DrawRectOutline(const RectF& rect, Color color, float thickness = 1.0f);
    // A texture region (uv in 0..1) stretched over a pixel rectangle.
    void DrawTexture(TextureId texture, const RectF& destination, const RectF& uv = {0, 0, 1, 1},
                     Color tint = Color::White());
    // A quad from four corners (top-left, top-right, bottom-right, bottom-left) with one colour per corner.
    void DrawQuad(TextureId texture, const PointF corners[4], const Color colors[4],
                  const RectF& uv = {0, 0, 1, 1}, BlendMode blend = BlendMode::Alpha);

    // Saves what the output shows as a PNG (reads the output, whatever the current target).
    bool SaveScreenshot(const std::string& path);

    // Unique per renderer instance in this process, so cached textures can tell renderers apart
    // even when one is destroyed and another takes its address.
    uint64_t Serial() const { return m_serial; }

    // Triangles batches issued since the last ResetStats.
    int DrawCalls() const { return m_drawCalls; }
    void ResetStats() { m_drawCalls = 0; }

protected:
    void CountDrawCall() { ++m_drawCalls; }

private:
    uint64_t m_serial;
    int m_drawCalls = 0;
};

}  // namespace engine
