#pragma once

#include "game/battle/dungeon/dungeon_fight.h"

namespace game {

// The captain's fight: as a hero's, but its attack starts whether or not a monster is there,
// it picks its hit point as the hit comes, and its figure waits after every attack.
class CaptainStateFightingDungeon : public DungeonFight {
protected:
    void doAttack() override;
    void OnMotionFinished() override;
};

}  // namespace game
