/*
 * Computes both values once in the constructor, so a later change to the balance factors does not
 * reach a monster that already has its stat.
 */
#include "game/battle/dungeon/dungeon_monster_stat.h"

#include "game/balance/common_header.h"
#include "game/battle/dungeon/dungeon_data_row.h"
#include "game/units/monster_data_row.h"

namespace game {

DungeonMonsterStat::DungeonMonsterStat(const DungeonDataRow& data, const MonsterDataRow& monster,
                                       bool isRepeatMode, bool isBossBattle)
    : UnitStat(BattleStage::Dungeon) {
    int64_t damage = data.ATTManip.Get(static_cast<int64_t>(monster.ATT.Value()));
    int64_t hp = data.HPManip.Get(static_cast<int64_t>(monster.HP.Value()));
    // A boss fight takes precedence, so the repeat factors are left out even when both flags are
    // set. The factor applies to the already truncated floor value: 5 at 1.5 gives 7, and 7 at 1.5
    // gives 10, not 11.
    if (isBossBattle) {
        const CommonHeader_DungeonBoss& boss = CommonHeader::DungeonBoss();
        damage = boss.ATTIncrease.Get(damage);
        hp = boss.HPIncrease.Get(hp);
    } else if (isRepeatMode) {
        const CommonHeader_Dungeon& dungeon = CommonHeader::Dungeon();
        damage = dungeon.RepeatModeATT.Get(damage);
        hp = dungeon.RepeatModeHP.Get(hp);
    }
    m_damage.SetValue(damage);
    m_hp.SetValue(hp);
}

}  // namespace game
