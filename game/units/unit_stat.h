#pragma once

#include <cstdint>

#include "game/units/battle_stage.h"

namespace game {

// The battle stat of a unit for one battle stage: its damage per hit and its maximum HP.
class UnitStat {
public:
    explicit UnitStat(BattleStage stage) : m_stage(stage) {}
    virtual ~UnitStat() = default;

    virtual int64_t Damage() = 0;
    virtual int64_t HP() = 0;
    virtual void ApplyRevisions() = 0;
    virtual void ApplyBuff() = 0;

    BattleStage Stage() const { return m_stage; }
    HeroSkillContents SkillContent() const { return SkillContentOf(m_stage); }

protected:
    BattleStage m_stage;
};

}  // namespace game
