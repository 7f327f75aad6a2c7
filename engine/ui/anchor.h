#pragma once
// One side of a widget's or panel's anchoring: the side follows a point of another object's
// rectangle (relative 0 its left or bottom edge, 1 its right or top edge, 0.5 its middle) plus an
// absolute offset in UI units.

#include <array>

#include "engine/core/vector3.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"

namespace engine {

enum class AnchorUpdate { OnEnable, OnStart, OnUpdate };

struct AnchorPoint {
    Ref<Transform> target;
    float relative = 0.0f;
    float absolute = 0.0f;

    bool Active() const { return target.Get() != nullptr; }
    void Set(Transform* t, float rel, float abs) {
        target = t;
        relative = rel;
        absolute = abs;
    }
};

// The four world corners of what an object shows (bottom-left, top-left, top-right,
// bottom-right): a widget's rectangle, a panel's clip region or view, or else its position.
std::array<Vector3, 4> WorldCornersOf(Transform* target);

// Where an anchored side lands, in the parent space of the anchored thing.
struct AnchoredRect {
    bool hasLeft = false, hasRight = false, hasBottom = false, hasTop = false;
    float left = 0, right = 0, bottom = 0, top = 0;
};
AnchoredRect ResolveAnchors(Transform* parent, const AnchorPoint& left, const AnchorPoint& bottom,
                            const AnchorPoint& right, const AnchorPoint& top);

}  // namespace engine
