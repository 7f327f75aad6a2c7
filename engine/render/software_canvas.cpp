/*
 * Records draws into m_list instead of painting at once; pixels change when Finish replays the
 * list, or when Submit swaps it into m_drawing for the workers. Buffers are held by shared_ptr, so
 * a recorded draw outlives a texture that is updated or destroyed after it. Each route that draws
 * a list calls Wait first, because two successive lists may write the same frame buffer.
 */
#include "engine/render/software_canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace engine {

namespace {

// A list this long is drawn before the frame ends, so that frames never finished (a test that
// draws and never shows) do not grow it without end.
constexpr size_t kLongList = size_t{64} << 20;

uint32_t ToArgb(Color color) {
    return (uint32_t{color.A8()} << 24) | (uint32_t{color.R8()} << 16) | (uint32_t{color.G8()} << 8) |
           uint32_t{color.B8()};
}

// The buffer must have the image's size: its pixel count sets the length of the loop, which reads
// four image bytes for each. Bytes 10 20 30 FF (hex) become 0xFF102030.
void CopyPicture(const Image& image, PixelBuffer& buffer) {
    const uint8_t* p = image.Bytes().data();
    for (uint32_t& pixel : buffer.pixels) {
        pixel = (uint32_t{p[3]} << 24) | (uint32_t{p[0]} << 16) | (uint32_t{p[1]} << 8) | uint32_t{p[2]};
        p += 4;
    }
    // An old mask would describe the previous picture, and Draw would then copy texels that need
    // blending.
    buffer.opaque.reset();
    OpaqueMask mask(image);
    if (!mask.None()) {
        buffer.opaque.emplace(std::move(mask));
    }
}

// An empty rectangle is passed over, not merged: joining {0,0,0,0} with {100,100,10,10} by their
// corners would give {0,0,110,110}.
RectI Union(const RectI& a, const RectI& b) {
    if (a.Empty()) {
        return b;
    }
    if (b.Empty()) {
        return a;
    }
    const int left = std::min(a.x, b.x);
    const int top = std::min(a.y, b.y);
    return {left, top, std::max(a.Right(), b.Right()) - left, std::max(a.Bottom(), b.Bottom()) - top};
}

// The pixels of the clip the triangles may touch (a pixel more each way than their corners).
RectI TrianglesBounds(std::span<const Vertex2D> vertices, const RectI& clip) {
    if (vertices.empty()) {
        return {};
    }
    const RectF bounds = BoundsOf(vertices);
    // Held to just past the clip first, so that the numbers stay in range.
    const auto within = [](float value, int low, int high) {
        return static_cast<int>(std::clamp(value, static_cast<float>(low - 2), static_cast<float>(high + 2)));
    };
    // The margin of two in the clamp outlasts the one taken off here: with a clip ending at 100, a
    // shape starting at 500 is held to 102, then 101, and its intersection with the clip is empty.
    const int x0 = within(std::floor(bounds.x), clip.x, clip.Right()) - 1;
    const int y0 = within(std::floor(bounds.y), clip.y, clip.Bottom()) - 1;
    const int x1 = within(std::ceil(bounds.x + bounds.w), clip.x, clip.Right()) + 1;
    const int y1 = within(std::ceil(bounds.y + bounds.h), clip.y, clip.Bottom()) + 1;
    return RectI::Intersect(clip, RectI{x0, y0, x1 - x0, y1 - y0});
}

}  // namespace

SoftwareCanvas::SoftwareCanvas(int width, int height, int drawThreads)
    : m_frame(std::make_shared<PixelBuffer>(std::max(0, width), std::max(0, height))),
      m_workers(drawThreads > 0 ? std::make_unique<BandWorkers>(drawThreads) : nullptr) {}

// m_drawing is destroyed before m_workers, so the threads must be done with that list before the
// members go.
SoftwareCanvas::~SoftwareCanvas() {
    Wait();
}

void SoftwareCanvas::Resize(int width, int height) {
    if (width != m_frame->width || height != m_frame->height) {
        m_frame = std::make_shared<PixelBuffer>(std::max(0, width), std::max(0, height));
    }
}

