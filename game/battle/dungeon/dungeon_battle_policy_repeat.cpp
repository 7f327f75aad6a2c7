/*
 * Handles kills while repeat mode is on: each pays its drops and uses up one chance, and the kill
 * that uses the last one turns the mode off. The count is filled by the normal policy when a clear
 * fails.
 */
#include "game/battle/dungeon/dungeon_battle_policy_repeat.h"

#include "game/battle/common/battle_model.h"
#include "game/battle/dungeon/dungeon_battle_model.h"
#include "game/battle/dungeon/dungeon_key_ticket_drop.h"
#include "game/battle/dungeon/dungeon_progress_hooks.h"
#include "game/battle/monster.h"
#include "game/core/common_status.h"
#include "game/ports/dungeon_view_port.h"
#include "game/progression/achievement_status.h"
#include "game/skills/hero_fragment_drop_model.h"

namespace game {

// Static because each policy object holds a single monster, while the count has to carry over from
// one fight to the next.
framework::SecValueInt32 DungeonBattlePolicyRepeat::RemainChance{0};

DungeonBattlePolicyRepeat::DungeonBattlePolicyRepeat(std::shared_ptr<Monster> monster)
    : m_monster(std::move(monster)) {
    DungeonViewPort::Current().SetRemainTimeVisible(false);
}

// Passes the same false that MonsterIsDead gives to Drop, where the normal policy gives true.
bool DungeonBattlePolicyRepeat::TestTowerKeyDrop() {
    return DungeonKeyTicketDrop::TestTowerKeyDrop(false);
}

bool DungeonBattlePolicyRepeat::TestRaidTicketDrop() {
    return DungeonKeyTicketDrop::TestRaidTicketDrop(false);
}

void DungeonBattlePolicyRepeat::MonsterIsDead() {
    DungeonProgressHooks::Instance().monsterKilled();
    AchievementStatus::Instance().DungeonMonsterKill.Add(1);
    CommonStatus::Instance().DungeonRepeat.Add(1);
    DungeonKeyTicketDrop::Drop(false, m_monster ? m_monster->View().get() : nullptr);
    DungeonKeyTicketDrop::EarnHeroPiece(HeroPieceDropModel::GetDropHeroPiece(true, true));
    RemainChance.Add(-1);
    // The count drops first: starting from 3 it goes 2, 1, 0, so the third kill ends the mode. The
    // flag is cleared before the view is told to update the floor.
    if (RemainChance.Value() <= 0) {
        BattleModel::Dungeon().IsRepeatMode = false;
        DungeonViewPort::Current().UpdateFloor();
    }
}

}  // namespace game
