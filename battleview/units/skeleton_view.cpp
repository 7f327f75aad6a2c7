/*
 * Gives the unit figures one guarded way to their skeletal animation. The calls go through
 * Skeleton(), which finds the component on first use, and where it or its data is missing they do
 * nothing or return a neutral value. Scale and parent act on the transform instead, and hidden
 * attachments are kept here until shown again.
 */
#include "battleview/units/skeleton_view.h"

#include "battleview/units/unit_view.h"
#include "engine/core/log.h"

namespace battleview {

engine::SkeletonAnimation* SkeletonView::Skeleton() const {
    // Looked up again as long as the reference is empty; the member is mutable so that const
    // getters can fill it.
    if (!m_skeleton) {
        m_skeleton = GetComponent<engine::SkeletonAnimation>();
    }
    return m_skeleton.Get();
}

void SkeletonView::SetSkin(std::string_view skin) {
    engine::SkeletonAnimation* skeleton = Skeleton();
    const engine::SkeletonResult result =
        skeleton != nullptr ? skeleton->SetSkin(skin) : engine::SkeletonResult::Fail("no skeleton");
    if (!result) {
        engine::Log::Error("Set Skin Error : {}, Skin {}", gameObject()->Name(), skin);
        engine::Log::Error(result.error);
    }
}

void SkeletonView::SetSlotVisible(std::string_view slotName, bool visible) {
    engine::SkeletonAnimation* skeleton = Skeleton();
    engine::Slot* slot =
        skeleton != nullptr && skeleton->HasData() ? skeleton->GetSkeleton().FindSlot(slotName) : nullptr;
    if (slot == nullptr) {
        return;
    }
    const auto held = m_attachmentHolder.find(slotName);
    if (!visible) {
        // Only the first hide stores the attachment. A second hide finds an entry already held and
        // cannot overwrite it, so showing the slot brings back the original.
        if (slot->attachment != nullptr && held == m_attachmentHolder.end()) {
            m_attachmentHolder.emplace(std::string(slotName), slot->attachment);
        }
        slot->attachment = nullptr;
    } else if (held != m_attachmentHolder.end()) {
        slot->attachment = held->second;
        // Dropped once restored, so a second show changes nothing and the next hide stores
        // whatever is attached by then.
        m_attachmentHolder.erase(held);
    }
}

std::shared_ptr<engine::TrackEntry> SkeletonView::SetAnimation(std::string_view animation, bool loop) {
    engine::SkeletonAnimation* skeleton = Skeleton();
    if (skeleton == nullptr || !skeleton->HasData()) {
        return nullptr;
    }
    return skeleton->State().SetAnimation(0, animation, loop);
}

void SkeletonView::StopAnimation() {
    if (engine::SkeletonAnimation* skeleton = Skeleton(); skeleton != nullptr && skeleton->HasData()) {
        skeleton->State().ClearTrack(0);
    }
}

float SkeletonView::Alpha() const {
    engine::SkeletonAnimation* skeleton = Skeleton();
    // Without a skeleton the unit counts as fully opaque.
    return skeleton != nullptr && skeleton->HasData() ? skeleton->Color().a : 1.0f;
}

void SkeletonView::SetAlpha(float alpha) {
    if (engine::SkeletonAnimation* skeleton = Skeleton(); skeleton != nullptr && skeleton->HasData()) {
        engine::Rgba color = skeleton->Color();
        color.a = alpha;
        skeleton->SetColor(color);
    }
}

float SkeletonView::TimeScale() const {
    engine::SkeletonAnimation* skeleton = Skeleton();
    return skeleton != nullptr ? skeleton->TimeScale() : 1.0f;
}

void SkeletonView::SetTimeScale(float timeScale) {
    if (engine::SkeletonAnimation* skeleton = Skeleton()) {
        skeleton->SetTimeScale(timeScale);
    }
}

void SkeletonView::SetScale(const engine::Vector3& scale) {
    // Remembered apart from the transform, because SetParent resets the local scale to 1 but
    // leaves this value as it was.
    m_originScale = scale;
    transform()->SetLocalScale(scale);
}

void SkeletonView::SetParent(UnitView& view) {
    SetParent(view.GetSceneObject());
}

// A null object detaches the skeleton. The scale is reset on each call, so a caller wanting
// another one must set it afterwards.
void SkeletonView::SetParent(engine::GameObject* object) {
    engine::Transform* own = transform();
    own->SetParent(object != nullptr ? object->transform() : nullptr, false);
    own->SetLocalScale(engine::Vector3::One());
    own->SetLocalPosition(engine::Vector3::Zero());
}

void SkeletonView::SortingLayer(std::string_view name) {
    if (engine::SkeletonAnimation* skeleton = Skeleton()) {
        skeleton->SetSortingLayerName(std::string(name));
    }
}

void SkeletonView::SortingOrder(int order) {
    if (engine::SkeletonAnimation* skeleton = Skeleton()) {
        skeleton->SetSortingOrder(order);
    }
}

}  // namespace battleview
