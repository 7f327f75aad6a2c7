#pragma once
// The SDL renderer: a window with the best renderer SDL offers (or the software one when asked,
// or when no accelerated one exists, as under the dummy video driver), or an off-screen software
// surface with no window at all. The software renderer draws byte-identical frames on every
// machine, which is what image comparisons in tests rely on.

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/renderer.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

struct WindowSettings {
    std::string title = "herotown";
    int width = 1280;
    int height = 720;
    bool software = false;  // force the software renderer
    bool vsync = true;      // ask for it; headless drivers ignore it, so the loop limits frames itself
    bool resizable = true;
    bool hidden = false;
};

class SdlRenderer final : public Renderer {
public:
    // Opens a window. None when SDL cannot make one (the reason is logged).
    static std::unique_ptr<SdlRenderer> CreateWindowed(const WindowSettings& settings);
    // A software renderer drawing into a width x height surface; needs no video driver.
    static std::unique_ptr<SdlRenderer> CreateOffscreen(int width, int height);
    ~SdlRenderer() override;

    int OutputWidth() const override;
    int OutputHeight() const override;
    TextureId CreateTexture(const Image& image) override;
    TextureId UpdateTexture(TextureId texture, const Image& image) override;
    TextureId CreateRenderTarget(int width, int height) override;
    void DestroyTexture(TextureId texture) override;
    std::optional<std::pair<int, int>> TextureSize(TextureId texture) const override;
    void SetTarget(TextureId target) override;
    TextureId Target() const override { return m_target; }
    void Clear(Color color) override;
    void SetClip(std::optional<RectI> clip) override;
    std::optional<RectI> Clip() const override { return m_clip; }
    void DrawGeometry(TextureId texture, std::span<const Vertex2D> vertices, std::span<const int> indices,
                      BlendMode blend) override;
    // Drawn by our own rasteriser into the output when the renderer works in software, so that
    // the many small, mostly transparent quads of skeletons skip the general per-pixel path.
    void DrawPictureGeometry(TextureId texture, const Image& picture, std::span<const Vertex2D> vertices,
                             std::span<const int> indices, BlendMode blend) override;
    Image ReadPixels() override;
    void Present() override;

    bool IsSoftware() const { return m_software; }
    bool ReadsPictures() const override { return m_software; }
    SDL_Window* Window() const { return m_window; }
    // The name SDL gives the renderer in use ("software", "opengl", ...).
    std::string RendererName() const;

private:
    SdlRenderer() = default;
    TextureId Register(SDL_Texture* texture);
    SDL_Texture* FillTexture(Color color, int width, int height);
    bool DrawRectQuad(SDL_Texture* texture, std::span<const Vertex2D> vertices, std::span<const int> indices,
                      BlendMode blend);
    SDL_Texture* Find(TextureId texture) const;

    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    SDL_Surface* m_surface = nullptr;
    bool m_software = false;
    bool m_ownsVideo = false;
    TextureId m_target = 0;
    std::optional<RectI> m_clip;
    TextureId m_nextId = 1;
    std::unordered_map<TextureId, SDL_Texture*> m_textures;
    std::vector<uint32_t> m_scratchPixels;
    struct FillTextureEntry {
        uint32_t key;
        int width;
        int height;
        SDL_Texture* texture;
    };
    static constexpr size_t kFillTextures = 4;
    static constexpr float kLargeFillArea = 128.0f * 128.0f;
    std::vector<FillTextureEntry> m_fills;  // most recently used first
    std::vector<unsigned char> m_scratchVertices;
};

}  // namespace engine
