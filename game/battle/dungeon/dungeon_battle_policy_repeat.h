#pragma once
// Repeat mode, after a failed clear: no time limit, the floor stays, and each kill counts a
// repeat kill and may drop a tower key, a raid ticket or a hero piece with the repeat-mode
// chances; after the last of the chances the next monster is fought under the normal policy.
// The chances left are not saved: a restarted game fights under the normal policy.

#include <memory>

#include "framework/values/sec_value_int32.h"
#include "game/battle/dungeon/dungeon_battle_policy.h"

namespace game {

class Monster;

class DungeonBattlePolicyRepeat : public IDungeonBattlePolicy {
public:
    explicit DungeonBattlePolicyRepeat(std::shared_ptr<Monster> monster);

    void MonsterIsDead() override;
    void UpdateTime(float /*timeDelta*/) override {}

    // The repeat-mode chances of a key and of a ticket (the away reward uses them too).
    static bool TestTowerKeyDrop();
    static bool TestRaidTicketDrop();

    // Kills left in repeat mode.
    static framework::SecValueInt32 RemainChance;

private:
    std::shared_ptr<Monster> m_monster;
};

}  // namespace game
