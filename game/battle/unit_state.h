#pragma once

#include <cstdint>
#include <memory>
#include <typeinfo>

#include "engine/core/random.h"
#include "framework/values/wrapping.h"
#include "game/battle/unit.h"
#include "game/battle/unit_state_base.h"

namespace game {

// A state of one kind of unit (a hero, a monster, the raid dragon).
template <typename T>
class UnitState : public UnitStateBase {
public:
    // The unit as a T; none without one. A unit of another kind is a std::bad_cast.
    T* Parent() const {
        if (!m_parent) {
            return nullptr;
        }
        T* parent = dynamic_cast<T*>(m_parent);
        if (!parent) {
            throw std::bad_cast();
        }
        return parent;
    }

    std::shared_ptr<UnitViewPort> GetParentView() override {
        T* parent = Parent();
        return parent ? parent->View() : nullptr;
    }

    // Whether the screen of this state's mode is the one shown; states skip sounds, effects and
    // notices while another screen is up.
    virtual bool OnTargetedScreen() const = 0;

    // A walking speed jittered by a whole percent from -10 to +10, drawn once per call: 100
    // gives 90..110, and speeds below 10 never change.
    static int32_t GetModifiedMoveSpeed(int32_t from) {
        using framework::wrapping::Add;
        using framework::wrapping::Div;
        using framework::wrapping::Mul;
        const int32_t r = engine::Random::Range(0, 21);
        return Add(from, Div(Mul(from, r - 10), 100));
    }
};

}  // namespace game
