/*
 * Turns anchor settings into edge positions for the thing being anchored. WorldCornersOf gives the
 * target's rectangle in world space, and ResolveAnchors brings it into the parent's space and
 * picks a point along it for each side. Nothing is stored here, so a moving target is followed
 * only by resolving again.
 */
#include "engine/ui/anchor.h"

#include "engine/scene/game_object.h"
#include "engine/ui/panel.h"
#include "engine/ui/widget.h"

namespace engine {

std::array<Vector3, 4> WorldCornersOf(Transform* target) {
    if (auto* widget = target->GetComponent<Widget>()) {
        return widget->WorldCorners();
    }
    if (auto* panel = target->GetComponent<Panel>()) {
        return panel->WorldCorners();
    }
    // With neither component the rectangle shrinks to a point, so relative has no effect and only
    // the absolute offset shifts the side.
    Vector3 p = target->Position();
    return {p, p, p, p};
}

AnchoredRect ResolveAnchors(Transform* parent, const AnchorPoint& left, const AnchorPoint& bottom,
                            const AnchorPoint& right, const AnchorPoint& top) {
    AnchoredRect out;
    auto toLocal = [parent](const Vector3& world) {
        return parent != nullptr ? parent->InverseTransformPoint(world) : world;
    };
    // Each side reads its own target's rectangle in the parent's space.
    auto horizontal = [&](const AnchorPoint& a, bool& has, float& value) {
        // A side without a target keeps its has flag false and its value 0.
        if (!a.Active()) {
            return;
        }
        auto corners = WorldCornersOf(a.target.Get());
        float x0 = toLocal(corners[0]).x;
        float x1 = toLocal(corners[2]).x;
        has = true;
        // Edges at 100 and 300 with relative 0.5 and absolute 10 give 210.
        value = x0 + (x1 - x0) * a.relative + a.absolute;
    };
    auto vertical = [&](const AnchorPoint& a, bool& has, float& value) {
        if (!a.Active()) {
            return;
        }
        auto corners = WorldCornersOf(a.target.Get());
        float y0 = toLocal(corners[0]).y;
        float y1 = toLocal(corners[2]).y;
        has = true;
        value = y0 + (y1 - y0) * a.relative + a.absolute;
    };
    horizontal(left, out.hasLeft, out.left);
    horizontal(right, out.hasRight, out.right);
    vertical(bottom, out.hasBottom, out.bottom);
    vertical(top, out.hasTop, out.top);
    return out;
}

}  // namespace engine
