/*
 * Turns one floor's table row into its monster and that monster's fighting stats.
 */
#include "game/battle/dungeon/dungeon_data_row.h"

#include "game/battle/dungeon/dungeon_monster_stat.h"
#include "game/units/unit_model.h"

namespace game {

// Percentages become ratios over 100, so 250 stands for 250/100, or 2.5 times the base value.
DungeonDataRow::DungeonDataRow(int32_t attPercent, int32_t hpPercent, int32_t monsterIndex)
    : ATTManip(attPercent, 100), HPManip(hpPercent, 100), MonsterIndex(monsterIndex) {}

const MonsterDataRow* DungeonDataRow::GetMonster() const {
    return UnitModel::Instance().GetMonsterData(MonsterIndex.Value());
}

const MonsterDataRow* DungeonDataRow::GetMonsterData(int32_t) const {
    return GetMonster();
}

std::unique_ptr<UnitStat> DungeonDataRow::MakeMonsterStat(const MonsterDataRow& monster, int32_t,
                                                          bool isRepeatMode, bool isBossBattle) const {
    // The row passes itself, with both ratios, to the stat; the slot number is not used.
    return std::make_unique<DungeonMonsterStat>(*this, monster, isRepeatMode, isBossBattle);
}

}  // namespace game
