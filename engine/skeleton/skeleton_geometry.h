#pragma once
// The visible quads of a posed skeleton, in draw order and in skeleton space (y up): one per
// slot that shows a region attachment, with the colour the slot draws in (skeleton colour ×
// slot colour × attachment colour).

#include <array>
#include <optional>
#include <vector>

#include "engine/skeleton/skeleton.h"

namespace engine {

struct SkeletonQuad {
    const RegionAttachment* attachment = nullptr;
    // Top-left, top-right, bottom-right, bottom-left of the region picture.
    std::array<Point2, 4> corners;
    Rgba color;
};

// Call after Skeleton::UpdateWorldTransform. Fully transparent quads are left out.
void CollectSkeletonQuads(const Skeleton& skeleton, std::vector<SkeletonQuad>& quads);

struct Bounds2 {
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
};
// The box around the quads; none when there are none.
std::optional<Bounds2> QuadBounds(const std::vector<SkeletonQuad>& quads);

}  // namespace engine
