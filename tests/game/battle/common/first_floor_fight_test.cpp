#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "game/battle/dungeon/dungeon_model.h"
#include "tests/game/battle/common/timed_fight.h"
#include "tests/game/skills/skills_fixture.h"

namespace game {
namespace {

using testing::TimedFightLog;
using testing::TimedHit;

class FirstFloorFightTest : public testing_units::SkillsFixture {};

// A fresh save's first hero, alone with a power attack, against floor 0: the fight is paced by
// both attack timers, the skill lands on time, and the floor falls well within its 30 s.
TEST_F(FirstFloorFightTest, TheFirstHeroOfAFreshSaveClearsFloorZeroInTimeWithItsSkillOnTime) {
    Model().MakeAsFirstPlay();
    testing::InstalledViewMakers views;
    std::shared_ptr<Hero> hero = Hero::Make(0, 0);
    ASSERT_NE(hero, nullptr);
    hero->MakeStat(BattleStage::Dungeon);
    HeroSkill& power = Skills().Get(0, 0, Index(HeroSkillType::ActivePowerAttack), 0);
    Skills().GetEquipStatus(*hero).EquipStatus[Index(HeroSkillContents::Dungeon)] = power.Index().Index;

    const std::shared_ptr<const DungeonDataRow> floor = DungeonModel::GetDungeonData(0);
    ASSERT_NE(floor, nullptr);
    auto monster = std::make_shared<Monster>(floor, floor->GetMonster(), false, false);
    monster->MakeStat(BattleStage::Dungeon);

    TimedFightLog log;
    testing::RunTimedFight(hero, monster,
                           UnitStateHeroSkillBase::EquippedSkill(*hero, HeroSkillContents::Dungeon),
                           *views.Makers, log, 60.0f);

    EXPECT_FALSE(monster->IsAlive);
    EXPECT_TRUE(hero->IsAlive);
    ASSERT_FALSE(log.hits.empty());
    EXPECT_LT(log.hits.back().at, 25.0f);
    std::vector<float> skillHits;
    for (const TimedHit& hit : log.hits) {
        if (hit.skill) {
            skillHits.push_back(hit.at);
        }
    }
    // The power attack waits from the first frame and takes the first hit; 5 s of cool time later
    // it takes the next hit to land.
    ASSERT_GE(skillHits.size(), 2u);
    const auto firstHero =
        std::find_if(log.hits.begin(), log.hits.end(), [](const TimedHit& h) { return h.byHero; });
    EXPECT_TRUE(firstHero->skill);
    EXPECT_GE(skillHits[1], 5.0f);
    EXPECT_LE(skillHits[1], 5.0f + hero->AttackSpeed() + 0.1f);
}

}  // namespace
}  // namespace game
