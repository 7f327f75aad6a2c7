/*
 * Rolls the critical once, when the attack starts, and carries it in the callback to the shot, so
 * motion and damage agree. The timer is freed when the motion finishes, after the figure has gone
 * back to waiting.
 */
#include "game/battle/dungeon/captain_state_fighting_dungeon.h"

#include "game/ports/dungeon_view_port.h"

namespace game {

void CaptainStateFightingDungeon::doAttack() {
    const bool critical = RollCritical();
    PlayAttack(critical, [this, critical](UnitMissileViewPort* missile) {
        if (DropWithoutMonster(missile)) {
            return;
        }
        Shoot(missile, critical,
              DungeonViewPort::Current().MonsterHitZoneRandomOffset(Parent()->Data().AttackRange.Value()));
    });
}

void CaptainStateFightingDungeon::OnMotionFinished() {
    if (m_parentView) {
        m_parentView->WaitingMotion();
    }
    m_attackControl->AttackFinished();
}

}  // namespace game
