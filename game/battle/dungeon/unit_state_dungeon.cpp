/*
 * Adds a barrier to the skill cycle: its time drains here by frame, its hit count is spent in
 * Hero::UnderAttack, and the hero is told the state of both.
 */
#include "game/battle/dungeon/unit_state_dungeon.h"

#include <algorithm>
#include "game/battle/dungeon/dungeon_screen.h"

#include "game/battle/common/battle_model.h"
#include "game/battle/dungeon/dungeon_battle_model.h"
#include "game/ports/dungeon_view_port.h"

namespace game {

engine::Transform* UnitStateDungeon::EffectPanel() {
    return DungeonViewPort::Current().EffectPanel();
}

IHeroSkillApplier& UnitStateDungeon::SkillApplier() {
    return BattleModel::Dungeon();
}

bool UnitStateDungeon::OnTargetedScreen() const {
    return IsDungeonScreen();
}

void UnitStateDungeon::Update(float delta) {
    UnitStateHeroSkillBase::Update(delta);
    if (!IsInvincible()) {
        return;
    }
    if (m_invincibleTime > 0.0f) {
        m_invincibleTime = std::max(m_invincibleTime - delta, 0.0f);
    }
    // Also reached in the frame that brings the time to zero, so the hero gets the new state at
    // once and not at the next hit.
    UpdateInvincibleInfo();
}

void UnitStateDungeon::ApplyCaptainBuff(bool enable) {
    Parent()->UpdateCaptainBuff(enable);
}

void UnitStateDungeon::UpdateInvincibleInfo() {
    if (Hero* hero = Parent()) {
        hero->SetInvincible(IsInvincible(), m_invincibleTime > 0.0f ? 0 : InvincibleCount);
    }
}

}  // namespace game
