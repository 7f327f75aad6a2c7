#pragma once
// Where the towers' units stand while no battle view has put its formations in: the enemies on
// the right, the player's side on the left, a column per attack range (the war tower's zombies
// in one column).

#include <cstdint>

#include "game/ports/tower_battle_view_port.h"
#include "game/ports/war_tower_battle_view_port.h"

namespace screens {

class PlainFormation : public game::TowerFormation {
public:
    // side: 1 for the enemies' half, -1 for the player's.
    explicit PlainFormation(float side) : m_side(side) {}
    engine::Vector3 GetPosition(int32_t row, int32_t count, int32_t index) override;
    engine::Transform* Parent() override { return nullptr; }

private:
    float m_side;
};

class PlainZombieFormation : public game::ZombieFormation {
public:
    engine::Vector3 GetZombiePosition(int32_t count, int32_t index) override;
    engine::Transform* Parent() override { return nullptr; }
};

}  // namespace screens
