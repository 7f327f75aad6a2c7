/*
 * Converts the integer columns of a hard tower floor into its skill book and black gold values,
 * and draws the black gold of a repeat win on request.
 */
#include "game/battle/towers/hard_tower_data.h"

namespace game {

namespace {
constexpr int32_t kBookDice = 10000;
}  // namespace

// The ratio column is in hundredths, and the cast before the division keeps its fraction: 250
// becomes 2.5, where integer division would give 2.
HardTowerDataRow::HardTowerDataRow(int32_t att, int32_t hp, int32_t attManip, int32_t hpManip,
                                   int32_t enemies, int32_t clearReward, int32_t skillRatio,
                                   int32_t skillAmountMin, int32_t skillAmountMax, int32_t blackMin,
                                   int32_t blackMax)
    : TowerFloorRow(att, hp, attManip, hpManip, enemies, clearReward),
      SkillBookRatio(static_cast<float>(skillRatio) / 100.0f, kBookDice),
      SkillBookRange(skillAmountMin, skillAmountMax),
      BlackGoldRange(blackMin, blackMax) {}

// Each call draws again, so a caller that both pays and shows the amount has to keep the result.
ZrResource HardTowerDataRow::MakeBlackGold() const {
    return ZrResource(ZrResourceTypes::BlackGold, static_cast<int64_t>(BlackGoldRange.RandomChoice()));
}

}  // namespace game
