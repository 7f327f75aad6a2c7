#pragma once
// Which pixels of a picture are fully opaque, a bit each (a thirty-second of the picture's
// size), so that a drawing of a part of it can be told to cover what lies below: the software
// renderer then copies that part instead of blending it, which costs a fraction as much.

#include <cstdint>
#include <vector>

#include "engine/render/geometry.h"
#include "engine/render/image.h"

namespace engine {

class OpaqueMask {
public:
    explicit OpaqueMask(const Image& image);

    // Whether every pixel of the rectangle is fully opaque; false for an empty rectangle or one
    // that reaches past the picture.
    bool Covers(const RectI& rect) const;
    // Whether the picture has no fully opaque pixel at all.
    bool None() const { return m_none; }

private:
    int m_width = 0;
    int m_height = 0;
    size_t m_wordsPerRow = 0;
    std::vector<uint64_t> m_bits;
    bool m_none = true;
};

}  // namespace engine
