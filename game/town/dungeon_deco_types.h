#pragma once

#include <cstdint>

namespace game {

// The dungeon decorations. The levels of 0..12 are saved; the soul shrine has none (it is open
// while automatic soul collection time remains).
enum class DungeonDecoTypes : int32_t {
    GoldFountain = 0,
    Turret1 = 1,
    Turret2 = 2,
    Turret3 = 3,
    StunHammer = 4,
    CopyTower = 5,
    BarrierTower = 6,
    HealOne = 7,
    AngelicBless = 8,
    RescueAll = 9,
    CaptainSheild = 10,
    GoldShrine = 11,
    HolyShrine = 12,
    SoulShrine = 13,
    NumberOfTypes = 14,
};

constexpr int32_t ToInt(DungeonDecoTypes type) {
    return static_cast<int32_t>(type);
}

}  // namespace game
