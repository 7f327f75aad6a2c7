/*
 * Starts a hero's attack, fixing the critical roll and the hit offset before the motion plays.
 */
#include "game/battle/dungeon/hero_state_fighting_dungeon.h"

#include "game/battle/common/battle_model.h"
#include "game/battle/dungeon/dungeon_battle_model.h"
#include "game/ports/dungeon_view_port.h"

namespace game {

void HeroStateFightingDungeon::doAttack() {
    if (!BattleModel::Dungeon().CurrentMonster()) {
        // Ends the attack at once, as no motion will play to end it.
        m_attackControl->AttackFinished();
        return;
    }
    const bool critical = RollCritical();
    const engine::Vector3 offset =
        DungeonViewPort::Current().MonsterHitZoneRandomOffset(Parent()->Data().AttackRange.Value());
    // The monster may be gone by the time the missile is released, so its presence is tested again
    // there.
    PlayAttack(critical, [this, critical, offset](UnitMissileViewPort* missile) {
        if (!DropWithoutMonster(missile)) {
            Shoot(missile, critical, offset);
        }
    });
}

}  // namespace game
