/*
 * Turns a floor row's plain integers into typed values: a bonus column of 25 becomes the ratio
 * 25/100, and the clear reward a 64-bit amount of gems.
 */
#include "game/battle/towers/tower_table_rows.h"

namespace game {

namespace {
constexpr int32_t kPercent = 100;
}  // namespace

TowerFloorRow::TowerFloorRow(int32_t att, int32_t hp, int32_t attManip, int32_t hpManip, int32_t enemies,
                             int32_t clearReward)
    : ATTLevel(att),
      HPLevel(hp),
      ATTManip(attManip, kPercent),
      HPManip(hpManip, kPercent),
      NumberOfEnemies(enemies),
      ClearReward(ZrResourceTypes::Gem, static_cast<int64_t>(clearReward)) {}

}  // namespace game
