#pragma once

#include "game/battle/dungeon/dungeon_fight.h"

namespace game {

// A hero at its battle spot attacking the dungeon's monster until it or the monster dies. It
// attacks only while a monster is there, and picks its hit point as the attack starts.
class HeroStateFightingDungeon : public DungeonFight {
protected:
    void doAttack() override;
};

}  // namespace game
