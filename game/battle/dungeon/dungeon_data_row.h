#pragma once

#include <cstdint>
#include <memory>

#include "framework/values/sec_value_int32.h"
#include "framework/values/sec_value_ratio.h"
#include "game/battle/monster_battle_data.h"

namespace game {

// One floor of the dungeon: its monster and how much stronger than its base values it fights.
class DungeonDataRow : public MonsterBattleData {
public:
    // attPercent and hpPercent scale the monster's ATT and HP; monsterIndex is its id.
    DungeonDataRow(int32_t attPercent, int32_t hpPercent, int32_t monsterIndex);

    // The floor's monster; none when the monster table lacks it.
    const MonsterDataRow* GetMonster() const;

    // A floor has one monster, whatever the slot.
    const MonsterDataRow* GetMonsterData(int32_t order) const override;
    std::unique_ptr<UnitStat> MakeMonsterStat(const MonsterDataRow& monster, int32_t order, bool isRepeatMode,
                                              bool isBossBattle) const override;

    const framework::SecValueRatio ATTManip;
    const framework::SecValueRatio HPManip;
    const framework::SecValueInt32 MonsterIndex;
};

}  // namespace game
