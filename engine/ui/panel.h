#pragma once
// A panel groups the drawables below it (up to the next panel): they draw together in the
// panel's order, take its tint and alpha, and are clipped to its clip region when it clips.
// Panels order by sorting layer, then sorting order, render queue and depth; a panel nested in
// another draws over its parent's own drawables. Clipping also limits touches: a collider
// outside its panels' clip regions cannot be touched there.

#include <array>
#include <string>

#include "engine/core/vector3.h"
#include "engine/render/color.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/anchor.h"

namespace engine {

enum class Clipping { None, ConstrainButDontClip, SoftClip };
enum class RenderQueue { Automatic, StartAt, Explicit };

// A clip region: centre and size in the panel's local space.
struct ClipRegion {
    float x = 0;
    float y = 0;
    float w = 0;
    float h = 0;
    bool operator==(const ClipRegion&) const = default;
};

class Panel : public Behaviour {
public:
    static constexpr int kAutomaticRenderQueue = 3000;

    int Depth() const { return m_depth; }
    void SetDepth(int depth) { m_depth = depth; }

    RenderQueue renderQueue = RenderQueue::Automatic;
    int startingRenderQueue = kAutomaticRenderQueue;
    // The queue it sorts by: the starting one unless automatic.
    int EffectiveRenderQueue() const {
        return renderQueue == RenderQueue::Automatic ? kAutomaticRenderQueue : startingRenderQueue;
    }

    float Alpha() const { return m_alpha; }
    void SetAlpha(float alpha) { m_alpha = alpha; }
    const Color& Tint() const { return m_tint; }
    void SetTint(const Color& tint) { m_tint = tint; }

    Clipping clipping = Clipping::None;
    ClipRegion baseClipRegion;
    Vector3 clipOffset;    // moves the region without moving the panel (scroll views)
    Vector3 clipSoftness;  // fade width at the edges of a soft clip
    bool Clips() const { return clipping == Clipping::SoftClip; }
    // The base region moved by the clip offset.
    ClipRegion FinalClipRegion() const;
    // The world corners (bottom-left, top-left, top-right, bottom-right) of the region, or of the
    // camera's whole view when the panel does not clip.
    std::array<Vector3, 4> WorldCorners() const;

    // Empty: the parent panel's layer (Default at the top).
    std::string sortingLayerName;
    int sortingOrder = 0;

    // Anchors move the clip region's sides (the panel itself stays).
    AnchorPoint leftAnchor, bottomAnchor, rightAnchor, topAnchor;
    void SetAnchor(Transform* target, float left = 0, float bottom = 0, float right = 0, float top = 0);
    void UpdateAnchors();

protected:
    void Update() override { UpdateAnchors(); }

private:
    int m_depth = 0;
    float m_alpha = 1.0f;
    Color m_tint = Color::White();
};

}  // namespace engine
