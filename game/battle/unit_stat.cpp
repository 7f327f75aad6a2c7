/*
 * Groups battle stages by the kind of content they belong to, so that stages of one kind share the
 * skill a hero has equipped for it.
 */
#include "game/battle/unit_stat.h"

namespace game {

HeroSkillContents UnitStat::SkillContentOf(BattleStage stage) {
    switch (stage) {
        case BattleStage::Dungeon:
        case BattleStage::StoreUpgradeBattle:
            return HeroSkillContents::Dungeon;
        case BattleStage::ChallengeTower:
        case BattleStage::HardTower:
        case BattleStage::WarTower:
            return HeroSkillContents::Tower;
        case BattleStage::Raid1:
        case BattleStage::Raid2:
        case BattleStage::Raid3:
        case BattleStage::Raid4:
            return HeroSkillContents::Raid;
        case BattleStage::WorldBattle:
        case BattleStage::SecondWorldBattle:
            return HeroSkillContents::World;
        default:
            // A stage outside these groups gets NumberOfTypes, so callers must handle that value
            // before using it as an index.
            return HeroSkillContents::NumberOfTypes;
    }
}

}  // namespace game
