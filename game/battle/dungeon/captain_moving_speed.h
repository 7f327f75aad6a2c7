#pragma once

#include <cstdint>

namespace game {

// The captain's walking speed from its jittered own speed: raised by its move-speed costume
// bonus, truncated (a jittered 105 with a 20 % bonus walks at 126).
int32_t CaptainMovingSpeed(int32_t jitteredSpeed);

}  // namespace game
