/*
 * Checks how a Monster is built from a data row and a battle kind, gets its stat, takes hits, and
 * shows, swaps and fades its view. The fixture's rows go through a TestMonsterBattleData that
 * multiplies them by small factors, so the expected numbers can be worked out by hand. A Monster
 * has zero stats until MakeStat runs, so the test of hits calls it first. Views exist only while
 * an InstalledViewMakers is in place, and that object also records what was made. Random draws are
 * scripted where a test needs a fixed one.
 */
#include "game/battle/monster.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/engine.h"
#include "framework/singleton/director_base.h"
#include "tests/game/battle/monster_test_data.h"
#include "tests/game/battle/stand_in_view_makers.h"

namespace game {
namespace {

using testing::InstalledViewMakers;
using testing::StandInHPBar;
using testing::TestMonsterBattleData;

class MonsterTest : public ::testing::Test {
protected:
    // The script belongs to engine::Random and not to the fixture, so draws left over here would
    // feed the next test.
    void TearDown() override { engine::Random::ClearScript(); }

    // The monster comes without a stat; a test that needs hit points calls MakeStat itself. It
    // refers to the fixture's slime row, so it must not outlive the test.
    std::shared_ptr<Monster> Dungeon(bool repeat = false, bool boss = false) {
        return std::make_shared<Monster>(floor, &slime, repeat, boss);
    }

