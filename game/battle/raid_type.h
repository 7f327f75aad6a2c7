#pragma once

#include <cstdint>

namespace game {

// The world raid's dragon kinds. A raid's battle stage is its kind + 2 (Raid1..Raid4).
enum class RaidType : int32_t {
    RedDragon = 0,
    PurpleDragon = 1,
    GreenDragon = 2,
    BlackDragon = 3,
    NumberOfTypes = 4,
};

}  // namespace game
