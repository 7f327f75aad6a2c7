/*
 * Walks a unit in two straight legs, down to a fixed row and then right to the entrance's x; Start
 * must come first, as it sets the speed.
 */
#include "game/battle/dungeon/portal_walk.h"

#include "game/battle/unit_state_base.h"
#include "game/ports/village_port.h"
#include "game/town/land_status.h"

namespace game {
namespace {
constexpr float kArrival = 0.1f;
}  // namespace

void PortalWalk::Start(int32_t speed) {
    m_dir = Direction::Down;
    m_speed = speed;
    TakeEntrance();
}

void PortalWalk::TakeEntrance() {
    m_landSize = LandStatus::Size();
    m_targetPosition = VillagePort::Current().GetEntrancePosition(m_landSize);
}

bool PortalWalk::Step(UnitStateBase& state, float delta) {
    if (LandStatus::Size() != m_landSize) {
        TakeEntrance();
    }
    const engine::Vector3 from = state.CurrentPosition();
    const float step = static_cast<float>(m_speed) * delta;
    if (m_dir == Direction::Down) {
        // Reaching the row only turns the unit; the call still returns false, and the leg to the
        // right begins with the next Step.
        if (state.Goto(from, {from.x, m_originY, 0.0f}, step, kArrival)) {
            m_dir = Direction::Right;
        }
        return false;
    }
    return state.Goto(from, {m_targetPosition.x, m_originY, 0.0f}, step, kArrival);
}

}  // namespace game
