#pragma once
// The screen changes that popups and battle views ask for: the screen changer's starters, which
// the screens install at start-up. Each answers whether it took the change; one not installed, or
// asked while a change runs, changes nothing and answers false.

#include <cstdint>

#include "framework/hooks/hook.h"

namespace game {
class StoreUpgradeProgress;
}

namespace ui {

struct ScreenChanges {
    // The challenge tower and the hard tower.
    framework::Hook<bool()> enterTower;
    framework::Hook<bool()> exitTower;
    framework::Hook<bool()> normalToHardTower;
    framework::Hook<bool()> hardToNormalTower;
    framework::Hook<bool()> hardTowerToVillage;
    framework::Hook<bool(int32_t floor)> enterTowerBattle;
    framework::Hook<bool()> exitTowerBattle;
    framework::Hook<bool(int32_t floor)> hardTowerBattleEnter;
    framework::Hook<bool()> hardTowerBattleExit;
    // The world raid.
    framework::Hook<bool()> enterWorldRaidLobby;
    framework::Hook<bool()> exitWorldRaidToLobby;
    framework::Hook<bool(int32_t multiplier)> enterWorldRaidBattle;
    framework::Hook<bool()> exitWorldRaidBattle;
    // A store's upgrade battle.
    framework::Hook<bool(game::StoreUpgradeProgress&)> enterStoreUpgrade;
    framework::Hook<bool()> exitStoreUpgrade;
    // The two world maps.
    framework::Hook<bool()> enterWorldSubjugationLobby;
    framework::Hook<bool()> exitWorldSubjugationLobby;
    framework::Hook<bool(int32_t stage)> enterWorldBattle;
    framework::Hook<bool()> exitWorldBattle;
    framework::Hook<bool()> firstToSecondWorld;
    framework::Hook<bool()> secondToFirstWorld;
    framework::Hook<bool()> secondWorldToLobby;
    framework::Hook<bool(int32_t stage)> secondWorldBattleEnter;
    framework::Hook<bool()> secondWorldBattleExit;
    framework::Hook<bool(int32_t stage)> secondWorldBattleRetry;
    // The war tower.
    framework::Hook<bool()> enterWarTowerLobby;
    framework::Hook<bool()> exitWarTowerLobby;
    framework::Hook<bool(int32_t tier, int32_t floor)> enterWarTowerBattle;
    framework::Hook<bool()> exitWarTowerBattle;

    static ScreenChanges& Instance() {
        static ScreenChanges changes;
        return changes;
    }
};

}  // namespace ui
