/*
 * Puts the record in its starting state: Initialize zeroes the ten counters itself and leaves the
 * levels to Reset, which can also restart them alone later.
 */
#include "game/progression/achievement_status.h"

namespace game {

void AchievementStatus::Initialize() {
    for (framework::SecValueInt32* counter :
         {&TouchGoldCount, &RaidCount, &PieceUpgrade, &GoldUpgrade, &EquipmentCombine, &RuneCombine,
          &PetCombine, &MaxDecopoint, &DungeonMonsterKill, &BossMonsterKill}) {
        *counter = framework::SecValueInt32(0);
    }
    Reset();
}

void AchievementStatus::Reset() {
    for (framework::SecValueInt32& level : m_levels) {
        level = framework::SecValueInt32(0);
    }
}

}  // namespace game
