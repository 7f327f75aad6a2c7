/*
 * Turns quads into indexed triangles and sends them to the renderer in runs that share a texture.
 * Quads keep their given order, so a texture that returns after another one starts a new run.
 * Vertices and indices gather in the caller's batch, which is emptied at the start and after each
 * run but keeps its capacity.
 */
#include "engine/skeleton/skeleton_drawing.h"

#include <algorithm>

namespace engine {

void DrawSkeletonQuads(Renderer& renderer, const std::vector<SkeletonQuad>& quads, Atlas& atlas,
                       const Affine2& toScreen, Color tint) {
    SkeletonBatch batch;
    DrawSkeletonQuads(renderer, quads, atlas, toScreen, tint, batch);
}

void DrawSkeletonQuads(Renderer& renderer, const std::vector<SkeletonQuad>& quads, Atlas& atlas,
                       const Affine2& toScreen, Color tint, SkeletonBatch& batch) {
    std::vector<Vertex2D>& vertices = batch.vertices;
    std::vector<int>& indices = batch.indices;
    vertices.clear();
    indices.clear();
    TextureId batchTexture = 0;
    const Image* batchPicture = nullptr;
    // Reads the batch's texture and picture by reference, so it must run before they are changed
    // for the next run. An empty batch sends nothing.
    const auto flush = [&] {
        if (!indices.empty()) {
            if (batchPicture != nullptr) {
                renderer.DrawPictureGeometry(batchTexture, *batchPicture, vertices, indices);
            } else {
                renderer.DrawGeometry(batchTexture, vertices, indices);
            }
        }
        vertices.clear();
        indices.clear();
    };
    // The texture and size of the slot the last quad came from: a skeleton's quads mostly share
    // one, which is asked of the renderer once.
    const TextureSlot* slot = nullptr;
    // Tells "no quad seen yet" apart from a sprite that has no texture slot, since both leave the
    // pointer null.
    bool slotKnown = false;
    TextureId texture = 0;
    float width = 1.0f;
    float height = 1.0f;
    for (const auto& quad : quads) {
        const ResolvedSprite sprite = atlas.Resolve(quad.attachment->region);
        if (!slotKnown || sprite.texture != slot) {
            slot = sprite.texture;
            slotKnown = true;
            texture = slot != nullptr ? sprite.texture->Get(renderer) : 0;
            // At least 1, so that a picture of size zero does not cause a division by zero below.
            width = slot != nullptr ? static_cast<float>(std::max(1, slot->Width())) : 1.0f;
            height = slot != nullptr ? static_cast<float>(std::max(1, slot->Height())) : 1.0f;
            if (texture != batchTexture) {
                flush();
                batchTexture = texture;
                batchPicture = slot != nullptr ? &slot->Picture() : nullptr;
            }
        }
        // Pixels to texture coordinates: a rect at x 64, 32 wide, in a picture 256 wide runs from
        // 0.25 to 0.375.
        const float u0 = static_cast<float>(sprite.rect.x) / width;
        const float v0 = static_cast<float>(sprite.rect.y) / height;
        const float u1 = static_cast<float>(sprite.rect.x + sprite.rect.w) / width;
        const float v1 = static_cast<float>(sprite.rect.y + sprite.rect.h) / height;
        const float uv[4][2] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
        Color color = Color(quad.color.r, quad.color.g, quad.color.b, quad.color.a) * tint;
        if (sprite.standIn) {
            color = color * sprite.standInColor;
        }
        // Indices count from the batch's start: the second quad begins at 4 and adds 4, 5, 6 and
        // 4, 6, 7.
        const int first = static_cast<int>(vertices.size());
        for (int corner = 0; corner < 4; ++corner) {
            const Point2 p = toScreen.Apply(quad.corners[static_cast<size_t>(corner)]);
            vertices.push_back({p.x, p.y, color, uv[corner][0], uv[corner][1]});
        }
        for (const int i : {0, 1, 2, 0, 2, 3}) {
            indices.push_back(first + i);
        }
    }
    // No change of texture follows the last run, so it is sent here.
    flush();
}

}  // namespace engine
