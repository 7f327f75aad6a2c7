#include "engine/skeleton/skeleton_animation.h"

#include "engine/core/time.h"

namespace engine {

void SkeletonAnimation::SetData(std::shared_ptr<const SkeletonData> data) {
    if (!data) {
        m_skeleton.reset();
        m_state.reset();
        m_quads.clear();
        return;
    }
    m_skeleton = std::make_unique<Skeleton>(data);
    m_state = std::make_unique<AnimationState>(std::move(data));
    Pose();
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
    m_state->Apply(*m_skeleton);
    m_skeleton->UpdateWorldTransform();
    CollectSkeletonQuads(*m_skeleton, m_quads);
}

}  // namespace engine
