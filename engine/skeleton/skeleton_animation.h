#pragma once
// The component that shows one skeleton on a scene object: it owns the posed instance and its
// animation state, advances them every frame by the scaled delta × its own time scale, and
// draws the skeleton with textured, tinted triangles on its sorting layer and order (see
// Drawable). One skeleton unit is one unit of the object's local space.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_drawing.h"
#include "engine/skeleton/skeleton_geometry.h"
#include "engine/ui/drawable.h"

namespace engine {

class SkeletonAnimation : public Drawable {
public:
    SkeletonAnimation() = default;
    explicit SkeletonAnimation(std::shared_ptr<const SkeletonData> data) { SetData(std::move(data)); }

    // Replaces the skeleton (a fresh instance in its setup pose, no animation).
    void SetData(std::shared_ptr<const SkeletonData> data);
    // SetData with the skeleton file at a resource path ("Prefab/Heros/heros_01"); refused (and
    // the skeleton left as it was) when the file is missing or broken.
    SkeletonResult Load(std::string_view path);
    bool HasData() const { return m_skeleton != nullptr; }
    const SkeletonData& Data() const { return m_skeleton->Data(); }

    Skeleton& GetSkeleton() { return *m_skeleton; }
    const Skeleton& GetSkeleton() const { return *m_skeleton; }
    AnimationState& State() { return *m_state; }

    // Selects a skin and puts the slots back to their setup pose; an unknown name is refused.
    SkeletonResult SetSkin(std::string_view skinName);

    // Multiplies the frame's scaled delta for this skeleton.
    float TimeScale() const { return m_timeScale; }
    void SetTimeScale(float timeScale) { m_timeScale = timeScale; }

    // The whole skeleton's colour (tint and alpha).
    const Rgba& Color() const { return m_skeleton->Color(); }
    void SetColor(const Rgba& color) { m_skeleton->SetColor(color); }

    // Advances by `delta` seconds (already scaled by the game's time scale) and poses.
    void Advance(float delta);
    // The visible quads in this object's local space, as last posed.
    const std::vector<SkeletonQuad>& Quads() const { return m_quads; }

    std::optional<RectF> LocalBounds() override;
    void Draw(DrawContext& context) override;

protected:
    void Update() override;

private:
    void Pose();

    std::unique_ptr<Skeleton> m_skeleton;
    std::unique_ptr<AnimationState> m_state;
    float m_timeScale = 1.0f;
    std::vector<SkeletonQuad> m_quads;
    // Kept between frames: drawing a posed skeleton allocates nothing.
    SkeletonBatch m_batch;
};

}  // namespace engine
