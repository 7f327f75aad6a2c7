#pragma once
// The notice of a hero's skill: the skill's tier frame and icon, riding along with the hero while
// it rises from 30 to 150 units above the hero's origin (in the hero's space) along its tween.
// It goes back to its pool at the tween's end, or as soon as the hero's figure is gone.

#include <cstdint>

#include "battleview/effects/mono_object_pool.h"
#include "engine/core/vector3.h"
#include "engine/scene/object.h"
#include "engine/ui/sprite.h"
#include "engine/ui/tween.h"

namespace game {
class HeroSkill;
}

namespace battleview {

class SkillNotifier : public MonoObjectPool<SkillNotifier> {
public:
    static constexpr const char* TemplatePath = "Prefab/Effect/SkillNotifier";
    static void BuildTemplate(engine::GameObject& root);

    static SkillNotifier* Show(int32_t skillType, int32_t skillTier, engine::Transform& from,
                               const engine::Vector3& offset, engine::Transform* parent);
    static SkillNotifier* Show(const game::HeroSkill& skill, engine::Transform& from,
                               const engine::Vector3& offset, engine::Transform* parent);
    void Set(int32_t type, int32_t tier);
    void TweenFinished() { Return(this); }

    engine::Ref<engine::Sprite> Tier;
    engine::Ref<engine::Sprite> IconImage;
    engine::Ref<engine::TweenPosition> TweenPos;
    engine::Ref<engine::Tweener> Tweener;
    engine::Ref<engine::Transform> m_following;
    engine::Vector3 MovingAmount{0.0f, 120.0f, 0.0f};

protected:
    void LateUpdate() override;
};

}  // namespace battleview
