// The rules of the two world battles without views: the stage tables, the hit cap, the monsters'
// choice of hero, the second world's boss and its skill, the knock-back and the walking distance.
#include <gtest/gtest.h>

#include <set>

#include "game/battle/worlds/hero_state_world_battle.h"
#include "game/battle/worlds/monster_state_world_battle.h"
#include "game/ports/world_battle_view_port.h"
#include "tests/game/battle/worlds/world_fixture.h"
#include "tests/support/expected_errors.h"

namespace game {
namespace {

using testing_worlds::HellRow;

// The battle's lists opened to the test.
class OpenBattle : public WorldBattleCore {
public:
    // The base gets the first world's map and stage. The using lines below make its two unit lists
    // public, so a test can fill them by hand without preparing a stage.
    OpenBattle() : WorldBattleCore(WorldMap::First, BattleStage::WorldBattle, "WorldLowePerformance") {}
    using WorldBattleCore::aliveEnemies;
    using WorldBattleCore::aliveHeros;

protected:
    std::shared_ptr<HeroStateWorldBattleBase> MakeHeroState() override {
        return std::make_shared<HeroStateWorldBattleFindTarget>();
    }
    std::shared_ptr<UnitStateBase> MakeMonsterState() override {
        return std::make_shared<MonsterStateWorldBattleFighting>();
    }
    // Left empty, so a win brings no result and no reward of its own in this battle.
    void winBattle() override {}
};

// Counts the boss effects shown. The handle is declared after the counter, so the counter is set
// before the port is installed and is destroyed after the handle.
class BossEffects : public WorldBattleViewPort {
public:
    BossEffects() : installed(Install(*this)) {}
    void ShowBossEffect() override { ++shown; }
    int shown = 0;
    framework::HookHandle installed;
};

class WorldBattleRulesTest : public testing_worlds::WorldFixture {
protected:
    // Monster 0 has 100 HP, so hpPercent is also the HP the monster gets: 3000 gives 3000 HP and 4
    // gives 4. ATT and size stay at 100 percent and the count at 1.
    static std::shared_ptr<Monster> MonsterOf(int32_t hpPercent) {
        auto entry = std::make_shared<const WorldBattleMonsterData>(0, 100, hpPercent, 100, 1,
                                                                    BattleStage::WorldBattle);
        auto monster = std::make_shared<Monster>(Monster::WorldKind::First, entry);
        monster->MakeStat(BattleStage::WorldBattle);
        monster->ChangeState(std::make_shared<MonsterStateWorldBattleFighting>());
        return monster;
    }
    // The state is set before the stat is made, the other way round from MonsterOf. A caller that
    // wants to look into the state later keeps its own pointer to it.
    static std::shared_ptr<Hero> HeroOf(BattleStage stage, std::shared_ptr<UnitStateBase> state) {
        std::shared_ptr<Hero> hero = Hero::Make(0, 0);
        hero->ChangeState(std::move(state));
        hero->MakeStat(stage);
        return hero;
    }
};

// Stages run from 0 to LastStage() - 1, so LastStage() itself has no row. The floor of 5 HP
// follows from the hit cap: a fifth of 4 HP is 0 in whole numbers, and hits could not wear such a
// monster down.
TEST_F(WorldBattleRulesTest, TheTablesHoldTheirStagesWithMonstersOfFiveHPOrMore) {
    EXPECT_EQ(World().LastStage(), 50);
    EXPECT_EQ(SecondWorld().LastStage(), 20);
    EXPECT_EQ(World().GetStageData(-1), nullptr);
    EXPECT_EQ(World().GetStageData(World().LastStage()), nullptr);
    EXPECT_EQ(SecondWorld().GetStageData(SecondWorld().LastStage()), nullptr);
    // The ASSERT inside leaves this lambda and not the test, so the lambda has to return void and
    // the loops below go on with the next stage.
    const auto check = [](const WorldMonsterEntries& entries, const std::string& where) {
        EXPECT_GT(MonsterCount(entries), 0) << where << " has no monsters";
        for (const std::shared_ptr<const WorldBattleMonsterData>& entry : entries) {
            // An entry with a count of 0 puts no monster on the field, so its monster number and
            // HP are not checked.
            if (entry->Count.Value() > 0) {
                ASSERT_NE(entry->GetMonsterData(0), nullptr) << where;
                EXPECT_GE(WorldBattleMonsterStat(*entry).HP(), 5) << where;
            }
        }
    };
    for (int32_t stage = 0; stage < World().LastStage(); ++stage) {
        check(World().GetStageData(stage)->Monsters, "World " + std::to_string(stage));
    }
    for (int32_t stage = 0; stage < SecondWorld().LastStage(); ++stage) {
        check(SecondWorld().GetStageData(stage)->Monsters, "Hell " + std::to_string(stage));
    }
}

// The cap is a fifth of the maximum in whole numbers. With 3000 HP it is 600, so a hit of 1000
// leaves 2400 and a hit of 100 passes uncut to leave 2900. With 4 HP it is 0 and the monster keeps
// all 4.
TEST_F(WorldBattleRulesTest, AHitTakesAtMostAFifthOfAMonstersMaximumHPAndHeroesTakeItWhole) {
    OpenBattle battle;
    struct Case {
        int32_t hpPercent;  // of monster 0's 100 HP
        int64_t hit;
        int64_t left;
    };
    for (const Case& c : {Case{3000, 1000, 2400}, Case{4, 1000, 4}, Case{3000, 100, 2900}}) {
        std::shared_ptr<Monster> monster = MonsterOf(c.hpPercent);
        // No stage was prepared, so the monster is entered among the living by hand. Each round
        // replaces the one before.
        battle.aliveEnemies = {monster};
        battle.AttackTarget(c.hit, false, *monster, PetAttackType::None);
        EXPECT_EQ(monster->CurrentHP(), c.left) << c.hpPercent;
    }
    // A negative hit would heal: it takes nothing instead.
    std::shared_ptr<Monster> monster = MonsterOf(3000);
    battle.AttackTarget(-5000, false, *monster, PetAttackType::None);
    EXPECT_EQ(monster->CurrentHP(), 3000);

    std::shared_ptr<Hero> hero =
        HeroOf(BattleStage::WorldBattle, std::make_shared<HeroStateWorldBattleFindTarget>());
    // The twin stays out of the battle and later supplies the expected HP.
    std::shared_ptr<Hero> twin =
        HeroOf(BattleStage::WorldBattle, std::make_shared<HeroStateWorldBattleFindTarget>());
    battle.aliveHeros = {hero};
    // Half the maximum is well above a fifth, so a cap on heroes would show, yet one such hit does
    // not kill.
    const int64_t hit = hero->MaxHP() / 2;
    // A hero may evade; the first hit that lands is taken whole.
    for (int tries = 0; tries < 100 && hero->CurrentHP() == hero->MaxHP(); ++tries) {
        battle.AttackTarget(hit, false, *hero, PetAttackType::None);
    }
    // The twin takes the same amount directly through UnderAttack, which returns the HP left.
    // Equal values mean that the battle passed the hit on uncut.
    EXPECT_EQ(hero->CurrentHP(), twin->UnderAttack(hit));
    battle.aliveHeros.clear();
    battle.aliveEnemies.clear();
}

// A larger x is nearer the front. A quarter of 14 heroes is 3.5, rounded up to four, so the
// targets are the heroes at x 10 to 13.
TEST_F(WorldBattleRulesTest, AMonsterHitsOneOfTheFrontMostQuarterOfTheHeroes) {
    OpenBattle battle;
    for (int i = 0; i < 14; ++i) {
        std::shared_ptr<Hero> hero =
            HeroOf(BattleStage::WorldBattle, std::make_shared<HeroStateWorldBattleFindTarget>());
        // 5 and 14 share no factor, so the positions 0 to 13 come up once each but out of order:
        // 0, 5, 10, 1, 6 and so on. A choice by list order instead of by position would fail.
        hero->SetPosition({static_cast<float>((i * 5) % 14), 0.0f, 0.0f});
        battle.aliveHeros.push_back(hero);
    }
    // Preparing a stage would set this count; here it has to match the list by hand.
    battle.OpenedHeros = 14;
    MonsterStateWorldBattleFighting from;
    std::set<float> chosen;
    for (int draw = 0; draw < 300; ++draw) {
        const std::shared_ptr<Hero> target = battle.FindClosestTarget(from);
        ASSERT_NE(target, nullptr);
        chosen.insert(target->Position().x);
    }
    EXPECT_EQ(chosen, (std::set<float>{10.0f, 11.0f, 12.0f, 13.0f}));
    // OpenedHeros still says 14, but the choice must stay within the living: one hero is chosen
    // for certain, and an empty list gives null.
    battle.aliveHeros.resize(1);
    EXPECT_EQ(battle.FindClosestTarget(from), battle.aliveHeros[0]);
    battle.aliveHeros.clear();
    EXPECT_EQ(battle.FindClosestTarget(from), nullptr);
}

TEST_F(WorldBattleRulesTest, AStageWithoutARowOrWithoutMonstersIsRefused) {
    testing_support::ExpectedErrors expected{"the battle is refused"};
    EXPECT_EQ(World().PrepareBattle(-1), nullptr);
    EXPECT_EQ(World().PrepareBattle(World().LastStage()), nullptr);
    // The row exists, but its one entry has a count of 0. That is refused like a missing row, and
    // no enemies are left behind.
    UseHell({HellRow({{0, 100, 100, 0}}, 600)});
    EXPECT_EQ(SecondWorld().PrepareBattle(0), nullptr);
    EXPECT_TRUE(SecondWorld().AliveEnemies().empty());
    EXPECT_FALSE(SecondWorld().EnterStage(0));
}

// The first entry has a count of 0 and is passed over, so the boss is the first of the two
// monsters of kind 3. Together with the three of kind 5 they make five enemies.
TEST_F(WorldBattleRulesTest, TheBossIsTheFirstMonsterOfTheFirstEntryThatHasMonsters) {
    UseHell({HellRow({{7, 100, 100, 0}, {3, 100, 100, 2}, {5, 100, 100, 3}}, 600)});
    ASSERT_NE(SecondWorld().PrepareBattle(0), nullptr);
    const auto& enemies = SecondWorld().AliveEnemies();
    ASSERT_EQ(enemies.size(), 5u);
    ASSERT_EQ(enemies[0], SecondWorld().Boss());
    auto* boss = static_cast<Monster*>(enemies[0].get());
    EXPECT_EQ(boss->Data->UUID, 3);
    // Data->UUID is the monster's kind, while UUID() belongs to the single unit. The boss has the
    // lowest one, so it was made before the others.
    for (size_t i = 1; i < enemies.size(); ++i) {
        EXPECT_GT(enemies[i]->UUID(), boss->UUID()) << "the first made of its entry";
    }
    // An update of no length runs the state once without letting time pass.
    SecondWorld().Boss()->Update(0.0f);
    EXPECT_TRUE(static_cast<MonsterStateWorldBattle*>(boss->State().get())->IsBoss());
    EXPECT_EQ(SecondWorld().AuraCount(), 5u);
    SecondWorld().AttackTarget(boss->MaxHP(), false, *boss, PetAttackType::None);
    EXPECT_EQ(boss->CurrentHP(), boss->MaxHP() - boss->MaxHP() / 5) << "a fifth at most";
    // Five capped hits, the one above included, leave at most a rounding remainder of 4 HP, so ten
    // more are ample. The loop stops at death, so the dead boss is not hit again.
    for (int hit = 0; hit < 10 && boss->IsAlive; ++hit) {
        SecondWorld().AttackTarget(boss->MaxHP(), false, *boss, PetAttackType::None);
    }
    EXPECT_FALSE(boss->IsAlive);
    EXPECT_EQ(SecondWorld().AuraCount(), 4u) << "a dead monster's aura goes at once";
    SecondWorld().CleanUp();
    EXPECT_EQ(SecondWorld().AuraCount(), 0u);
}

// At 32 frames a second, frames 32, 192 and 352 are seconds 1, 6 and 11. The next cast would come
// at second 16, after the 12 seconds played. No battle is prepared, so the effect port is the one
// witness.
TEST_F(WorldBattleRulesTest, TheBossSkillComesOneSecondInThenEveryFiveSeconds) {
    BossEffects effects;
    std::shared_ptr<Monster> boss = MonsterOf(100);
    auto state = std::make_shared<MonsterStateSecondWorldBattleFighting>();
    // The state is marked as the boss's before the monster takes it over from the first-world
    // state that MonsterOf set.
    state->SetBoss();
    boss->ChangeState(state);
    std::vector<int> firedAt;
    // Frames of 1/32 s add up without rounding.
    constexpr float kFrame = 1.0f / 32.0f;
    for (int frame = 1; frame <= 32 * 12; ++frame) {
        const int before = effects.shown;
        boss->Update(kFrame);
        if (effects.shown != before) {
            firedAt.push_back(frame);
        }
    }
    ASSERT_EQ(firedAt.size(), 3u);
    EXPECT_EQ(firedAt, (std::vector<int>{32, 192, 352}));
}

TEST_F(WorldBattleRulesTest, AThrowOfOneHundredFliesTwoHundredEightyHighThenLiesThreeSeconds) {
    // Through the hero's state: the flight, then 3 s stunned, then a walk.
    auto thrown = std::make_shared<HeroStateSecondWorldBattleFlyingKnockBack>();
    // The throw carries the hero twice the given distance: 100 to the left takes x from 10 to 10 -
    // 200 = -190, and y comes back to 5.
    thrown->SetFlyingDistance(100.0f, UnitDirection::Left);
    std::shared_ptr<Hero> hero = HeroOf(BattleStage::SecondWorldBattle, thrown);
    hero->SetPosition({10.0f, 5.0f, 5.0f});
    constexpr float kFrame = 1.0f / 30.0f;
    for (int frame = 0; frame < 4; ++frame) {
        hero->Update(kFrame);
    }
    // Finished() speaks of the flight alone. The hero stays in the knock-back state through the
    // stun that follows.
    EXPECT_TRUE(thrown->Finished());
    EXPECT_NEAR(hero->Position().x, -190.0f, 0.01f);
    EXPECT_NEAR(hero->Position().y, 5.0f, 0.01f);
    EXPECT_FLOAT_EQ(thrown->StunTime, 3.0f);
    EXPECT_NE(thrown->StunEffect, nullptr);
    // Three seconds are 90 frames. After 89 the hero still lies there, and the two updates further
    // down leave one frame of slack for the rounding of 1/30.
    for (int frame = 0; frame < 89; ++frame) {
        hero->Update(kFrame);
    }
    EXPECT_EQ(hero->State()->Type(), UnitStates::FlyingKnockback);
    hero->Update(kFrame);
    hero->Update(kFrame);
    EXPECT_EQ(hero->State()->Type(), UnitStates::FindTarget);
    // The test's own pointer keeps the old state alive, so it can be seen that leaving the state
    // dropped the effect.
    EXPECT_EQ(thrown->StunEffect, nullptr);
}

TEST_F(WorldBattleRulesTest, AHeroOfNineHPTakesNothingFromTheBossSkillAndStillFlies) {
    UseHell({HellRow({{0, 0, 100, 1}}, 600)});
    ASSERT_NE(SecondWorld().PrepareBattle(0), nullptr);
    const std::shared_ptr<Unit> hero = SecondWorld().AliveHeros().back();
    // Blows of 1 bring the HP down without jumping past 9, and the guard ends the loop if they
    // stop taking effect.
    for (int guard = 0; guard < 100000 && hero->CurrentHP() > 9; ++guard) {
        hero->UnderAttack(1);
    }
    ASSERT_EQ(hero->CurrentHP(), 9);
    // A cast need not throw this particular hero, so it is repeated until he flies, at most 200
    // times. No frames run in between, so no ordinary blow can change his HP.
    for (int cast = 0; cast < 200 && hero->State()->Type() != UnitStates::FlyingKnockback; ++cast) {
        SecondWorld().MonsterBossSkill();
    }
    EXPECT_EQ(hero->State()->Type(), UnitStates::FlyingKnockback);
    EXPECT_EQ(hero->CurrentHP(), 9);
    EXPECT_TRUE(hero->IsAlive);
}

TEST_F(WorldBattleRulesTest, AWalkingHeroStopsAtSixtySixTimesItsRangePlusTwo) {
    for (int32_t type = 0; type < 13; ++type) {
        std::shared_ptr<Hero> hero = Hero::Make(type, 0);
        // Not every type number has to have a hero; those without one are skipped.
        if (!hero) {
            continue;
        }
        auto walk = std::make_shared<HeroStateWorldBattleFindTarget>();
        hero->ChangeState(walk);
        hero->MakeStat(BattleStage::WorldBattle);
        // The walking distance is read after a first update of no length, before the hero can have
        // moved.
        hero->Update(0.0f);
        const int32_t range = hero->Data().AttackRange.Value();
        EXPECT_FLOAT_EQ(walk->AttackDistance, 66.0f * static_cast<float>(range + 2)) << type;
        if (range == 1) {
            EXPECT_FLOAT_EQ(walk->AttackDistance, 198.0f);
        }
        EXPECT_GT(walk->Speed(), 0.0f) << type;
    }
    // The two constants multiply to 66. The factors 3, 5 and 11 are the ranges 1, 3 and 9 plus
    // two.
    EXPECT_FLOAT_EQ(HeroStateWorldBattleBase::DistThres * HeroStateWorldBattleBase::ScaleManipulator * 3.0f,
                    198.0f);
    EXPECT_FLOAT_EQ(HeroStateWorldBattleBase::DistThres * HeroStateWorldBattleBase::ScaleManipulator * 5.0f,
                    330.0f);
    EXPECT_FLOAT_EQ(HeroStateWorldBattleBase::DistThres * HeroStateWorldBattleBase::ScaleManipulator * 11.0f,
                    726.0f);
}

}  // namespace
}  // namespace game
