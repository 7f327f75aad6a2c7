#pragma once
// Draws a skeleton's quads as textured, tinted triangles: one batch per run of quads that share
// a texture, each vertex coloured by its slot (the tint multiplies every colour).

#include <string_view>
#include <vector>

#include "engine/render/atlas.h"
#include "engine/render/renderer.h"
#include "engine/skeleton/affine2.h"
#include "engine/skeleton/skeleton_atlas.h"
#include "engine/skeleton/skeleton_geometry.h"

namespace engine {

// The triangles of one skeleton's batches; a drawer that keeps them between frames draws without
// allocating once they have grown to its skeleton's size.
struct SkeletonBatch {
    std::vector<Vertex2D> vertices;
    std::vector<int> indices;
};

// `toScreen` maps the quads' space to target pixels.
void DrawSkeletonQuads(Renderer& renderer, const std::vector<SkeletonQuad>& quads, Atlas& atlas,
                       const Affine2& toScreen, Color tint);
// The same in the given batch's room.
void DrawSkeletonQuads(Renderer& renderer, const std::vector<SkeletonQuad>& quads, Atlas& atlas,
                       const Affine2& toScreen, Color tint, SkeletonBatch& batch);

}  // namespace engine
