#pragma once
// A unit thrown back: it travels twice the given distance sideways on half an ellipse whose
// height is 0.8 of that distance, at 1500 scene units a second, and lands at its start height.
// Only the path: the state that owns it moves the unit and decides what follows the landing.

#include "engine/core/vector3.h"
#include "game/battle/unit_view_port.h"

namespace game {

class KnockBackFlight {
public:
    static constexpr float XSpeed = 1500.0f;

    // Half the sideways distance and the side flown to.
    void SetFlyingDistance(float dist, UnitDirection direction);
    // The flight starts at this point.
    void Start(float srcX, float srcY);
    // One frame: where the unit is now (z left as given). Finished once it has landed.
    engine::Vector3 Step(float delta, float z);
    bool Finished() const { return m_bFinished; }

private:
    float a = 0.0f;
    float b = 0.0f;
    float powA = 0.0f;
    float powB = 0.0f;
    float m_curX = 0.0f;
    float m_offsetX = 0.0f;
    float m_srcX = 0.0f;
    float m_srcY = 0.0f;
    bool m_bFinished = false;
    UnitDirection m_direction = UnitDirection::Left;
};

}  // namespace game
