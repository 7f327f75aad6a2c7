#pragma once
// The software renderer's drawing, without SDL: textures and render targets are our own pixel
// buffers, each frame's draws are recorded into a draw list, and the list is drawn into our own
// frame (see DrawList) when the frame is finished or its pixels are wanted. With drawing threads
// (BandWorkers) a frame handed over by Submit is drawn by them while the caller records the
// next; without, Submit draws it at once. SdlRenderer shows the frame in a window, or keeps it
// off-screen.

#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/render/band_workers.h"
#include "engine/render/draw_list.h"
#include "engine/render/image.h"
#include "engine/render/pixel_buffer.h"
#include "engine/render/renderer.h"

namespace engine {

class SoftwareCanvas {
public:
    // Threads that draw beside the caller's: none draws on the caller's thread alone.
    SoftwareCanvas(int width, int height, int drawThreads);
    ~SoftwareCanvas();
    SoftwareCanvas(const SoftwareCanvas&) = delete;
    SoftwareCanvas& operator=(const SoftwareCanvas&) = delete;

    int Width() const { return m_frame->width; }
    int Height() const { return m_frame->height; }
    // Frames drawn from now on have this size (what is drawn so far is kept where it fits).
    void Resize(int width, int height);

    TextureId CreateTexture(const Image& image);
    TextureId UpdateTexture(TextureId texture, const Image& image);
    TextureId CreateRenderTarget(int width, int height);
    void DestroyTexture(TextureId texture);
    std::optional<std::pair<int, int>> TextureSize(TextureId texture) const;

    void SetTarget(TextureId target);
    TextureId Target() const { return m_target; }
    void Clear(Color color);
    void SetClip(std::optional<RectI> clip) { m_clip = clip; }
    std::optional<RectI> Clip() const { return m_clip; }
    // Whether anything was drawn (false for a texture unknown, or drawn into itself).
    bool Draw(TextureId texture, std::span<const Vertex2D> vertices, std::span<const int> indices,
              BlendMode blend);

    // The current target's pixels, with everything drawn before.
    Image ReadPixels();
    // Draws everything recorded before returning.
    void Finish();
    // Ends the frame: with drawing threads it is drawn by them from now on (once the frame
    // before is drawn), without it is drawn at once.
    void Submit();
    // Whether Submit returns before the frame is drawn.
    bool DrawsBehind() const { return m_workers != nullptr; }
    // Returns once the frame submitted last is drawn.
    void Wait();
    // The pixels of the frame submitted last: whole once Wait returns (none before any).
    const PixelBuffer* Submitted() const { return m_submitted.get(); }

private:
    struct Texture {
        std::shared_ptr<PixelBuffer> pixels;
        bool target = false;
        // For a render target: outside `painted` every pixel is `uniform` (what the last whole
        // clear left), so that a clear of that colour need only clear what was drawn since.
        uint32_t uniform = 0;
        RectI painted;
    };
    // The buffer drawn into next and its texture (none for the frame).
    const std::shared_ptr<PixelBuffer>& TargetPixels() const;
    RectI TargetClip() const;
    void MarkPainted(const RectI& drawn);
    // A buffer that may be written now: the texture's own, or a new one when the list draws from it.
    std::shared_ptr<PixelBuffer>& Writable(Texture& texture, int width, int height);
    void FinishIfLong();

    std::shared_ptr<PixelBuffer> m_frame;
    std::unordered_map<TextureId, Texture> m_textures;
    TextureId m_nextId = 1;
    TextureId m_target = 0;
    Texture* m_targetTexture = nullptr;
    std::optional<RectI> m_clip;
    const std::shared_ptr<PixelBuffer> m_noTexture;
    DrawList m_list;
    // The frame the threads draw, and its pixels.
    std::unique_ptr<BandWorkers> m_workers;
    DrawList m_drawing;
    std::shared_ptr<PixelBuffer> m_submitted;
};

}  // namespace engine
