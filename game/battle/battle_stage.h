#pragma once

#include <cstdint>

namespace game {

// The battle kind in progress. RaidEnd and None share 6: the towers and worlds set it when their
// battle ends.
enum class BattleStage : int32_t {
    Dungeon = 0,
    ChallengeTower = 1,
    Raid1 = 2,
    Raid2 = 3,
    Raid3 = 4,
    Raid4 = 5,
    RaidEnd = 6,
    None = 6,
    StoreUpgradeBattle = 7,
    WorldBattle = 8,
    SecondWorldBattle = 9,
    HardTower = 10,
    WarTower = 11,
};

}  // namespace game
