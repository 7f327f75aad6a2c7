#include "engine/ui/panel.h"

#include "engine/ui/ui_camera.h"

namespace engine {

ClipRegion Panel::FinalClipRegion() const {
    return {baseClipRegion.x + clipOffset.x, baseClipRegion.y + clipOffset.y, baseClipRegion.w,
            baseClipRegion.h};
}

std::array<Vector3, 4> Panel::WorldCorners() const {
    Transform* t = transform();
    if (clipping != Clipping::None && baseClipRegion.w > 0 && baseClipRegion.h > 0) {
        ClipRegion r = FinalClipRegion();
        float x0 = r.x - r.w * 0.5f;
        float x1 = r.x + r.w * 0.5f;
        float y0 = r.y - r.h * 0.5f;
        float y1 = r.y + r.h * 0.5f;
        return {t->TransformPoint({x0, y0, 0}), t->TransformPoint({x0, y1, 0}),
                t->TransformPoint({x1, y1, 0}), t->TransformPoint({x1, y0, 0})};
    }
    // Unclipped: the view of the camera that shows the panel, centred on that camera.
    if (UICamera* camera = UICamera::FindFor(t)) {
        Vector3 c = camera->transform()->Position();
        float hw = camera->ViewWidth() * 0.5f;
        float hh = camera->virtualHeight * 0.5f;
        return {Vector3{c.x - hw, c.y - hh, 0}, Vector3{c.x - hw, c.y + hh, 0},
                Vector3{c.x + hw, c.y + hh, 0}, Vector3{c.x + hw, c.y - hh, 0}};
    }
    Vector3 p = t->Position();
    return {p, p, p, p};
}

void Panel::SetAnchor(Transform* target, float left, float bottom, float right, float top) {
    leftAnchor.Set(target, 0, left);
    bottomAnchor.Set(target, 0, bottom);
    rightAnchor.Set(target, 1, right);
    topAnchor.Set(target, 1, top);
    UpdateAnchors();
}

void Panel::UpdateAnchors() {
    if (!leftAnchor.Active() && !bottomAnchor.Active() && !rightAnchor.Active() && !topAnchor.Active()) {
        return;
    }
    // Anchors are resolved in the panel's own space: the region is the panel's, not its parent's.
    AnchoredRect a = ResolveAnchors(transform(), leftAnchor, bottomAnchor, rightAnchor, topAnchor);
    float x0 = baseClipRegion.x - baseClipRegion.w * 0.5f;
    float x1 = baseClipRegion.x + baseClipRegion.w * 0.5f;
    float y0 = baseClipRegion.y - baseClipRegion.h * 0.5f;
    float y1 = baseClipRegion.y + baseClipRegion.h * 0.5f;
    if (a.hasLeft) {
        x0 = a.left - clipOffset.x;
    }
    if (a.hasRight) {
        x1 = a.right - clipOffset.x;
    }
    if (a.hasBottom) {
        y0 = a.bottom - clipOffset.y;
    }
    if (a.hasTop) {
        y1 = a.top - clipOffset.y;
    }
    baseClipRegion = {(x0 + x1) * 0.5f, (y0 + y1) * 0.5f, x1 - x0, y1 - y0};
}

}  // namespace engine
