#pragma once
// The hero tests' fresh start plus an empty skill record and research record, the packaged skill
// tables read and the notice counters recounted.

#include "game/skills/hero_research_status.h"
#include "game/skills/hero_skill_model.h"
#include "game/skills/hero_skill_status.h"
#include "tests/game/units/units_fixture.h"

namespace game::testing_units {

class SkillsFixture : public UnitsFixture {
protected:
    void SetUp() override {
        UnitsFixture::SetUp();
        HeroSkillStatus::Instance().Initialize();
        HeroResearchStatus::Instance().Initialize();
        HeroSkillModel::Instance().LoadTables();
        HeroSkillModel::Instance().ParseTables();
    }

    static HeroSkillStatus& Skills() { return HeroSkillStatus::Instance(); }
    static HeroSkill& CaptainSkill(HeroSkillType type, int32_t skillTier = 0) {
        return Skills().Get(CaptainTypeValue, CaptainTypeValue, Index(type), skillTier);
    }
    static void OpenHero(int32_t type, int32_t tier) { HeroStoreStatus::Instance().Get(type)->Open(tier); }
};

}  // namespace game::testing_units
