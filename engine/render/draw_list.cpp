/*
 * Records clipped draws as commands grouped into passes and later replays any band of a pass's
 * rows. Into must choose a target before a draw counts; Fill, Quad and Triangles then append
 * through Add, which opens a pass when the target changes. Commands keep raw buffer pointers,
 * valid because Hold stores the owning references until Reset. Fills and fully opaque quads first
 * shrink the clips of recent commands they hide, so DrawPass skips those pixels. Replay is const
 * and only reads the recorded lists.
 */
#include "engine/render/draw_list.h"

namespace engine {

namespace {

// How many of the last draws a covering draw keeps off its pixels.
constexpr size_t kOverdrawLookBack = 64;

// What is left of `clip` outside `cover`, when a rectangle holds it (else `clip` as it was).
RectI Uncovered(const RectI& clip, const RectI& cover) {
    const bool acrossWidth = cover.x <= clip.x && cover.Right() >= clip.Right();
    const bool acrossHeight = cover.y <= clip.y && cover.Bottom() >= clip.Bottom();
    if (acrossWidth && acrossHeight) {
        return {};
    }
    RectI left = clip;
    // A cover over the full width trims rows off the top or bottom. With clip rows 0 to 100 and
    // cover rows 60 to 120, rows 0 to 60 stay. A cover of rows 40 to 60 would leave two pieces,
    // which one rectangle cannot hold, so neither branch applies and the clip is kept whole.
    if (acrossWidth) {
        if (cover.y <= clip.y && cover.Bottom() > clip.y) {
            left.y = cover.Bottom();
            left.h = clip.Bottom() - left.y;
        } else if (cover.Bottom() >= clip.Bottom() && cover.y < clip.Bottom()) {
            left.h = cover.y - clip.y;
        }
    } else if (acrossHeight) {
        if (cover.x <= clip.x && cover.Right() > clip.x) {
            left.x = cover.Right();
            left.w = clip.Right() - left.x;
        } else if (cover.Right() >= clip.Right() && cover.x < clip.Right()) {
            left.w = cover.x - clip.x;
        }
    }
    return left;
}

}  // namespace

void DrawList::Into(const std::shared_ptr<PixelBuffer>& target) {
    if (m_target != target) {
        m_target = target;
        Hold(target);
    }
}

const PixelBuffer* DrawList::Hold(const std::shared_ptr<PixelBuffer>& buffer) {
    // Draws from one texture tend to follow one another: holding it once for them is enough.
    if (buffer != nullptr && (m_held.empty() || m_held.back() != buffer)) {
        m_held.push_back(buffer);
    }
    return buffer.get();
}

void DrawList::Add(const Command& command) {
    if (m_target == nullptr || command.clip.Empty()) {
        return;
    }
    // A pass opens only with a real draw, so Into alone makes none. Going back to an earlier
    // target opens another pass: A, B, A gives three, which keeps the draws in order.
    if (m_passes.empty() || m_passes.back().target != m_target.get()) {
        m_passes.push_back({m_target.get(), m_commands.size(), 0});
    }
    m_commands.push_back(command);
    ++m_passes.back().count;
}

void DrawList::Overdraw(const RectI& cover) {
    // Only the open pass is trimmed: a pass recorded since an earlier one may sample what that one
    // drew, so its pixels still matter.
    if (m_passes.empty() || m_passes.back().target != m_target.get() || cover.Empty()) {
        return;
    }
    const Pass& pass = m_passes.back();
    const size_t end = pass.first + pass.count;
    for (size_t i = end; i > pass.first && end - i < kOverdrawLookBack; --i) {
        RectI& clip = m_commands[i - 1].clip;
        // Commands hidden entirely stay in the list with an empty clip, so the passes' indices
        // into it remain right.
        if (!clip.Empty()) {
            clip = Uncovered(clip, cover);
        }
    }
}

void DrawList::Fill(const RectI& area, uint32_t argb) {
    // Must come before Add, or the fill would find itself among the last commands and be trimmed
    // away by its own area.
    Overdraw(area);
    Add({Kind::Fill, BlendMode::Alpha, true, nullptr, area, argb, {}, 0, 0, 0, 0});
}

void DrawList::Quad(const std::shared_ptr<PixelBuffer>& texture, const UprightQuad& quad, const RectI& clip,
                    BlendMode blend, bool opaque) {
    const RectI covered = CoveredPixels(quad, clip);
    if (covered.Empty()) {
        return;
    }
    // An opaque quad (or fill) of an opaque colour sets its pixels whatever was below.
    if ((opaque || texture == nullptr) && blend == BlendMode::Alpha && quad.color.A8() == 255) {
        Overdraw(covered);
    }
    Add({Kind::Quad, blend, opaque, Hold(texture), covered, 0, quad, 0, 0, 0, 0});
}

void DrawList::Triangles(const std::shared_ptr<PixelBuffer>& texture, std::span<const Vertex2D> vertices,
                         std::span<const int> indices, const RectI& clip, BlendMode blend) {
    if (vertices.empty() || indices.size() < 3 || clip.Empty()) {
        return;
    }
    // The first vertex and index are the array sizes before the copies below. Indices are copied
    // unchanged and count from this draw's own first vertex, as DrawPass hands over just its
    // slice.
    const Command command{Kind::Triangles,
                          blend,
                          false,
                          Hold(texture),
                          clip,
                          0,
                          {},
                          static_cast<uint32_t>(m_vertices.size()),
                          static_cast<uint32_t>(vertices.size()),
                          static_cast<uint32_t>(m_indices.size()),
                          static_cast<uint32_t>(indices.size())};
    m_vertices.insert(m_vertices.end(), vertices.begin(), vertices.end());
    m_indices.insert(m_indices.end(), indices.begin(), indices.end());
    Add(command);
}

size_t DrawList::Bytes() const {
    return m_commands.size() * sizeof(Command) + m_vertices.size() * sizeof(Vertex2D) +
           m_indices.size() * sizeof(int);
}

void DrawList::DrawPass(size_t index, int band, int bands) const {
    const Pass& pass = m_passes[index];
    PixelBuffer& target = *pass.target;
    // Each band ends where the next begins, so no row is missed or drawn twice: height 100 in 3
    // bands gives rows 0 to 33, 33 to 66 and 66 to 100. The 64-bit product keeps a large height
    // from overflowing.
    const int top = static_cast<int>(static_cast<int64_t>(target.height) * band / bands);
    const int bottom = static_cast<int>(static_cast<int64_t>(target.height) * (band + 1) / bands);
    const RectI rows{0, top, target.width, bottom - top};
    const PixelTarget pixels = target.Target();
    // Untextured triangles are a white texel times their colours.
    static constexpr uint32_t kWhite = 0xFFFFFFFFu;
    const TexelSource white{&kWhite, 1, 1, 1, TexelSource::Order::Argb};
    for (size_t i = pass.first; i < pass.first + pass.count; ++i) {
        const Command& c = m_commands[i];
        const RectI clip = RectI::Intersect(c.clip, rows);
        if (clip.Empty()) {
            continue;
        }
        switch (c.kind) {
            case Kind::Fill:
                FillPixels(pixels, clip, c.argb);
                break;
            case Kind::Quad: {
                const TexelSource texels = c.texture != nullptr ? c.texture->Texels() : TexelSource{};
                BlitQuad(pixels, clip, c.quad, {c.texture != nullptr ? &texels : nullptr, c.blend, c.opaque});
                break;
            }
            case Kind::Triangles:
                RasterizeTriangles(
                    pixels, clip, c.texture != nullptr ? c.texture->Texels() : white,
                    std::span<const Vertex2D>(m_vertices).subspan(c.firstVertex, c.vertexCount),
                    std::span<const int>(m_indices).subspan(c.firstIndex, c.indexCount), c.blend);
                break;
        }
    }
}

void DrawList::Reset() {
    // Cleared along with the held buffers, since Into holds a target only when it differs from the
    // current one. Draws are dropped until Into is called again.
    m_target = nullptr;
    m_commands.clear();
    m_passes.clear();
    m_vertices.clear();
    m_indices.clear();
    m_held.clear();
}

}  // namespace engine
