#pragma once

#include <cstdint>

#include "framework/values/sec_value_int64.h"
#include "game/battle/unit_stat.h"

namespace game {

class DungeonDataRow;
class MonsterDataRow;

// A dungeon monster's damage and hit points: its base values scaled by its floor, then by the
// boss factors in a boss fight or else by the repeat factors in repeat mode. Every product is
// truncated. Nothing outside the floor changes them.
class DungeonMonsterStat : public UnitStat {
public:
    DungeonMonsterStat(const DungeonDataRow& data, const MonsterDataRow& monster, bool isRepeatMode,
                       bool isBossBattle);

    int64_t Damage() override { return m_damage.Value(); }
    int64_t HP() override { return m_hp.Value(); }

private:
    framework::SecValueInt64 m_damage;
    framework::SecValueInt64 m_hp;
};

}  // namespace game
