#pragma once
// The wrapper of one pooled unit skeleton, on the root of every unit skeleton template: its
// skin, slot visibility, track 0, colour, scale, parent and sorting. It is what the battle rules
// pause and fade through (game::UnitSkeletonView).

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/vector3.h"
#include "engine/scene/behaviour.h"
#include "engine/skeleton/skeleton_animation.h"
#include "game/battle/unit_view_port.h"

namespace battleview {

class UnitView;

class SkeletonView : public engine::Behaviour, public game::UnitSkeletonView {
public:
    // Unit skeletons at rest have no sorting layer of their own: they draw in their panel's order.
    static constexpr std::string_view RestingSortingLayer = "";

    // The skeletal animation of the template (on the same object).
    engine::SkeletonAnimation* Skeleton() const;
    engine::Transform* Transform() const { return transform(); }

    // Selects the skin and puts the slots back to their setup pose; a refused skin is logged and
    // the skeleton keeps what it had.
    void SetSkin(std::string_view skin);
    // Hides the slot's attachment (kept aside) or shows the one kept aside; an unknown slot, or
    // showing a slot that was never hidden, changes nothing.
    void SetSlotVisible(std::string_view slotName, bool visible);
    // Starts the animation on track 0, replacing what played there; none for an unknown name.
    std::shared_ptr<engine::TrackEntry> SetAnimation(std::string_view animation, bool loop);
    // Plays nothing from now on; the skeleton keeps its pose.
    void StopAnimation();

    float Alpha() const;
    void SetScale(const engine::Vector3& scale);
    const engine::Vector3& OriginScale() const { return m_originScale; }
    // Under the view's object (or any object) at local position 0 and scale 1.
    void SetParent(UnitView& view);
    void SetParent(engine::GameObject* object);
    void SortingLayer(std::string_view name);
    void SortingOrder(int order);

    // game::UnitSkeletonView
    float TimeScale() const override;
    void SetTimeScale(float timeScale) override;
    void SetAlpha(float alpha) override;
    void SetSortingLayer(const std::string& layer) override { SortingLayer(layer); }

private:
    mutable engine::Ref<engine::SkeletonAnimation> m_skeleton;
    std::map<std::string, const engine::RegionAttachment*, std::less<>> m_attachmentHolder;
    engine::Vector3 m_originScale = engine::Vector3::One();
};

}  // namespace battleview
