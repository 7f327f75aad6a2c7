#pragma once

#include "framework/values/sec_value_int32.h"

namespace game {

// Challenge-tower and hard-tower constants.
class CommonHeader_ChallengeTower {
public:
    // The hard tower opens once tower floor + 1 reaches this.
    framework::SecValueInt32 HardTowerCondition = framework::SecValueInt32::Single(300);
};

}  // namespace game
