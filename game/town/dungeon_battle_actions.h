#pragma once
// What the dungeon decorations do to the dungeon fight. The dungeon battle installs itself
// (DungeonDecoModel::SetBattle) while it runs; with none installed the timed decorations still
// keep their rhythm but hit nothing.

#include <cstdint>

#include "framework/values/sec_value_ratio.h"

namespace game {

class DungeonBattleActions {
public:
    virtual ~DungeonBattleActions() = default;
    // Damage to the current monster.
    virtual void AttackMonster(int64_t damage) = 0;
    // Stuns the current monster for this many seconds.
    virtual void SetMonsterStun(double seconds) = 0;
    // Heals the living hero with the most missing HP to full.
    virtual void HealOneHero() = 0;
    // Damage to the current monster worth this share of its current HP.
    virtual void MonsterHPRateAttack(const framework::SecValueRatio& ratio) = 0;
    // Heals every hero in the dungeon but the captain by this share of its max HP.
    virtual void RescueAllHeros(const framework::SecValueRatio& ratio) = 0;
};

}  // namespace game
