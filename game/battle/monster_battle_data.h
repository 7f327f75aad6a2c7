#pragma once

#include <cstdint>
#include <memory>

#include "game/battle/unit_stat.h"

namespace game {

class MonsterDataRow;

// A battle kind's entry for its monsters (a dungeon floor, a world-battle entry, a war-tower
// floor): which monster stands in a slot and how strong it fights there.
class MonsterBattleData {
public:
    virtual ~MonsterBattleData() = default;
    // The monster of a slot (entries of one monster answer for slot 0); none when the table
    // has no such monster.
    virtual const MonsterDataRow* GetMonsterData(int32_t order) const = 0;
    // The stat of that monster in this battle kind; isRepeatMode is the dungeon's repeat mode
    // or a war-tower retry.
    virtual std::unique_ptr<UnitStat> MakeMonsterStat(const MonsterDataRow& monster, int32_t order,
                                                      bool isRepeatMode, bool isBossBattle) const = 0;
};

}  // namespace game
