#pragma once
// One walk of a UI hierarchy: every drawable and collider below a root in the order they draw,
// each with the map from its local space to screen pixels, the tint of its panels and the clip
// rectangle its clipping panels leave. Drawing and touch routing both use it, so touches reach
// what is drawn on top.

#include <optional>
#include <vector>

#include "engine/render/geometry.h"
#include "engine/ui/affine2d.h"
#include "engine/ui/draw_context.h"

namespace engine {

class Drawable;
class BoxCollider;
class GameObject;

struct WalkItem {
    Drawable* drawable = nullptr;     // set for draws
    BoxCollider* collider = nullptr;  // set for touch areas
    GameObject* object = nullptr;
    Affine2D localToScreen;
    Color tint = Color::White();
    std::optional<RectI> clip;
    std::optional<SoftEdge> soft;
};

struct WalkOptions {
    bool draws = true;
    bool colliders = false;
    RectI screen{0, 0, 0, 0};  // draws wholly outside it (or their clip) are left out
};

// Items below root (root included), in draw order. parentToScreen maps the space of root's
// parent to screen pixels.
std::vector<WalkItem> WalkUI(GameObject* root, const Affine2D& parentToScreen, const WalkOptions& options);

// Draws the items in order, switching the renderer's clip only where it changes. clip is the
// clip the renderer has now; ctx carries the renderer and the pixels per unit.
void DrawWalkItems(const std::vector<WalkItem>& items, DrawContext& ctx, std::optional<RectI> clip);

// The map from a transform's parent space to world space, from its ancestors' local values.
Affine2D ParentToWorld(const GameObject* object);
Affine2D LocalAffine(const GameObject* object);

}  // namespace engine
