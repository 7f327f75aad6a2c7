#pragma once
// The SDL renderer: a window with the renderer its settings choose (see RendererChoice), or an
// off-screen software frame with no window at all. In software the frames are drawn by our own
// code (SoftwareCanvas), without an SDL renderer, and shown through the window's surface; they are
// byte-identical on every machine, which is what image comparisons in tests rely on.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/render/software_canvas.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// Which renderer a window draws with. Automatic takes the accelerated one unless its GL driver
// draws in software itself (a machine without a graphics processor, a virtual display): SDL's
// software renderer then costs less memory and processor time a frame. Accelerated always takes
// an accelerated renderer where SDL has one; Software always the software one. Where SDL has no
// accelerated renderer (the dummy video driver), each falls back to the software one.
enum class RendererChoice { Automatic, Accelerated, Software };

// Whether a GL driver of this GL_RENDERER name rasterises on the processor.
bool IsSoftwareRasteriser(std::string_view glRenderer);
// Whether a window of this choice, whose accelerated renderer is GL-based with a driver that
// draws in software (or not), takes the software renderer.
bool TakesSoftwareRenderer(RendererChoice choice, bool glDrawsInSoftware);

// Threads that draw a software frame beside the main thread: a few, leaving one core to it
// (none on a single core, where the main thread draws).
constexpr int kAutomaticDrawThreads = -1;
int DrawThreads(int asked);

struct WindowSettings {
    std::string title = "herotown";
    int width = 1280;
    int height = 720;
    RendererChoice renderer = RendererChoice::Automatic;
    bool vsync = true;  // ask for it; headless drivers ignore it, so the loop limits frames itself
    bool resizable = true;
    bool hidden = false;
    int drawThreads = kAutomaticDrawThreads;  // software only
};

class SdlRenderer final : public Renderer {
public:
    // Opens a window. None when SDL cannot make one (the reason is logged).
    static std::unique_ptr<SdlRenderer> CreateWindowed(const WindowSettings& settings);
    // A software renderer drawing into a width x height surface; needs no video driver.
    static std::unique_ptr<SdlRenderer> CreateOffscreen(int width, int height,
                                                        int drawThreads = kAutomaticDrawThreads);
    ~SdlRenderer() override;

    int OutputWidth() const override;
    int OutputHeight() const override;
    TextureId CreateTexture(const Image& image) override;
    TextureId UpdateTexture(TextureId texture, const Image& image) override;
    TextureId CreateRenderTarget(int width, int height) override;
    void DestroyTexture(TextureId texture) override;
    std::optional<std::pair<int, int>> TextureSize(TextureId texture) const override;
    void SetTarget(TextureId target) override;
    TextureId Target() const override;
    void Clear(Color color) override;
    void SetClip(std::optional<RectI> clip) override;
    std::optional<RectI> Clip() const override;
    void DrawGeometry(TextureId texture, std::span<const Vertex2D> vertices, std::span<const int> indices,
                      BlendMode blend) override;
    // In software the texture's own pixels are the picture's: drawn like any geometry.
    void DrawPictureGeometry(TextureId texture, const Image& picture, std::span<const Vertex2D> vertices,
                             std::span<const int> indices, BlendMode blend) override;
    Image ReadPixels() override;
    void Present() override;

    bool IsSoftware() const { return m_canvas != nullptr; }
    // Software draws from its own copies of the pictures as well.
    bool ReadsPictures() const override { return false; }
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
    // Shows a software frame in the window.
    void ShowFrame(const PixelBuffer& frame);
    void FollowWindowSize() const;

    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_renderer = nullptr;  // none in software
    std::unique_ptr<SoftwareCanvas> m_canvas;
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
