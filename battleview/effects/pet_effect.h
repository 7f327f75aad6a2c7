#pragma once
// The marker over a hero whose pet strikes twice ("Double") or three times ("Triple"): it rises
// 60 units and goes back to its own pool at its tween's end, or at once when its battle view
// finishes it early; an effect already in the pool is not pooled again. New copies come from the
// effect manager (effect type PetEffect).

#include "engine/core/vector3.h"
#include "engine/runtime/object_pool.h"
#include "engine/scene/object.h"
#include "engine/ui/tween.h"
#include "game/battle/common/pet_attack_type.h"

namespace battleview {

class PetEffect : public engine::Pooled {
public:
    static void BuildTemplate(engine::GameObject& root);

    // from: the attacking unit's transform; offset in its space.
    static PetEffect* Show(engine::Transform& from, const engine::Vector3& offset, engine::Transform* parent,
                           game::PetAttackType attType);
    void TweenFinished();
    static std::size_t IdleCount() { return engine::ObjectPool<PetEffect>::IdleCount(); }

    engine::Ref<engine::GameObject> Double;
    engine::Ref<engine::GameObject> Triple;
    engine::Ref<engine::TweenPosition> TweenPos;
};

}  // namespace battleview
