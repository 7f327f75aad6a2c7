#pragma once

#include <cstdint>

#include "framework/values/sec_value_int32.h"
#include "framework/values/sec_value_int64.h"

namespace game {

// One store type's part of an upgrade level: the try price, the soul stones per 10 % of the
// enemy's HP, and the enemy's attack and HP.
struct StoreUpgradeDataRow {
    int32_t Type = 0;
    framework::SecValueInt64 Price;
    framework::SecValueInt32 SoulStone;
    framework::SecValueInt32 EnemyATT;
    framework::SecValueInt64 EnemyHP;
};

}  // namespace game