TextureId SoftwareCanvas::CreateTexture(const Image& image) {
    if (image.Empty()) {
        return 0;
    }
    auto pixels = std::make_shared<PixelBuffer>(image.Width(), image.Height());
    CopyPicture(image, *pixels);
    const TextureId id = m_nextId++;
    m_textures.emplace(id, Texture{std::move(pixels), false, 0, {}});
    return id;
}

// A new buffer does not get the old pixels, so the caller must write all of it, as CopyPicture
// does.
std::shared_ptr<PixelBuffer>& SoftwareCanvas::Writable(Texture& texture, int width, int height) {
    // The list still draws from (or into) the old pixels: they stay as they were for it.
    if (texture.pixels.use_count() > 1) {
        texture.pixels = std::make_shared<PixelBuffer>(width, height);
    }
    return texture.pixels;
}

// The id may change: another size or an unknown id gives a new texture, and an empty image gives
// 0. Callers must keep the returned id.
TextureId SoftwareCanvas::UpdateTexture(TextureId id, const Image& image) {
    auto it = m_textures.find(id);
    if (it == m_textures.end() || it->second.pixels->width != image.Width() ||
        it->second.pixels->height != image.Height()) {
        DestroyTexture(id);
        return CreateTexture(image);
    }
    Texture& texture = it->second;
    CopyPicture(image, *Writable(texture, image.Width(), image.Height()));
    if (texture.target) {
        // No pixel is known to be `uniform` any more; without this a Clear of that colour would
        // leave the picture standing.
        texture.painted = {0, 0, image.Width(), image.Height()};
    }
    return id;
}

TextureId SoftwareCanvas::CreateRenderTarget(int width, int height) {
    if (width <= 0 || height <= 0) {
        Log::Error("renderer: cannot make a {}x{} render target", width, height);
        return 0;
    }
    // Starts clear.
    const TextureId id = m_nextId++;
    m_textures.emplace(id, Texture{std::make_shared<PixelBuffer>(width, height), true, 0, {}});
    return id;
}

void SoftwareCanvas::DestroyTexture(TextureId id) {
    auto it = m_textures.find(id);
    if (it == m_textures.end()) {
        return;
    }
    // m_targetTexture points into the map entry about to be erased, so drawing goes back to the
    // frame first.
    if (m_target == id) {
        SetTarget(0);
    }
    // What the list draws from it keeps its pixels until the list is drawn.
    m_textures.erase(it);
}

std::optional<std::pair<int, int>> SoftwareCanvas::TextureSize(TextureId id) const {
    auto it = m_textures.find(id);
    if (it == m_textures.end()) {
        return std::nullopt;
    }
    return std::make_pair(it->second.pixels->width, it->second.pixels->height);
}

// An unknown id leaves target and clip as they were; a valid one drops the clip, even when the
// target stays the same. The kept pointer survives later insertions, since unordered_map does not
// move its elements.
void SoftwareCanvas::SetTarget(TextureId target) {
    Texture* texture = nullptr;
    if (target != 0) {
        auto it = m_textures.find(target);
        if (it == m_textures.end() || !it->second.target) {
            Log::Error("renderer: no render target {}", target);
            return;
        }
        texture = &it->second;
    }
    m_target = target;
    m_targetTexture = texture;
    m_clip.reset();
}

const std::shared_ptr<PixelBuffer>& SoftwareCanvas::TargetPixels() const {
    return m_targetTexture != nullptr ? m_targetTexture->pixels : m_frame;
}

RectI SoftwareCanvas::TargetClip() const {
    const PixelBuffer& target = *TargetPixels();
    const RectI whole{0, 0, target.width, target.height};
    return m_clip ? RectI::Intersect(whole, *m_clip) : whole;
}

// One rectangle holds all the drawing, so distant marks also take in the area between them; that
// costs a larger fill later but misses no pixel. The frame keeps no such record.
void SoftwareCanvas::MarkPainted(const RectI& drawn) {
    if (m_targetTexture != nullptr && !drawn.Empty()) {
        m_targetTexture->painted = Union(m_targetTexture->painted, drawn);
    }
}

