#pragma once
// What the towers' find-target states walk by (the heroes' and the war tower's monsters'): the
// target, held weakly (two units fighting each other would otherwise keep each other for ever),
// the speed in view units a second and the reach of the unit's attack; and the find-target state
// over a mode's base that holds it.

#include <cstdint>
#include <memory>

#include "game/battle/towers/tower_field.h"
#include "game/battle/unit.h"
#include "game/battle/unit_states.h"

namespace game {

struct TowerTargetWalk {
    std::weak_ptr<Unit> target;
    int32_t speed = 0;
    float attackDistance = 0.0f;

    std::shared_ptr<Unit> Target() const { return target.lock(); }

    // One frame of the state's walk toward the living target (search looks for another when it is
    // gone or dead) by speed x delta: the target once within threshold(), else none.
    template <typename State, typename Search, typename Threshold>
    std::shared_ptr<Unit> Step(State& state, float delta, Search&& search, Threshold&& threshold) {
        std::shared_ptr<Unit> held = target.lock();
        if (!held || !held->IsAlive) {
            search();
            held = target.lock();
            if (!held) {
                return nullptr;
            }
        }
        const engine::Vector3 from = state.CurrentPosition();
        const float reach = threshold();
        if (state.Goto(from, tower_field::PositionOf(*held), static_cast<float>(speed) * delta, reach)) {
            return held;
        }
        return nullptr;
    }
};

template <typename Base>
class TowerSearchState : public Base {
public:
    using Base::Base;
    UnitStates Type() const override { return UnitStates::FindTarget; }
    std::shared_ptr<Unit> Target() const { return m_walk.Target(); }

protected:
    TowerTargetWalk m_walk;
};

}  // namespace game
