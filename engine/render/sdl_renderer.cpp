/*
 * Draws either through an SDL_Renderer or through a SoftwareCanvas: a renderer handed out by one
 * of the two factories has just one of them, and the methods test m_canvas first to pass the call
 * on. On the SDL path, ids lead to SDL textures in m_textures, upright quads go through
 * DrawRectQuad and other shapes through SDL_RenderGeometry. On the canvas path, Present submits
 * the frame and ShowFrame copies a submitted one to the window, if there is one. m_target and
 * m_clip belong to the SDL path, as the canvas keeps its own.
 */
#include "engine/render/sdl_renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <thread>

#include "engine/core/log.h"

namespace engine {

namespace {

// Images are R, G, B, A bytes; textures are kept in the software renderer's native 32-bit format
// so that its blitters take their fast paths.
constexpr Uint32 kTextureFormat = SDL_PIXELFORMAT_ARGB8888;

// Packs four bytes into one number with alpha on top: R 255, G 128, B 0, A 64 becomes 0x40FF8000.
// `out` is resized to the picture, so one scratch vector serves pictures of different sizes.
void ToArgb(const Image& image, std::vector<uint32_t>& out) {
    out.resize(static_cast<size_t>(image.Width()) * image.Height());
    const uint8_t* p = image.Bytes().data();
    for (size_t i = 0; i < out.size(); ++i, p += 4) {
        out[i] = (uint32_t{p[3]} << 24) | (uint32_t{p[0]} << 16) | (uint32_t{p[1]} << 8) | uint32_t{p[2]};
    }
}

SDL_BlendMode ToSdl(BlendMode blend) {
    return blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

}  // namespace

// Looks for the names anywhere in the string, minding case, since drivers add versions and details
// around them. An empty name matches none, so a renderer not drawn through GL counts as hardware
// here.
bool IsSoftwareRasteriser(std::string_view glRenderer) {
    for (const std::string_view software : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"}) {
        if (glRenderer.find(software) != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

// CreateWindowed asks this twice with different evidence: first whether a graphics device is
// missing, then whether the GL driver that was loaded names a software rasteriser. Only Automatic
// heeds the evidence.
bool TakesSoftwareRenderer(RendererChoice choice, bool glDrawsInSoftware) {
    switch (choice) {
        case RendererChoice::Software:
            return true;
        case RendererChoice::Accelerated:
            return false;
        case RendererChoice::Automatic:
            return glDrawsInSoftware;
    }
    // Reached only by a value outside the enumerators.
    return false;
}

namespace {

// Whether the machine has a graphics processor a GL driver can draw on (a render node of the
// kernel's graphics drivers).
bool HasGraphicsDevice() {
    // Passing an error code makes a missing directory give an empty listing instead of an
    // exception, so a machine without it answers false. An entry such as renderD128 counts, card0
    // does not.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
        if (entry.path().filename().string().starts_with("renderD")) {
            return true;
        }
    }
    return false;
}

// The GL_RENDERER name of the renderer's GL driver; empty for a renderer not drawn through GL.
std::string GlRendererName(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    // Comparing six characters takes in SDL's "opengles2" driver as well as "opengl".
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) {
        return {};
    }
    constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER
    using GetString = const unsigned char* (*)(unsigned);
    // glGetString needs a current GL context, so this works only after the renderer has been made;
    // a null function or a null answer both end as an empty name.
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString != nullptr ? getString(kGlRenderer) : nullptr;
    return name != nullptr ? std::string(reinterpret_cast<const char*>(name)) : std::string();
}

}  // namespace

// Zero or more is taken as asked, even above kMostThreads. A negative number chooses by the
// machine, leaving one core for the calling thread: 4 cores give 3, 16 give 4, and 1 core or an
// unknown count (0) gives 0.
int DrawThreads(int asked) {
    constexpr int kMostThreads = 4;
    if (asked >= 0) {
        return asked;
    }
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(cores - 1, 0, kMostThreads);
}

std::unique_ptr<SdlRenderer> SdlRenderer::CreateWindowed(const WindowSettings& settings) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error("renderer: cannot start video: {}", SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<SdlRenderer> r(new SdlRenderer());
    // Set right after video has started, so that from here on an early return lets the destructor
    // stop it again, along with whatever else was made by then.
    r->m_ownsVideo = true;
    Uint32 windowFlags = SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.resizable) {
        windowFlags |= SDL_WINDOW_RESIZABLE;
    }
    if (settings.hidden) {
        windowFlags |= SDL_WINDOW_HIDDEN;
    }
    // Called a second time when the first window turns out to have a GL driver that draws in
    // software.
    auto openWindow = [&] {
        r->m_window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       settings.width, settings.height, windowFlags);
        if (r->m_window == nullptr) {
            Log::Error("renderer: cannot open a window: {}", SDL_GetError());
        }
        return r->m_window != nullptr;
    };
    if (!openWindow()) {
        return nullptr;
    }
    Uint32 vsync = settings.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    // Without a graphics processor GL would draw in software too: it is never loaded then.
    if (!TakesSoftwareRenderer(settings.renderer, !HasGraphicsDevice())) {
        r->m_renderer = SDL_CreateRenderer(r->m_window, -1,
                                           SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | vsync);
    }
    // A null renderer here means that software was chosen or that SDL could not make an
    // accelerated one; both go on to the canvas below.
    if (r->m_renderer != nullptr) {
        const std::string gl = GlRendererName(r->m_renderer);
        // The driver's name is known only now. Accelerated keeps even a software GL driver, while
        // Automatic gives it up for the canvas.
        if (TakesSoftwareRenderer(settings.renderer, IsSoftwareRasteriser(gl))) {
            Log::Info("renderer: the GL driver ({}) draws in software; the software renderer costs less", gl);
            // The renderer goes before the window it draws in. The window is then opened anew
            // because SDL does not let a window's surface be used together with a renderer on that
            // window. Both pointers are cleared, so a failed reopening leaves the destructor
            // nothing to free twice.
            SDL_DestroyRenderer(r->m_renderer);
            r->m_renderer = nullptr;
            SDL_DestroyWindow(r->m_window);
            r->m_window = nullptr;
            if (!openWindow()) {
                return nullptr;
            }
        }
    }
    if (r->m_renderer == nullptr) {
        // Asked for, chosen above, or the only one (the dummy driver and some machines have no
        // accelerated renderer): drawn by our own code and shown through the window's surface,
        // which is SDL's own memory, not a GL texture, so that SDL does not load a GL driver.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        // Asked in pixels, not taken from the settings: on a high-DPI display at double scale, a
        // 1280x720 window has 2560x1440 pixels to fill.
        int w = 0;
        int h = 0;
        SDL_GetWindowSizeInPixels(r->m_window, &w, &h);
        r->m_canvas = std::make_unique<SoftwareCanvas>(w, h, DrawThreads(settings.drawThreads));
        Log::Info("renderer: software ({}x{}, {} drawing threads)", w, h, DrawThreads(settings.drawThreads));
        return r;
    }
    SDL_RendererInfo info;
    SDL_GetRendererInfo(r->m_renderer, &info);
    SDL_SetRenderDrawBlendMode(r->m_renderer, SDL_BLENDMODE_BLEND);
    Log::Info("renderer: {} ({}x{})", info.name, r->OutputWidth(), r->OutputHeight());
    return r;
}

// Makes neither a window nor SDL video, only a canvas. With m_window null, Present submits frames
// without showing them and FollowWindowSize leaves the size as given here.
std::unique_ptr<SdlRenderer> SdlRenderer::CreateOffscreen(int width, int height, int drawThreads) {
    if (width <= 0 || height <= 0) {
        Log::Error("renderer: cannot make a {}x{} frame", width, height);
        return nullptr;
    }
    std::unique_ptr<SdlRenderer> r(new SdlRenderer());
    r->m_canvas = std::make_unique<SoftwareCanvas>(width, height, DrawThreads(drawThreads));
    return r;
}

// Textures go before the renderer, since SDL_DestroyRenderer frees the textures that are left and
// their pointers would then be stale. The window follows, and video stops last, only if this
// renderer started it.
SdlRenderer::~SdlRenderer() {
    m_canvas.reset();
    for (const FillTextureEntry& fill : m_fills) {
        SDL_DestroyTexture(fill.texture);
    }
    for (auto& [id, texture] : m_textures) {
        SDL_DestroyTexture(texture);
    }
    if (m_renderer != nullptr) {
        SDL_DestroyRenderer(m_renderer);
    }
    if (m_window != nullptr) {
        SDL_DestroyWindow(m_window);
    }
    if (m_ownsVideo) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

int SdlRenderer::OutputWidth() const {
    if (m_canvas) {
        // Asking for the size also brings the canvas to the window's current size, so the answer
        // is the size the next frame is drawn at.
        FollowWindowSize();
        return m_canvas->Width();
    }
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(m_renderer, &w, &h);
    return w;
}

int SdlRenderer::OutputHeight() const {
    if (m_canvas) {
        FollowWindowSize();
        return m_canvas->Height();
    }
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(m_renderer, &w, &h);
    return h;
}

std::string SdlRenderer::RendererName() const {
    if (m_canvas) {
        return "software";
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(m_renderer, &info) != 0) {
        return "";
    }
    return info.name;
}

// Ids count upwards and are not given back on destruction, so an old id finds nothing instead of a
// newer texture.
TextureId SdlRenderer::Register(SDL_Texture* texture) {
    TextureId id = m_nextId++;
    m_textures.emplace(id, texture);
    return id;
}

SDL_Texture* SdlRenderer::Find(TextureId texture) const {
    auto it = m_textures.find(texture);
    return it == m_textures.end() ? nullptr : it->second;
}

TextureId SdlRenderer::CreateTexture(const Image& image) {
    if (m_canvas) {
        return m_canvas->CreateTexture(image);
    }
    if (image.Empty()) {
        return 0;
    }
    SDL_Texture* texture = SDL_CreateTexture(m_renderer, kTextureFormat, SDL_TEXTUREACCESS_STATIC,
                                             image.Width(), image.Height());
    if (texture == nullptr) {
        Log::Error("renderer: cannot make a {}x{} texture: {}", image.Width(), image.Height(),
                   SDL_GetError());
        return 0;
    }
    ToArgb(image, m_scratchPixels);
    SDL_UpdateTexture(texture, nullptr, m_scratchPixels.data(), image.Width() * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return Register(texture);
}

// Pixels are replaced in place only if the size is the same. Otherwise the old texture is
// destroyed and a new id comes back, so callers must store the result; an empty picture ends as 0
// with the old texture gone.
TextureId SdlRenderer::UpdateTexture(TextureId id, const Image& image) {
    if (m_canvas) {
        return m_canvas->UpdateTexture(id, image);
    }
    SDL_Texture* texture = Find(id);
    int w = 0;
    int h = 0;
    if (texture == nullptr || SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) != 0 ||
        w != image.Width() || h != image.Height()) {
        DestroyTexture(id);
        return CreateTexture(image);
    }
    ToArgb(image, m_scratchPixels);
    SDL_UpdateTexture(texture, nullptr, m_scratchPixels.data(), image.Width() * 4);
    return id;
}

TextureId SdlRenderer::CreateRenderTarget(int width, int height) {
    if (m_canvas) {
        return m_canvas->CreateRenderTarget(width, height);
    }
    SDL_Texture* texture =
        SDL_CreateTexture(m_renderer, kTextureFormat, SDL_TEXTUREACCESS_TARGET, width, height);
    if (texture == nullptr) {
        Log::Error("renderer: cannot make a {}x{} render target: {}", width, height, SDL_GetError());
        return 0;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return Register(texture);
}

void SdlRenderer::DestroyTexture(TextureId id) {
    if (m_canvas) {
        m_canvas->DestroyTexture(id);
        return;
    }
    auto it = m_textures.find(id);
    if (it == m_textures.end()) {
        return;
    }
    // Drawing moves to the output before the texture is freed, so that SDL is not left with a dead
    // target. This drops the clip as well.
    if (m_target == id) {
        SetTarget(0);
    }
    SDL_DestroyTexture(it->second);
    m_textures.erase(it);
}

std::optional<std::pair<int, int>> SdlRenderer::TextureSize(TextureId id) const {
    if (m_canvas) {
        return m_canvas->TextureSize(id);
    }
    SDL_Texture* texture = Find(id);
    int w = 0;
    int h = 0;
    if (texture == nullptr || SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) != 0) {
        return std::nullopt;
    }
    return std::make_pair(w, h);
}

void SdlRenderer::SetTarget(TextureId target) {
    if (m_canvas) {
        m_canvas->SetTarget(target);
        return;
    }
    SDL_Texture* texture = target == 0 ? nullptr : Find(target);
    // An unknown id leaves both the target and the clip as they were.
    if (target != 0 && texture == nullptr) {
        Log::Error("renderer: no render target {}", target);
        return;
    }
    SDL_SetRenderTarget(m_renderer, texture);
    m_target = target;
    // A clip is in pixels of its target, so the old rectangle means nothing in the new one;
    // callers set theirs after the target.
    SetClip(std::nullopt);
}

TextureId SdlRenderer::Target() const {
    return m_canvas ? m_canvas->Target() : m_target;
}

std::optional<RectI> SdlRenderer::Clip() const {
    return m_canvas ? m_canvas->Clip() : m_clip;
}

void SdlRenderer::Clear(Color color) {
    if (m_canvas) {
        m_canvas->Clear(color);
        return;
    }
    SDL_SetRenderDrawColor(m_renderer, color.R8(), color.G8(), color.B8(), color.A8());
    // Clearing ignores the clip rectangle in SDL; fill the clip instead so clipped clears stay inside.
    if (m_clip) {
        // Without blending, the fill replaces the pixels, alpha included, as a real clear does; a
        // clear to see-through black would otherwise change nothing.
        SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
        SDL_Rect r{m_clip->x, m_clip->y, m_clip->w, m_clip->h};
        SDL_RenderFillRect(m_renderer, &r);
        SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
    } else {
        SDL_RenderClear(m_renderer);
    }
}

void SdlRenderer::SetClip(std::optional<RectI> clip) {
    if (m_canvas) {
        m_canvas->SetClip(clip);
        return;
    }
    // The rectangle is kept as given, even when SDL gets another one below, so Clip() returns what
    // was set and DrawGeometry can tell that it is empty.
    m_clip = clip;
    if (clip) {
        // SDL treats an empty clip rectangle as "no clipping"; keep a 0-sized clip drawing nothing.
        SDL_Rect r{clip->x, clip->y, clip->w, clip->h};
        if (clip->Empty()) {
            r = {-10, -10, 1, 1};
        }
        SDL_RenderSetClipRect(m_renderer, &r);
    } else {
        SDL_RenderSetClipRect(m_renderer, nullptr);
    }
}

// Gives a texture of at least the asked size with the colour's alpha already set on it. The key
// leaves alpha out, so a fade from one alpha to another reuses one texture. The pointer stays
// owned by m_fills and may be destroyed by a later call that makes another fill.
SDL_Texture* SdlRenderer::FillTexture(Color color, int width, int height) {
    // Large see-through fills (overlays, touch blockers) blend much faster as an opaque texture of
    // that colour drawn with an alpha than as a blended fill, so a few are kept by colour.
    uint32_t key = (uint32_t{color.R8()} << 16) | (uint32_t{color.G8()} << 8) | color.B8();
    for (auto it = m_fills.begin(); it != m_fills.end(); ++it) {
        if (it->key == key && it->width >= width && it->height >= height) {
            if (it != m_fills.begin()) {
                // Moves the match to the front and the ones before it back by one: A B C with a
                // hit on C becomes C A B. The list thus runs from latest to longest unused.
                std::rotate(m_fills.begin(), it, it + 1);
            }
            SDL_SetTextureAlphaMod(m_fills.front().texture, color.A8());
            return m_fills.front().texture;
        }
    }
    // Made at least as large as the output, so that later fills of this colour up to that size
    // find it again.
    width = std::max(width, OutputWidth());
    height = std::max(height, OutputHeight());
    SDL_Texture* texture =
        SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STATIC, width, height);
    if (texture == nullptr) {
        // The caller then falls back to a plain blended fill.
        return nullptr;
    }
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * height, key);
    SDL_UpdateTexture(texture, nullptr, pixels.data(), width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureAlphaMod(texture, color.A8());
    m_fills.insert(m_fills.begin(), {key, width, height, texture});
    // The new entry sits at the front, so the one dropped is the longest unused.
    if (m_fills.size() > kFillTextures) {
        SDL_DestroyTexture(m_fills.back().texture);
        m_fills.pop_back();
    }
    return texture;
}

// True means the quad is dealt with, even if nothing of it shows; false means that DrawGeometry
// must draw it as triangles. Corners count as top-left, top-right, bottom-right, bottom-left, the
// order DrawQuad gives them.
bool SdlRenderer::DrawRectQuad(SDL_Texture* texture, std::span<const Vertex2D> v,
                               std::span<const int> indices, BlendMode blend) {
    // An upright rectangle of one colour (most UI quads) goes through the rectangle calls, which
    // the software renderer blits far faster than it fills triangles.
    if (v.size() != 4 || indices.size() != 6 || indices[0] != 0 || indices[1] != 1 || indices[2] != 2 ||
        indices[3] != 0 || indices[4] != 2 || indices[5] != 3) {
        return false;
    }
    // Exact comparison: a quad turned even slightly fails here and goes the triangle way.
    if (v[0].y != v[1].y || v[2].y != v[3].y || v[0].x != v[3].x || v[1].x != v[2].x) {
        return false;
    }
    // The texture must run along the sides too; a picture given a quarter turn through its u and v
    // fails, as a rectangle copy can only mirror.
    if (v[0].v != v[1].v || v[2].v != v[3].v || v[0].u != v[3].u || v[1].u != v[2].u) {
        return false;
    }
    const Color& c = v[0].color;
    if (!(v[1].color == c) || !(v[2].color == c) || !(v[3].color == c)) {
        return false;
    }
    // A mirrored quad may have corner 0 on the right or at the bottom, so the edges are sorted;
    // the flip further down makes up for it.
    float x0 = std::min(v[0].x, v[1].x);
    float x1 = std::max(v[0].x, v[1].x);
    float y0 = std::min(v[0].y, v[3].y);
    float y1 = std::max(v[0].y, v[3].y);
    SDL_FRect dst{x0, y0, x1 - x0, y1 - y0};
    if (dst.w <= 0 || dst.h <= 0) {
        return true;
    }
    if (texture == nullptr) {
        // Only the part inside the target shows; the fill texture need be no larger than that
        // (an overlay drawn far past the screen's edges would otherwise make one that large).
        int targetWidth = OutputWidth();
        int targetHeight = OutputHeight();
        if (m_target != 0) {
            SDL_QueryTexture(Find(m_target), nullptr, nullptr, &targetWidth, &targetHeight);
        }
        const float left = std::max(dst.x, 0.0f);
        const float top = std::max(dst.y, 0.0f);
        // The right and bottom edges are cut first and turned back into sizes: x -100 and width
        // 2000 on a target 1280 wide give left 0 and width 1280.
        dst.w = std::min(dst.x + dst.w, static_cast<float>(targetWidth)) - left;
        dst.h = std::min(dst.y + dst.h, static_cast<float>(targetHeight)) - top;
        dst.x = left;
        dst.y = top;
        if (dst.w <= 0 || dst.h <= 0) {
            return true;
        }
        if (blend == BlendMode::Alpha && c.A8() < 255 && dst.w * dst.h >= kLargeFillArea) {
            // The texture is asked for rounded up and read rounded to nearest, so the source stays
            // inside it: a width of 300.4 asks for 301 and reads 300.
            if (SDL_Texture* fill =
                    FillTexture(c, static_cast<int>(std::ceil(dst.w)), static_cast<int>(std::ceil(dst.h)))) {
                SDL_Rect src{0, 0, static_cast<int>(std::lround(dst.w)),
                             static_cast<int>(std::lround(dst.h))};
                SDL_RenderCopyF(m_renderer, fill, &src, &dst);
                return true;
            }
        }
        // An opaque fill covers what is below whatever the blending; copying is much faster.
        bool opaque = blend == BlendMode::Alpha && c.A8() == 255;
        SDL_SetRenderDrawBlendMode(m_renderer, opaque ? SDL_BLENDMODE_NONE : ToSdl(blend));
        SDL_SetRenderDrawColor(m_renderer, c.R8(), c.G8(), c.B8(), c.A8());
        SDL_RenderFillRectF(m_renderer, &dst);
        return true;
    }
    int tw = 0;
    int th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    float u0 = v[0].u;
    float u1 = v[1].u;
    float vt = v[0].v;
    float vb = v[3].v;
    int flip = SDL_FLIP_NONE;
    // Mirroring is needed only when the texture and the corners run in opposite directions. With u
    // from 1 to 0 and x rising it flips; with both falling the two cancel out.
    if ((u1 < u0) != (v[1].x < v[0].x)) {
        flip |= SDL_FLIP_HORIZONTAL;
    }
    if ((vb < vt) != (v[3].y < v[0].y)) {
        flip |= SDL_FLIP_VERTICAL;
    }
    // From 0..1 to whole texels: u from 0.25 to 0.75 of a picture 64 wide starts at texel 16 and
    // is 32 wide. A region that rounds to no texels draws nothing.
    float su = std::min(u0, u1) * tw;
    float sv = std::min(vt, vb) * th;
    SDL_Rect src{static_cast<int>(std::lround(su)), static_cast<int>(std::lround(sv)),
                 static_cast<int>(std::lround(std::fabs(u1 - u0) * tw)),
                 static_cast<int>(std::lround(std::fabs(vb - vt) * th))};
    if (src.w <= 0 || src.h <= 0) {
        return true;
    }
    SDL_SetTextureBlendMode(texture, ToSdl(blend));
    SDL_SetTextureColorMod(texture, c.R8(), c.G8(), c.B8());
    SDL_SetTextureAlphaMod(texture, c.A8());
    if (flip == SDL_FLIP_NONE) {
        SDL_RenderCopyF(m_renderer, texture, &src, &dst);
    } else {
        SDL_RenderCopyExF(m_renderer, texture, &src, &dst, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
    }
    // These multipliers stay with the texture in SDL, so they go back to neutral for the next user
    // of it.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    return true;
}

void SdlRenderer::DrawGeometry(TextureId id, std::span<const Vertex2D> vertices, std::span<const int> indices,
                               BlendMode blend) {
    if (m_canvas) {
        // Only draws the canvas reports as done are counted.
        if (m_canvas->Draw(id, vertices, indices, blend)) {
            CountDrawCall();
        }
        return;
    }
    SDL_Texture* texture = id == 0 ? nullptr : Find(id);
    // Id 0 means colour alone, but an unknown id draws nothing, so a destroyed texture does not
    // show up as a plain coloured shape.
    if (id != 0 && texture == nullptr) {
        return;
    }
    if (m_clip && m_clip->Empty()) {
        return;
    }
    if (DrawRectQuad(texture, vertices, indices, blend)) {
        CountDrawCall();
        return;
    }
    // The buffer is kept between draws, so a frame with many batches does not allocate for each
    // one.
    m_scratchVertices.resize(vertices.size() * sizeof(SDL_Vertex));
    auto* out = reinterpret_cast<SDL_Vertex*>(m_scratchVertices.data());
    for (size_t i = 0; i < vertices.size(); ++i) {
        const Vertex2D& v = vertices[i];
        out[i].position = {v.x, v.y};
        out[i].color = {v.color.R8(), v.color.G8(), v.color.B8(), v.color.A8()};
        out[i].tex_coord = {v.u, v.v};
    }
    if (texture != nullptr) {
        SDL_SetTextureBlendMode(texture, ToSdl(blend));
    } else {
        SDL_SetRenderDrawBlendMode(m_renderer, ToSdl(blend));
    }
    SDL_RenderGeometry(m_renderer, texture, out, static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
    CountDrawCall();
}

void SdlRenderer::DrawPictureGeometry(TextureId id, const Image& picture, std::span<const Vertex2D> vertices,
                                      std::span<const int> indices, BlendMode blend) {
    (void)picture;
    // Both paths draw from the texture the id names, so the picture is not needed.
    DrawGeometry(id, vertices, indices, blend);
}

Image SdlRenderer::ReadPixels() {
    if (m_canvas) {
        return m_canvas->ReadPixels();
    }
    int w = 0;
    int h = 0;
    // For a target, the size comes from its texture; if that cannot be found, w and h stay 0 and
    // an empty image is returned without reading.
    if (m_target == 0) {
        SDL_GetRendererOutputSize(m_renderer, &w, &h);
    } else if (auto size = TextureSize(m_target)) {
        w = size->first;
        h = size->second;
    }
    Image image(w, h);
    if (w > 0 && h > 0) {
        // RGBA32 names the byte order R, G, B, A whatever the machine, which is how Image stores
        // its pixels. SDL does not promise what the output holds after Present, so a frame is read
        // before it.
        SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, image.Bytes().data(), w * 4);
    }
    return image;
}

void SdlRenderer::Present() {
    if (m_canvas) {
        // When the canvas draws behind, the window runs one frame late: wait for the last
        // submitted frame, show it, then submit the new one. Otherwise the frame is submitted and
        // shown in the same call.
        if (m_canvas->DrawsBehind()) {
            // The frame before is shown once drawn, while this one is drawn behind.
            m_canvas->Wait();
            // Before the first Submit there may be no frame to show yet.
            if (m_window != nullptr && m_canvas->Submitted() != nullptr) {
                ShowFrame(*m_canvas->Submitted());
            }
            m_canvas->Submit();
        } else {
            m_canvas->Submit();
            if (m_window != nullptr) {
                ShowFrame(*m_canvas->Submitted());
            }
        }
        return;
    }
    SDL_RenderPresent(m_renderer);
}

void SdlRenderer::ShowFrame(const PixelBuffer& frame) {
    // Asked for at every frame, because SDL replaces the surface when the window changes size and
    // an older pointer would be stale.
    SDL_Surface* surface = SDL_GetWindowSurface(m_window);
    if (surface == nullptr) {
        Log::Error("renderer: the window has no surface: {}", SDL_GetError());
        return;
    }
    // The two can differ just after a resize. A 1280x720 frame on a 1600x900 surface fills only
    // its own part, and a larger frame is cut off.
    const int w = std::min(surface->w, frame.width);
    const int h = std::min(surface->h, frame.height);
    if (w > 0 && h > 0 && (!SDL_MUSTLOCK(surface) || SDL_LockSurface(surface) == 0)) {
        // Each side has its own row length: the frame's rows are packed at four bytes a pixel,
        // while the surface's pitch may include padding. The call also converts to whatever format
        // the window uses.
        SDL_ConvertPixels(w, h, kTextureFormat, frame.pixels.data(), frame.width * 4, surface->format->format,
                          surface->pixels, surface->pitch);
        if (SDL_MUSTLOCK(surface)) {
            SDL_UnlockSurface(surface);
        }
    }
    SDL_UpdateWindowSurface(m_window);
    // Done after the copy, when `frame` is no longer read.
    FollowWindowSize();
}

// Const because the size getters call it, though it may resize the canvas behind the pointer. It
// needs m_canvas, so it is called only on the canvas path.
void SdlRenderer::FollowWindowSize() const {
    // A window made larger or smaller draws its next frames at its new size.
    if (m_window != nullptr) {
        int width = 0;
        int height = 0;
        SDL_GetWindowSizeInPixels(m_window, &width, &height);
        m_canvas->Resize(width, height);
    }
}

}  // namespace engine
