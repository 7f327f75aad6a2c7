#pragma once

#include <cstdint>

#include "game/battle/battle_stage.h"
#include "game/units/hero_skill_contents.h"

namespace game {

// The damage and hit points a unit fights one battle with. Hero, captain and every mode's
// monster stats derive from it.
class UnitStat {
public:
    explicit UnitStat(BattleStage stage) : m_stage(stage) {}
    virtual ~UnitStat() = default;
    UnitStat(const UnitStat&) = delete;
    UnitStat& operator=(const UnitStat&) = delete;

    virtual int64_t Damage() = 0;
    virtual int64_t HP() = 0;
    // Recompute the bonuses that come from outside the unit; nothing by default.
    virtual void ApplyRevisions() {}
    virtual void ApplyBuff() {}

    BattleStage Stage() const { return m_stage; }
    // The content whose equipped skill a hero fights with in this stat's battle.
    HeroSkillContents SkillContent() const { return SkillContentOf(m_stage); }
    static HeroSkillContents SkillContentOf(BattleStage stage);

protected:
    BattleStage m_stage;
};

}  // namespace game
