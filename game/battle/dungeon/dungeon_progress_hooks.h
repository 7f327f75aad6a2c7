#pragma once
// What the dungeon's kills and clears count into beyond the player record and the achievements:
// the daily missions (a monster or a boss killed), the guide mission of floors, the dungeon
// ranking's post and the first world's idle rewards. The composition root installs the entry of
// each feature that has landed; an entry not installed counts nothing.

#include "framework/hooks/hook.h"

namespace game {

struct DungeonProgressHooks {
    // Every dungeon monster killed (daily mission MonsterKill), and every boss (BossKill).
    framework::Hook<void()> monsterKilled;
    framework::Hook<void()> bossKilled;
    // A floor cleared in time (guide mission DungeonFloor, one step).
    framework::Hook<void()> floorCleared;
    // After a clear: the ranking posts the player's score, and the first world's idle rewards
    // may start.
    framework::Hook<void()> postRanking;
    framework::Hook<void()> testFirstWorldRewarding;

    static DungeonProgressHooks& Instance() {
        static DungeonProgressHooks hooks;
        return hooks;
    }
};

}  // namespace game
