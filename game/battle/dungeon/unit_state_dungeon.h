#pragma once

#include "game/battle/common/unit_state_hero_skill_base.h"
#include "game/battle/unit_state_marks.h"

namespace game {

// The base of the dungeon's hero and captain states: the dungeon carries out their power
// attacks and shows their skill notices, and they carry the barriers of decorations and buffs,
// a time that runs down with their frames and a count of hits that each absorbed hit uses.
class UnitStateDungeon : public UnitStateHeroSkillBase, public DungeonInvincibility {
public:
    engine::Transform* EffectPanel() override;
    IHeroSkillApplier& SkillApplier() override;
    bool OnTargetedScreen() const override;
    // The skill cycle, then the barrier's time.
    void Update(float delta) override;
    // The hero's HP bar shows the barrier: with the hits left once the time has run out.
    void UpdateInvincibleInfo() override;
    // The captain's costume bonuses start or stop reaching the unit: its stat's revision stage
    // is applied again.
    virtual void ApplyCaptainBuff(bool enable);
};

}  // namespace game
