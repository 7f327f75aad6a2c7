#pragma once

#include <cstdint>

namespace game {

// The battle content a hero skill is equipped for. NumberOfTypes stands for no content.
enum class HeroSkillContents : int32_t {
    Dungeon = 0,
    World = 1,
    Raid = 2,
    Tower = 3,
    NumberOfTypes = 4,
};

}  // namespace game
