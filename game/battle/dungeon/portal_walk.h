#pragma once

#include <cstdint>

#include "engine/core/vector3.h"

namespace game {

class UnitStateBase;

// The walk from a store or the captain house to the dungeon entrance: down to the unit's row,
// then right along it to the entrance, which is looked up again whenever the land has grown.
class PortalWalk {
public:
    enum class Direction : int32_t { Right = 0, Down = 1 };

    explicit PortalWalk(float originY) : m_originY(originY) {}

    // Starts downward with a speed and takes the entrance for the land's size now.
    void Start(int32_t speed);
    // One step; true on arrival at the entrance.
    bool Step(UnitStateBase& state, float delta);

    Direction CurrentDirection() const { return m_dir; }
    const engine::Vector3& Target() const { return m_targetPosition; }
    int32_t Speed() const { return m_speed; }

private:
    void TakeEntrance();

    Direction m_dir = Direction::Down;
    engine::Vector3 m_targetPosition;
    int32_t m_landSize = -1;
    int32_t m_speed = 0;
    float m_originY;
};

}  // namespace game
