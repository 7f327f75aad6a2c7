#pragma once
// The effects of the battle presentation that fight rules start.

#include "engine/core/vector3.h"
#include "framework/hooks/port.h"

namespace engine {
class Transform;
}

namespace game {

class HeroSkill;
class UnitView;

class BattleEffectPort : public framework::Port<BattleEffectPort> {
public:
    // The notice of a hero's skill (its type and tier) at offset from the hero's view, under
    // parent, following the view. Headless: nothing shows.
    virtual void ShowSkillNotifier(const HeroSkill& /*skill*/, UnitView* /*from*/,
                                   const engine::Vector3& /*offset*/, engine::Transform* /*parent*/) {}
};

}  // namespace game
