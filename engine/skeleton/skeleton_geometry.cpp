/*
 * Places the attachment shown in each slot by its bone's world transform and gathers the resulting
 * quads, then measures the box around such a list. The quads point at the skeleton's attachments
 * instead of copying them, so they must not outlive the skeleton data.
 */
#include "engine/skeleton/skeleton_geometry.h"

#include <algorithm>

namespace engine {

void CollectSkeletonQuads(const Skeleton& skeleton, std::vector<SkeletonQuad>& quads) {
    quads.clear();
    const auto& bones = skeleton.Bones();
    for (const Slot& slot : skeleton.Slots()) {
        const RegionAttachment* attachment = slot.attachment;
        if (attachment == nullptr) {
            continue;
        }
        const Rgba color = skeleton.Color() * slot.color * attachment->color;
        if (color.a <= 0.0f) {
            continue;
        }
        const Affine2 place = bones[static_cast<size_t>(slot.data->bone)].world *
                              Affine2::FromPose(attachment->x, attachment->y, attachment->rotation,
                                                attachment->scaleX, attachment->scaleY);
        // The attachment is centred on its own origin: a size of 4 by 2 starts as corners from
        // (-2, 1) to (2, -1) before it is placed.
        const float hw = attachment->width * 0.5f;
        const float hh = attachment->height * 0.5f;
        SkeletonQuad quad;
        quad.attachment = attachment;
        quad.corners = {place.Apply({-hw, hh}), place.Apply({hw, hh}), place.Apply({hw, -hh}),
                        place.Apply({-hw, -hh})};
        quad.color = color;
        quads.push_back(quad);
    }
}

std::optional<Bounds2> QuadBounds(const std::vector<SkeletonQuad>& quads) {
    if (quads.empty()) {
        return std::nullopt;
    }
    // Starts from a real corner, since a box started at zero would always take in the origin.
    Bounds2 box{quads[0].corners[0].x, quads[0].corners[0].y, quads[0].corners[0].x, quads[0].corners[0].y};
    for (const auto& quad : quads) {
        for (const auto& p : quad.corners) {
            box.minX = std::min(box.minX, p.x);
            box.minY = std::min(box.minY, p.y);
            box.maxX = std::max(box.maxX, p.x);
            box.maxY = std::max(box.maxY, p.y);
        }
    }
    return box;
}

}  // namespace engine
