#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "game/battle/monster.h"
#include "tests/game/battle/fight.h"
#include "tests/game/battle/monster_test_data.h"
#include "tests/game/battle/stand_in_view_makers.h"

namespace game {
namespace {

using testing::Fight;
using testing::HitRecord;
using testing::InstalledViewMakers;
using testing::kFrame;
using testing::TestFightState;
using testing::TestMonsterBattleData;

class HeadlessFightTest : public ::testing::Test {
protected:
    MonsterDataRow knight{1, 12, 100, 100, 1000, MonsterSkin("monster_01", "default"), 1, 2};
    MonsterDataRow slime{2, 30, 40, 100, 1500, MonsterSkin("monster_02", "default"), 1, 2};
    std::shared_ptr<TestMonsterBattleData> floor = std::make_shared<TestMonsterBattleData>(
        BattleStage::Dungeon, std::vector<const MonsterDataRow*>{&knight, &slime});

    std::shared_ptr<Monster> Make(const MonsterDataRow& row) {
        auto unit = std::make_shared<Monster>(floor, &row, false, false);
        unit->MakeStat(BattleStage::Dungeon);
        return unit;
    }
};

TEST_F(HeadlessFightTest, TwoUnitsFightToADeathWithEveryHitDoingTheAttackersDamage) {
    auto knightUnit = Make(knight);
    auto slimeUnit = Make(slime);
    Fight fight{knightUnit, slimeUnit, knightUnit->AttackDelay(), slimeUnit->AttackDelay()};
    fight.Run();

    // The knight needs 4 hits of 12 for 40 HP, one a second; the slime 4 of 30 for 100, one
    // every 1.5 s: the knight's fourth hit at 4 s comes first.
    EXPECT_TRUE(knightUnit->IsAlive);
    EXPECT_FALSE(slimeUnit->IsAlive);
    EXPECT_EQ(fight.HitsBy(*knightUnit), 4);
    EXPECT_EQ(fight.HitsBy(*slimeUnit), 2);
    EXPECT_EQ(slimeUnit->CurrentHP(), 0);
    EXPECT_EQ(knightUnit->CurrentHP(), 40);
    fight.ExpectHitsMatchStats();
    EXPECT_NEAR(fight.hits.back().at, 4.0f, kFrame * 1.5f);
}

TEST_F(HeadlessFightTest, WithViewsHitsLandAtTheAttackAnimationsImpact) {
    InstalledViewMakers makers;
    auto knightUnit = Make(knight);
    auto slimeUnit = Make(slime);
    knightUnit->View();
    slimeUnit->View();
    ASSERT_EQ(makers->Monsters.size(), 2u);
    // The stand-in attack lasts 1 s and hits at 0.5 s; fitted to a motion time of the unit's
    // interval it hits halfway through it.
    Fight fight{knightUnit, slimeUnit, knightUnit->AttackDelay(), slimeUnit->AttackDelay()};
    fight.Run([&](float delta) {
        for (auto& view : makers->Monsters) {
            view->Advance(delta);
        }
    });

    ASSERT_FALSE(fight.hits.empty());
    const HitRecord& first = fight.hits.front();
    EXPECT_EQ(first.attacker, knightUnit->UUID());
    EXPECT_NEAR(first.at, 1.0f + 0.5f, kFrame * 1.5f);
    EXPECT_FALSE(slimeUnit->IsAlive);
    fight.ExpectHitsMatchStats();
    // The fallen slime's view plays its death and, at its end, goes back to its pool.
    for (int i = 0; i < 60; ++i) {
        makers->Monsters[1]->Advance(kFrame);
    }
    EXPECT_EQ(makers->Monsters[1]->Returned, 1);
}

}  // namespace
}  // namespace game
