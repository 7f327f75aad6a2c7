/*
 * Fights a hero against a monster through the shared fight harness, once with views playing and
 * once without. The monster's attack and hit points are derived from the hero's own stat, so the
 * outcome is fixed without relying on the hero's exact numbers. The harness records the hits, and
 * afterwards they are compared with the attacker's damage, less the defence a hero target takes
 * off. With views a hit waits for the attack animation, so those are advanced after both units
 * have been updated.
 */
#include <gtest/gtest.h>

#include <memory>

#include "game/battle/hero.h"
#include "game/battle/monster.h"
#include "tests/game/battle/fight.h"
#include "tests/game/battle/monster_test_data.h"
#include "tests/game/battle/stand_in_view_makers.h"
#include "tests/game/units/units_fixture.h"

namespace game {
namespace {

using testing::Fight;
using testing::InstalledViewMakers;
using testing::kFrame;
using testing::TestMonsterBattleData;

class HeroMonsterFightTest : public testing_units::UnitsFixture {
protected:
    // What a hit leaves of its damage on its target: a hero's defence takes its share first.
    static int64_t Taken(Unit& target, int64_t damage) {
        // A monster takes the full damage, so the cast tells the two cases apart. For a hero whose
        // defence is 10 %, a hit of 100 leaves 100 - 10 = 90.
        if (auto* hero = dynamic_cast<Hero*>(&target)) {
            return damage - hero->GetDefence().Get(damage);
        }
        return damage;
    }

    // Builds a monster with the given attack and hit points and gives it a dungeon stat. The row
    // is kept by the fixture, so a second call within one test would free the row the first
    // monster was built on.
    std::shared_ptr<Monster> MakeMonster(int32_t att, int32_t hp) {
        m_row = std::make_unique<MonsterDataRow>(50, att, hp, 100, 1200, MonsterSkin("monster_03", "default"),
                                                 1, 2);
        auto floor = std::make_shared<TestMonsterBattleData>(BattleStage::Dungeon,
                                                             std::vector<const MonsterDataRow*>{m_row.get()});
        auto monster = std::make_shared<Monster>(floor, m_row.get(), false, false);
        monster->MakeStat(BattleStage::Dungeon);
        return monster;
    }

    // Owns the row, because the floor data and the monster receive plain pointers to it. It has to
    // outlive the fight.
    std::unique_ptr<MonsterDataRow> m_row;
};

TEST_F(HeroMonsterFightTest, AHeroAndAMonsterFightToADeathThroughTheirStates) {
    InstalledViewMakers makers;
    auto hero = Hero::Make(0, 0);
    hero->MakeStat(BattleStage::Dungeon);
    // The monster's hit points are a multiple of this damage. A damage of zero would create a
    // monster with no hit points and make the fight meaningless.
    ASSERT_GT(hero->Damage(), 0);
    // A monster that needs five of the hero's hits and hits hard enough to matter.
    auto monster =
        MakeMonster(static_cast<int32_t>(hero->MaxHP() / 8), static_cast<int32_t>(hero->Damage() * 5));
    // Both views are made before the fight starts, so that index 0 of each list in the callback is
    // valid from the first frame.
    hero->View();
    monster->View();

    Fight fight(hero, monster, hero->AttackSpeed(), monster->AttackDelay());
    fight.Run([&](float delta) {
        makers->Heroes[0]->Advance(delta);
        makers->Monsters[0]->Advance(delta);
    });

    EXPECT_TRUE(hero->IsAlive);
    EXPECT_FALSE(monster->IsAlive);
    EXPECT_EQ(monster->CurrentHP(), 0);
    // The hit points are exactly five times the hero's damage, so four hits leave one hit's worth
    // and the fifth brings it to zero.
    EXPECT_EQ(fight.HitsBy(*hero), 5);
    EXPECT_GT(fight.HitsBy(*monster), 0);
    EXPECT_LT(hero->CurrentHP(), hero->MaxHP());
    fight.ExpectHitsMatchStats(&Taken);
    // The hero's first hit lands halfway through its first attack, one interval in.
    EXPECT_NEAR(fight.hits.front().at, hero->AttackSpeed() * 1.5f, kFrame * 1.5f);
    // The death motion must start once, even though the view keeps advancing until the fight's
    // loop ends.
    EXPECT_EQ(std::count(makers->Monsters[0]->Motions.begin(), makers->Monsters[0]->Motions.end(), "die"), 1);
}

TEST_F(HeroMonsterFightTest, AHeadlessHeroFallsToAStrongerMonsterWithEveryBlowCounted) {
    auto hero = Hero::Make(0, 0);
    hero->MakeStat(BattleStage::Dungeon);
    // A blow is half the hero's hit points before defence, so a few of them end it. The monster
    // can take a hundred of the hero's hits and is certain to survive.
    auto monster =
        MakeMonster(static_cast<int32_t>(hero->MaxHP() / 2), static_cast<int32_t>(hero->Damage() * 100));

    Fight fight(hero, monster, hero->AttackSpeed(), monster->AttackDelay());
    fight.Run();

    EXPECT_FALSE(hero->IsAlive);
    EXPECT_EQ(hero->CurrentHP(), 0);
    EXPECT_TRUE(monster->IsAlive);
    // The monster has no defence, so its loss is the number of hits times the hero's damage. A hit
    // that was recorded but not applied, or applied twice, would break this equation.
    EXPECT_EQ(monster->CurrentHP(), monster->MaxHP() - fight.HitsBy(*hero) * hero->Damage());
    fight.ExpectHitsMatchStats(&Taken);
}

}  // namespace
}  // namespace game
