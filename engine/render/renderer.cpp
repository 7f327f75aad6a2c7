/*
 * Turns rectangles, outlines and textured regions into quads, and each quad into one DrawGeometry
 * call, which the derived renderer supplies. The constructor takes a serial number and registers
 * the renderer as live; the destructor unregisters it.
 */
#include "engine/render/renderer.h"

#include <atomic>

namespace engine {

// Kept in texture_slot.cpp.
void RegisterLiveRenderer(Renderer* renderer);
void UnregisterLiveRenderer(Renderer* renderer);

namespace {
// Atomic, so renderers made on different threads get different numbers; the first gets 1.
std::atomic<uint64_t> g_nextSerial{1};
}

Renderer::Renderer() : m_serial(g_nextSerial.fetch_add(1)) {
    RegisterLiveRenderer(this);
}

Renderer::~Renderer() {
    UnregisterLiveRenderer(this);
}

void Renderer::FillRect(const RectF& rect, Color color) {
    const PointF corners[4] = {
        {rect.x, rect.y}, {rect.XMax(), rect.y}, {rect.XMax(), rect.YMax()}, {rect.x, rect.YMax()}};
    const Color colors[4] = {color, color, color, color};
    DrawQuad(0, corners, colors);
}

void Renderer::DrawRectOutline(const RectF& rect, Color color, float t) {
    FillRect({rect.x, rect.y, rect.w, t}, color);
    FillRect({rect.x, rect.YMax() - t, rect.w, t}, color);
    // The sides leave out the corners, which a see-through colour would otherwise blend twice: 10
    // x 6 with t 1 gives two 10 x 1 bars and two 1 x 4 ones.
    FillRect({rect.x, rect.y + t, t, rect.h - 2 * t}, color);
    FillRect({rect.XMax() - t, rect.y + t, t, rect.h - 2 * t}, color);
}

void Renderer::DrawTexture(TextureId texture, const RectF& d, const RectF& uv, Color tint) {
    const PointF corners[4] = {{d.x, d.y}, {d.XMax(), d.y}, {d.XMax(), d.YMax()}, {d.x, d.YMax()}};
    const Color colors[4] = {tint, tint, tint, tint};
    DrawQuad(texture, corners, colors, uv);
}

void Renderer::DrawQuad(TextureId texture, const PointF corners[4], const Color colors[4], const RectF& uv,
                        BlendMode blend) {
    const float u[4] = {uv.x, uv.XMax(), uv.XMax(), uv.x};
    const float v[4] = {uv.y, uv.y, uv.YMax(), uv.YMax()};
    Vertex2D vertices[4];
    for (int i = 0; i < 4; ++i) {
        vertices[i] = {corners[i].x, corners[i].y, colors[i], u[i], v[i]};
    }
    // Both triangles share the diagonal 0-2; SdlRenderer::DrawRectQuad takes its faster way for
    // just this order.
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    DrawGeometry(texture, vertices, kIndices, blend);
}

bool Renderer::SaveScreenshot(const std::string& path) {
    TextureId previous = Target();
    SetTarget(0);
    Image image = ReadPixels();
    SetTarget(previous);
    return image.SavePng(path);
}

}  // namespace engine
