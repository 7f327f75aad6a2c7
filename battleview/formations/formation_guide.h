#pragma once
// What every formation reads from the guide widget it is attached to: the guide's size, its
// local points in the space of its parent (where the units stand and the battle's states
// measure), and the random jitter added to each place.

#include <cstdint>

#include "engine/core/vector3.h"
#include "engine/ui/widget.h"

namespace engine {
class Component;
class Transform;
}  // namespace engine

namespace battleview {

// A widget that only marks an area (a formation's guide, a scroll frame): it draws nothing.
class GuideWidget : public engine::Widget {
public:
    void Draw(engine::DrawContext& /*context*/) override {}
};

struct GuideSize {
    int32_t width = 0;
    int32_t height = 0;
};

// The size of the widget on the helper's object; 0 x 0 without one.
GuideSize SizeOfGuide(const engine::Component& helper);

// A point of the guide's local space (x right, y up from its pivot) in its parent's local space.
engine::Vector3 InGuideParent(const engine::Transform& guide, const engine::Vector3& local);

// Half-widths of the uniform jitter of a formation.
struct Jitter {
    float x = 0.0f;
    float y = 0.0f;
};

// The point plus a uniform float in -x..x, then one in -y..y (drawn in that order).
engine::Vector3 Jittered(const engine::Vector3& at, const Jitter& jitter);

}  // namespace battleview