// For a 100x100 target last cleared to a colour, with only {10,10,20,20} drawn since, clearing to
// that colour again fills 400 pixels rather than 10,000, and a further clear records nothing.
void SoftwareCanvas::Clear(Color color) {
    RectI area = TargetClip();
    const uint32_t pixel = ToArgb(color);
    if (Texture* texture = m_targetTexture) {
        const RectI whole{0, 0, texture->pixels->width, texture->pixels->height};
        if (pixel == texture->uniform) {
            // Outside what was drawn since, the pixels already are this colour.
            area = RectI::Intersect(area, texture->painted);
            // With a narrower clip, drawing outside it remains, so `painted` may be emptied only
            // when the clip takes in the whole target.
            if (TargetClip() == whole) {
                texture->painted = {};
            }
        } else if (area == whole) {
            texture->uniform = pixel;
            texture->painted = {};
        } else {
            MarkPainted(area);
        }
    }
    if (area.Empty()) {
        return;
    }
    m_list.Into(TargetPixels());
    m_list.Fill(area, pixel);
    FinishIfLong();
}

bool SoftwareCanvas::Draw(TextureId id, std::span<const Vertex2D> vertices, std::span<const int> indices,
                          BlendMode blend) {
    const std::shared_ptr<PixelBuffer>* texture = nullptr;
    if (id != 0) {
        auto it = m_textures.find(id);
        if (it == m_textures.end()) {
            return false;
        }
        if (id == m_target) {
            Log::Error("renderer: render target {} cannot be drawn into itself", id);
            return false;
        }
        texture = &it->second.pixels;
    }
    const RectI clip = TargetClip();
    if (clip.Empty()) {
        return false;
    }
    const std::shared_ptr<PixelBuffer>& pixels = texture != nullptr ? *texture : m_noTexture;
    m_list.Into(TargetPixels());
    if (const std::optional<UprightQuad> quad = UprightQuadOf(vertices, indices)) {
        // An opaque part drawn without see-through covers what is below: its texels are copied.
        const bool opaque = pixels != nullptr && pixels->opaque && blend == BlendMode::Alpha &&
                            quad->color.A8() == 255 &&
                            pixels->opaque->Covers(SampledTexels(*quad, clip, pixels->width, pixels->height));
        // `opaque` is judged by the sampled texels alone, so a solid part of a picture with
        // see-through edges still counts; a quad alpha of 254 does not.
        m_list.Quad(pixels, *quad, clip, blend, opaque);
        MarkPainted(CoveredPixels(*quad, clip));
    } else {
        // Held to the pixels they may touch, so that bands of other rows pass them by at once.
        const RectI bounds = TrianglesBounds(vertices, clip);
        m_list.Triangles(pixels, vertices, indices, bounds, blend);
        MarkPainted(bounds);
    }
    FinishIfLong();
    return true;
}

void SoftwareCanvas::FinishIfLong() {
    if (m_list.Bytes() > kLongList) {
        Finish();
    }
}

void SoftwareCanvas::Finish() {
    // The submitted list comes earlier in drawing order, and may still be writing the frame this
    // list draws into.
    Wait();
    if (m_workers) {
        m_workers->Start(m_list);
        m_workers->Wait();
    } else {
        for (size_t pass = 0; pass < m_list.Passes(); ++pass) {
            m_list.DrawPass(pass, 0, 1);
        }
    }
    m_list.Reset();
}

void SoftwareCanvas::Submit() {
    if (!m_workers) {
        Finish();
        m_submitted = m_frame;
        return;
    }
    Wait();
    // Wait has emptied m_drawing, so the swap gives recording an empty list and the threads the
    // full one, which must stay untouched until the next Wait.
    std::swap(m_list, m_drawing);
    m_workers->Start(m_drawing);
    // Holding the buffer here keeps the submitted pixels alive when Resize replaces m_frame.
    m_submitted = m_frame;
}

void SoftwareCanvas::Wait() {
    if (m_workers) {
        m_workers->Wait();
        // Lets go of the buffers it drew from, so that they may be written in place again.
        m_drawing.Reset();
    }
}

Image SoftwareCanvas::ReadPixels() {
    Finish();
    const PixelBuffer& target = *TargetPixels();
    Image image(target.width, target.height);
    uint8_t* out = image.Bytes().data();
    for (const uint32_t pixel : target.pixels) {
        out[0] = static_cast<uint8_t>(pixel >> 16);
        out[1] = static_cast<uint8_t>(pixel >> 8);
        out[2] = static_cast<uint8_t>(pixel);
        out[3] = static_cast<uint8_t>(pixel >> 24);
        out += 4;
    }
    return image;
}

}  // namespace engine
