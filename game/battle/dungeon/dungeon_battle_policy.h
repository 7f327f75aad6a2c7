#pragma once

namespace game {

// How the fight of one dungeon monster counts: its clear time, and what its death records.
class IDungeonBattlePolicy {
public:
    virtual ~IDungeonBattlePolicy() = default;
    // Once the monster's HP has reached 0, before the next monster is chosen.
    virtual void MonsterIsDead() = 0;
    // Every frame of the dungeon with the frame's raw, unclamped delta.
    virtual void UpdateTime(float timeDelta) = 0;
};

}  // namespace game
