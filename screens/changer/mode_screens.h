#pragma once
// What the screen changes ask of the modes' own screens: their lobbies and maps, battle views,
// backgrounds and formations. Each screen installs its entries when it comes into the game; an
// entry not installed does nothing, and one that prepares a battle answers false (nothing
// prepared, so the change starts no battle and the lobby or map stays).

#include <cstdint>
#include <functional>
#include <memory>

#include "framework/hooks/hook.h"
#include "game/ports/tower_battle_view_port.h"
#include "game/ports/war_tower_battle_view_port.h"
#include "game/ports/world_battle_view_port.h"

namespace game {
class StoreUpgradeProgress;
class WorldRaidContext;
}  // namespace game

namespace screens {

// The screens the modes bring: a lobby or map and the battle view in front of it.
enum class ModeView : int32_t {
    ChallengeTower,
    HardTower,
    WarTower,
    WorldRaid,
    StoreUpgrade,
    FirstWorld,
    SecondWorld,
};

struct ModeScreens {
    // The lobby or map shows (the tower lobbies, the war-tower lobby with its backgrounds grey,
    // the world maps) or goes (the raid lobby also gives its dragon view back).
    framework::Hook<void(ModeView)> showLobby;
    framework::Hook<void(ModeView)> hideLobby;
    // The raid lobby shows the raid's state.
    framework::Hook<void(std::shared_ptr<game::WorldRaidContext>)> showRaidLobby;

    // The battle view's leftovers of its last battle go (skipped by a view that never entered one).
    framework::Hook<void(ModeView)> cleanUpBattleView;
    // The lobby's part of the screen hides and the battle view takes its battle layout; leaving,
    // the lobby's part shows again and the battle view goes.
    framework::Hook<void(ModeView)> enterBattleView;
    framework::Hook<void(ModeView)> leaveBattleView;
    // The lobby's backgrounds: white behind a battle, grey (0.3) behind the lobby.
    framework::Hook<void(ModeView, bool battle)> setBattleBackground;

    // Where the towers' units stand: the player's side and the enemies of a tower battle, the war
    // tower's zombies. None: a plain layout.
    framework::Hook<game::TowerFormation*(ModeView, bool enemies)> towerFormation;
    framework::Hook<game::ZombieFormation*()> zombieFormation;

    // The store-upgrade battle view prepares, places and starts the store's battle.
    framework::Hook<bool(game::StoreUpgradeProgress&)> enterStoreUpgradeBattle;
    // The store-upgrade popup hears that the battle it opened is over.
    framework::Hook<void()> upgradeBattleFinished;

    // A world map hides, shows its battle view and prepares the stage's battle.
    framework::Hook<bool(game::WorldMap, int32_t stage)> enterWorldBattle;
    // The second world's battle: its boss effect goes and the map shows again.
    framework::Hook<void()> exitSecondWorldBattle;
    framework::Hook<void()> hideSecondWorldBossEffect;
    // The map's one-shot job (a won battle's reward throw), handed over and forgotten; none when
    // the map holds none.
    framework::Hook<std::function<void()>(game::WorldMap)> takeScheduledJob;

    // The raid battle view prepares and places the raid battle at the multiplier, and starts it.
    framework::Hook<bool(int32_t multiplier)> prepareRaidBattle;
    framework::Hook<void()> startRaidBattle;

    static ModeScreens& Instance() {
        static ModeScreens screens;
        return screens;
    }
};

}  // namespace screens
