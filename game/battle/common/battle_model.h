#pragma once
// The registry through which everything reaches the battle model of each mode, and the battle
// kind in progress. Each mode's model is made on its first use; its accessor is defined with the
// mode, so that the modes stay apart.

#include "game/battle/battle_stage.h"

namespace game {

class ChallengeTowerBattleModel;
class DungeonBattleModel;
class HardTowerBattleModel;
class SecondWorldBattleModel;
class WarTowerBattleModel;
class WorldBattleModel;
class WorldRaidBattleModel;
class StoreUpgradeBattleModel;

class BattleModel {
public:
    // The endless fight of the main screen.
    static DungeonBattleModel& Dungeon();
    // The challenge tower's and the hard tower's battles.
    static ChallengeTowerBattleModel& Tower();
    static HardTowerBattleModel& HardTower();
    // The war tower's battle.
    static WarTowerBattleModel& WarTower();
    // The world raid's battle.
    static WorldRaidBattleModel& Raid();
    // The first and the second world map's battles.
    static WorldBattleModel& World();
    static SecondWorldBattleModel& SecondWorld();
    // A store's heroes against their upgrade enemy.
    static StoreUpgradeBattleModel& StoreUpgrade();

    // The battle kind in progress; each mode sets it as its battle starts and ends.
    static inline BattleStage CurrentStage = BattleStage::Dungeon;
};

}  // namespace game
