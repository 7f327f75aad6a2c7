/*
 * Turns the integer columns of a challenge tower floor into its repeat reward and its weighted
 * rune range, leaving the enemy columns and the first-clear reward to the shared row.
 */
#include "game/battle/towers/challenge_tower_data.h"

namespace game {

namespace {
// With these weights the fewest runes of a floor are twice as likely as the most.
constexpr int32_t kRuneWeightAtMin = 1000;
constexpr int32_t kRuneWeightAtMax = 500;
}  // namespace

ChallengeTowerDataRow::ChallengeTowerDataRow(int32_t att, int32_t hp, int32_t attManip, int32_t hpManip,
                                             int32_t enemies, int32_t clearReward, int32_t battleReward,
                                             int32_t runeMin, int32_t runeMax)
    : TowerFloorRow(att, hp, attManip, hpManip, enemies, clearReward),
      BatleReward(ZrResourceTypes::SoulStone, static_cast<int64_t>(battleReward)),
      RuneRewardRange(runeMin, runeMax, kRuneWeightAtMin, kRuneWeightAtMax) {}

}  // namespace game
