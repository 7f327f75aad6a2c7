/*
 * Keeps a skeleton instance, its animation state and a list of quads in step. Loading data,
 * choosing a skin and advancing time end in Pose, which rebuilds the quads that LocalBounds
 * measures. The skeleton and the state are made and dropped together, so a test of the skeleton
 * alone covers both.
 */
#include "engine/skeleton/skeleton_animation.h"

#include "engine/core/time.h"
#include "engine/skeleton/skeleton_drawing.h"
#include "engine/skeleton/skeleton_library.h"

namespace engine {

void SkeletonAnimation::SetData(std::shared_ptr<const SkeletonData> data) {
    if (!data) {
        m_skeleton.reset();
        m_state.reset();
        m_quads.clear();
        return;
    }
    // The skeleton takes a copy of the pointer and the state takes the pointer itself; the other
    // way round the skeleton would be built from null.
    m_skeleton = std::make_unique<Skeleton>(data);
    m_state = std::make_unique<AnimationState>(std::move(data));
    Pose();
}

SkeletonResult SkeletonAnimation::Load(std::string_view path) {
    auto loaded = SkeletonLibrary::Load(path);
    if (!loaded) {
        return SkeletonResult::Fail(loaded.error);
    }
    SetData(std::move(loaded.data));
    return SkeletonResult::Ok();
}

SkeletonResult SkeletonAnimation::SetSkin(std::string_view skinName) {
    if (!m_skeleton) {
        return SkeletonResult::Fail("no skeleton");
    }
    auto result = m_skeleton->SetSkin(skinName);
    if (result) {
        Pose();
    }
    return result;
}

void SkeletonAnimation::Update() {
    Advance(Time::DeltaTime());
}

void SkeletonAnimation::Advance(float delta) {
    if (!m_skeleton) {
        return;
    }
    m_state->Update(delta * m_timeScale);
    Pose();
}

void SkeletonAnimation::Pose() {
    if (!m_skeleton) {
        return;
    }
    // The quads are placed by the bones' world transforms, so these are recomputed after the
    // animation is applied and before collecting.
    m_state->Apply(*m_skeleton);
    m_skeleton->UpdateWorldTransform();
    CollectSkeletonQuads(*m_skeleton, m_quads);
}

std::optional<RectF> SkeletonAnimation::LocalBounds() {
    const auto box = QuadBounds(m_quads);
    if (!box) {
        return std::nullopt;
    }
    return RectF{box->minX, box->minY, box->maxX - box->minX, box->maxY - box->minY};
}

void SkeletonAnimation::Draw(DrawContext& context) {
    if (!m_skeleton || context.renderer == nullptr) {
        return;
    }
    // Slots may have changed since the pose (shown or hidden in a late step): read them again.
    CollectSkeletonQuads(*m_skeleton, m_quads);
    const Affine2D& m = context.localToScreen;
    // b and c change places to suit the order in which Affine2 takes its terms.
    const Affine2 toScreen{m.a, m.c, m.b, m.d, m.tx, m.ty};
    context.renderer->SetTag(gameObject()->Name());
    DrawSkeletonQuads(*context.renderer, m_quads, SkeletonAtlas(m_skeleton->Data().atlas), toScreen,
                      context.tint, m_batch);
}

}  // namespace engine
