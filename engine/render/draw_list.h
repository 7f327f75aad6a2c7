#pragma once
// One frame's drawing as the software renderer records it: passes, one for each stretch of draws
// into the same target, of fills, upright quads and triangles, each already clipped to its
// target. Drawing a pass may be split into bands of its target's rows, each drawn on its own
// (and on its own thread): every pixel's drawing depends on that pixel alone, so the bands
// together draw exactly what one pass over all rows draws.
//
// The list holds every buffer it draws from or into, so that a texture destroyed or replaced
// while the list waits to be drawn stays as it was for it.

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/pixel_buffer.h"
#include "engine/render/quad_blit.h"

namespace engine {

class DrawList {
public:
    // Draws from now on go into the target.
    void Into(const std::shared_ptr<PixelBuffer>& target);
    // Sets the pixels of the area to the colour, alpha and all.
    void Fill(const RectI& area, uint32_t argb);
    // None as the texture: the colour alone. Opaque says every texel it samples is fully opaque
    // (the caller knows the picture).
    void Quad(const std::shared_ptr<PixelBuffer>& texture, const UprightQuad& quad, const RectI& clip,
              BlendMode blend, bool opaque);
    void Triangles(const std::shared_ptr<PixelBuffer>& texture, std::span<const Vertex2D> vertices,
                   std::span<const int> indices, const RectI& clip, BlendMode blend);

    bool Empty() const { return m_commands.empty(); }
    // Roughly the memory the list takes, to draw long lists before they grow without end.
    size_t Bytes() const;
    size_t Passes() const { return m_passes.size(); }
    // The rows of the pass's target.
    int PassHeight(size_t pass) const { return m_passes[pass].target->height; }
    // Draws the share `band` of `bands` of the pass's rows.
    void DrawPass(size_t pass, int band, int bands) const;
    // Forgets every draw and lets go of every buffer.
    void Reset();

private:
    enum class Kind : uint8_t { Fill, Quad, Triangles };
    struct Command {
        Kind kind;
        BlendMode blend;
        bool opaque;
        const PixelBuffer* texture;
        RectI clip;
        uint32_t argb;
        UprightQuad quad;
        uint32_t firstVertex;
        uint32_t vertexCount;
        uint32_t firstIndex;
        uint32_t indexCount;
    };
    struct Pass {
        PixelBuffer* target;
        size_t first;
        size_t count;
    };
    const PixelBuffer* Hold(const std::shared_ptr<PixelBuffer>& buffer);
    void Add(const Command& command);
    // The pixels of `cover` are set whatever was drawn below: the draws of the pass before are
    // kept off them (the few last, as far as a rectangle can hold what is left of them).
    void Overdraw(const RectI& cover);

    std::shared_ptr<PixelBuffer> m_target;
    std::vector<Command> m_commands;
    std::vector<Pass> m_passes;
    std::vector<Vertex2D> m_vertices;
    std::vector<int> m_indices;
    std::vector<std::shared_ptr<PixelBuffer>> m_held;
};

}  // namespace engine
