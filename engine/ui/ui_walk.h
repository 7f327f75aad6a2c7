#pragma once
// One walk of a UI hierarchy: every drawable and collider below a root in the order they draw,
// each with the map from its local space to screen pixels, the tint of its panels and the clip
// rectangle its clipping panels leave. Drawing and touch routing both use it, so touches reach
// what is drawn on top.

#include <memory>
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

// What a walk keeps for the next one: its lists, so that a walk repeated every frame over the
// same hierarchy allocates nothing once warm.
class WalkScratch {
public:
    WalkScratch();
    ~WalkScratch();
    WalkScratch(const WalkScratch&) = delete;
    WalkScratch& operator=(const WalkScratch&) = delete;

    struct State;

private:
    friend void WalkUI(GameObject*, const Affine2D&, const WalkOptions&, WalkScratch&,
                       std::vector<WalkItem>&);
    std::unique_ptr<State> m_state;
};

// Items below root (root included), in draw order. parentToScreen maps the space of root's
// parent to screen pixels.
std::vector<WalkItem> WalkUI(GameObject* root, const Affine2D& parentToScreen, const WalkOptions& options);
// The same into out (emptied first), with the scratch's lists.
void WalkUI(GameObject* root, const Affine2D& parentToScreen, const WalkOptions& options,
            WalkScratch& scratch, std::vector<WalkItem>& out);

// Draws the items in order, switching the renderer's clip only where it changes. clip is the
// clip the renderer has now; ctx carries the renderer and the pixels per unit.
void DrawWalkItems(const std::vector<WalkItem>& items, DrawContext& ctx, std::optional<RectI> clip);

// The map from a transform's parent space to world space, from its ancestors' local values.
Affine2D ParentToWorld(const GameObject* object);
Affine2D LocalAffine(const GameObject* object);

}  // namespace engine