    // 12 is the attack and 100 the hit points. 150 is a percentage that becomes a scale of 1.5,
    // 1500 is milliseconds, and the last two numbers bound the hit zones.
    MonsterDataRow slime{7, 12, 100, 150, 1500, MonsterSkin("monster_02", "variant_1"), 1, 3};
    MonsterDataRow bat{8, 5, 40, 100, 900, MonsterSkin("monster_05", "default"), 2, 2};
    // Keeps a pointer to slime, not a copy. With a single slot, order 0 gives slime and every
    // other order gives null.
    std::shared_ptr<TestMonsterBattleData> floor = std::make_shared<TestMonsterBattleData>(
        BattleStage::Dungeon, std::vector<const MonsterDataRow*>{&slime});
};

TEST_F(MonsterTest, ARowScalesItsSkeletonAndTimesItsAttacksInSeconds) {
    EXPECT_EQ(slime.Scale, engine::Vector3(1.5f, 1.5f, 0.0f));
    EXPECT_FLOAT_EQ(slime.AttackSpeed, 1.5f);
    auto monster = Dungeon();
    EXPECT_EQ(monster->Name(), "Monster");
    EXPECT_FLOAT_EQ(monster->AttackDelay(), 1.5f);
    EXPECT_EQ(monster->MoveSpeed(), 0);
    EXPECT_FALSE(monster->Evade().Play());
    EXPECT_FALSE(monster->CriticalRate().Play());
    EXPECT_EQ(monster->CriticalPower().Get(int64_t{1000}), 0);
}

TEST_F(MonsterTest, StatsComeFromTheBattleKindOfTheStageAndAreZeroBefore) {
    auto monster = Dungeon(true, false);
    EXPECT_EQ(monster->Damage(), 0);
    EXPECT_EQ(monster->MaxHP(), 0);
    EXPECT_EQ(monster->CurrentHP(), 0);
    EXPECT_FALSE(monster->IsAlive);

    monster->MakeStat(BattleStage::Dungeon);
    // Repeat mode doubles the row: 12 * 2 = 24 attack and 100 * 2 = 200 hit points.
    EXPECT_EQ(monster->Damage(), 24);
    EXPECT_EQ(monster->MaxHP(), 200);
    EXPECT_EQ(monster->CurrentHP(), 200);
    EXPECT_TRUE(monster->IsAlive);

    // Another stage keeps the stat and fills the hit points again.
    monster->UnderAttack(50);
    // The hit left 150 of 200, so the 200 read below can only come from a refill.
    monster->MakeStat(BattleStage::ChallengeTower);
    EXPECT_EQ(monster->Damage(), 24);
    EXPECT_EQ(monster->CurrentHP(), 200);

    // A stage whose battle kind the monster does not belong to makes nothing either.
    auto fresh = Dungeon();
    engine::LogCapture log;
    fresh->MakeStat(BattleStage::WorldBattle);
    EXPECT_EQ(fresh->MaxHP(), 0);
    EXPECT_FALSE(fresh->IsAlive);
}

TEST_F(MonsterTest, EveryBattleKindTakesItsMonsterAndFlags) {
    auto world = std::make_shared<TestMonsterBattleData>(BattleStage::WorldBattle,
                                                         std::vector<const MonsterDataRow*>{&bat}, 10);
    auto tower = std::make_shared<TestMonsterBattleData>(BattleStage::WarTower,
                                                         std::vector<const MonsterDataRow*>{&slime, &bat});
    // Both monsters share one battle data but keep it under different accessors, so each gets its
    // stat only from the stage of its own kind.
    Monster first(Monster::WorldKind::First, world);
    Monster second(Monster::WorldKind::Second, world);
    Monster zombie(tower, 1, true);

    EXPECT_EQ(first.Data, &bat);
    EXPECT_EQ(first.WorldData(), world.get());
    EXPECT_EQ(second.SecondWorldData(), world.get());
    first.MakeStat(BattleStage::WorldBattle);
    second.MakeStat(BattleStage::SecondWorldBattle);
    // The factor of 10 given to world applies: 40 * 10 = 400.
    EXPECT_EQ(first.MaxHP(), 400);
    EXPECT_EQ(second.MaxHP(), 400);

    EXPECT_EQ(zombie.Data, &bat);
    EXPECT_EQ(zombie.WarTowerMonsterOrder(), 1);
    EXPECT_TRUE(zombie.IsRepeatMode());
    EXPECT_FALSE(zombie.IsBossBattle());
    zombie.MakeStat(BattleStage::WarTower);
    // Order 1 is bat and the flag is repeat mode: 40 * 2 = 80.
    EXPECT_EQ(zombie.MaxHP(), 80);

    // Order 5 is past the two slots, so the battle data returns null and the constructor refuses
    // to build a monster without a row.
    EXPECT_THROW(Monster(tower, 5, false), std::invalid_argument);
}

TEST_F(MonsterTest, AHitOfTheHitPointsLeftKillsOnceAndLaterHitsChangeNothing) {
    InstalledViewMakers makers;
    auto monster = Dungeon();
    auto bar = std::make_shared<StandInHPBar>();
    // The bar is set before the stat is made, so MakeStat is what has to fill it.
    monster->SetHPBar(bar);
    monster->MakeStat(BattleStage::Dungeon);
    EXPECT_EQ(bar->Max, 100);
    EXPECT_EQ(bar->Current, 100);
    // The view must exist before the killing hit, or there would be nothing to record the death
    // motion.
    monster->View();
    ASSERT_EQ(makers->Monsters.size(), 1u);
    auto view = makers->Monsters[0];

    // UnderAttack returns the hit points left: 100 - 99 = 1.
    EXPECT_EQ(monster->UnderAttack(99), 1);
    EXPECT_TRUE(monster->IsAlive);
    EXPECT_EQ(monster->UnderAttack(1), 0);
    EXPECT_FALSE(monster->IsAlive);
    EXPECT_EQ(bar->Current, 0);
    EXPECT_EQ(monster->UnderAttack(5), 0);
    EXPECT_EQ(std::count(view->Motions.begin(), view->Motions.end(), "die"), 1);

    // At the end of the death motion the view goes back to its pool.
    view->Advance(1.5f);
    EXPECT_EQ(view->Returned, 1);
    EXPECT_EQ(view->Motions.back(), "idle");
}

TEST_F(MonsterTest, ABossFightPicksOneOfTheFiveLooksOnceAndStandsAtItsPlace) {
    InstalledViewMakers makers;
    // Only one draw is scripted, and it picks boss_3. The second View call must return the view
    // already made instead of choosing a look again.
    engine::Random::ScriptInts({3});
    auto boss = Dungeon(false, true);
    auto view = boss->View();
    EXPECT_EQ(boss->View(), view);
    ASSERT_EQ(makers->Looks.size(), 1u);
    EXPECT_EQ(makers->Looks[0], "boss_3/default");
    EXPECT_EQ(boss->ViewPosition(), engine::Vector3(0.0f, 8.0f, 0.0f));
    // A boss ignores the row's scale of 1.5 and stands at full size.
    EXPECT_EQ(view->LocalScale(), engine::Vector3::One());

    auto plain = Dungeon();
    plain->SetViewPosition({5, 5, 0});
    plain->View();
    EXPECT_EQ(makers->Looks[1], "monster_02/variant_1");
    // The position set before the view existed is gone: making the view puts an ordinary monster
    // at zero.
    EXPECT_EQ(plain->ViewPosition(), engine::Vector3::Zero());
    EXPECT_EQ(makers->Monsters[1]->LocalScale(), slime.Scale);
}

TEST_F(MonsterTest, AWarTowerMonsterShowsAsAZombieAndHeadlessRunsHaveNoViews) {
    auto tower = std::make_shared<TestMonsterBattleData>(BattleStage::WarTower,
                                                         std::vector<const MonsterDataRow*>{&bat});
    // Has to come before the makers are installed, since it checks the run without them.
    Monster headless(tower, 0, false);
    EXPECT_EQ(headless.View(), nullptr);

    InstalledViewMakers makers;
    Monster zombie(tower, 0, false);
    EXPECT_NE(dynamic_cast<ZombieUnitViewPort*>(zombie.View().get()), nullptr);
    EXPECT_EQ(makers->Looks, (std::vector<std::string>{"zombie:monster_05/default"}));
    EXPECT_NE(dynamic_cast<MonsterUnitViewPort*>(Dungeon()->View().get()), nullptr);
}

TEST_F(MonsterTest, ChangingTheViewPutsTheNewOneInTheOldOnesPlace) {
    InstalledViewMakers makers;
    auto monster = Dungeon();
    auto old = monster->View();
    old->SetPosition({3, 4, 4});
    // Neither row has this scale (slime gives 1.5, bat 1.0), so finding it on the new view proves
    // it was carried over from the old one.
    old->SetLocalScale({2, 2, 1});
    monster->ChangeView(bat);
    auto now = monster->View();
    ASSERT_NE(now, old);
    EXPECT_EQ(now->Position(), engine::Vector3(3, 4, 4));
    EXPECT_EQ(now->LocalScale(), engine::Vector3(2, 2, 1));
    EXPECT_EQ(makers->Monsters[0]->Returned, 1);
    EXPECT_EQ(makers->Monsters[1]->Motions, (std::vector<std::string>{"idle"}));
}

TEST_F(MonsterTest, HitZonesAreDrawnFromTheLowerBoundUpToButNotIncludingTheUpper) {
    struct Case {
        int32_t zoneMin, zoneMax, draw, expected;
    };
    // The index is the zone minus one. Bounds 3 and 5 allow zones 3 and 4, so a draw of 9 still
    // lands inside and gives index 3. Equal bounds leave one zone: 2 and 2 give index 1.
    const Case cases[] = {{1, 3, 0, 0}, {1, 3, 5, 1}, {2, 2, 0, 1}, {3, 5, 9, 3}};
    for (const Case& c : cases) {
        MonsterDataRow row{0, 1, 1, 100, 1000, MonsterSkin("m", "s"), c.zoneMin, c.zoneMax};
        engine::Random::ScriptInts({c.draw});
        EXPECT_EQ(row.ChooseHitZoneIndex(), c.expected) << c.zoneMin << ".." << c.zoneMax;
    }
    engine::Random::ClearScript();
    MonsterDataRow row{0, 1, 1, 100, 1000, MonsterSkin("m", "s"), 1, 3};
    for (int i = 0; i < 100; ++i) {
        // Index 2 would be zone 3, the excluded upper bound. These draws are unscripted, and a
        // hundred of them would almost surely hit it if it were allowed.
        EXPECT_NE(row.ChooseHitZoneIndex(), 2);
    }
}

struct TestDirector : framework::DirectorBase {
    std::string AppName() const override { return "test"; }
    std::string locale() override { return "KR"; }
    void Coupon(std::string, CouponCallback) override {}
};

TEST_F(MonsterTest, DeadFadesTheViewOutOverOneSecondThenCallsBack) {
    engine::Runtime runtime;
    engine::GameObject::Create("Director")->AddComponent<TestDirector>();
    // A tick of no length gives the new director a frame without using up any of the fade.
    runtime.Tick(0.0f);
    InstalledViewMakers makers;
    auto monster = Dungeon();
    monster->View();
    int called = 0;
    monster->Dead([&] { ++called; });
    runtime.Tick(0.25f);
    // Quarter seconds add up exactly in floating point, so the fourth tick reaches 1.0 and the
    // callback cannot slip a frame through rounding.
    runtime.Tick(0.25f);
    EXPECT_NEAR(makers->Monsters[0]->Skeleton.Alpha, 0.5f, 1e-5f);
    runtime.Tick(0.25f);
    EXPECT_EQ(called, 0);
    runtime.Tick(0.25f);
    EXPECT_EQ(called, 1);
    EXPECT_FLOAT_EQ(makers->Monsters[0]->Skeleton.Alpha, 0.0f);
}

}  // namespace
}  // namespace game
