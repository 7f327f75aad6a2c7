#pragma once
// The battle a unit's stat was made for. Stats choose their bonuses and their skill slot by it.

#include <cstdint>

#include "game/units/hero_types.h"

namespace game {

enum class BattleStage : int32_t {
    Dungeon = 0,
    ChallengeTower = 1,
    Raid1 = 2,
    Raid2 = 3,
    Raid3 = 4,
    Raid4 = 5,
    None = 6,
    StoreUpgradeBattle = 7,
    WorldBattle = 8,
    SecondWorldBattle = 9,
    HardTower = 10,
    WarTower = 11,
};

// The skill slot a stage uses; NumberOfTypes for None and for values outside the list.
constexpr HeroSkillContents SkillContentOf(BattleStage stage) {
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
            return HeroSkillContents::NumberOfTypes;
    }
}

}  // namespace game
