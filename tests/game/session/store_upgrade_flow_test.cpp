// A store's opened heroes against their upgrade enemy, through the composition root, headless:
// the battle's hits add to the store's saved damage, pay soul stones per 10 % of the enemy's HP,
// and a kill raises the store's level, which gives its heroes 20 % more HP.
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "game/balance/common_header.h"
#include "game/battle/common/battle_model.h"
#include "game/battle/hero.h"
#include "game/battle/store_upgrade_status.h"
#include "game/battle/storeupgrade/store_upgrade_battle_model.h"
#include "game/battle/storeupgrade/store_upgrade_model.h"
#include "game/battle/storeupgrade/store_upgrade_unit_states.h"
#include "game/core/zr_resource.h"
#include "game/units/hero_store_status.h"
#include "tests/game/battle/storeupgrade/store_upgrade_play.h"
#include "tests/game/session/fresh_play_fixture.h"
#include "tests/support/expected_errors.h"

namespace game {
namespace {

using fresh_play::kFrame;

// Each test runs in the same order: Start, then OpenStoreZero, then Enter, since the opened tiers
// decide who fights. The battle model and the time scale are reached through static calls and not
// owned by the fixture, so TearDown has to reset both.
class StoreUpgradeFlowTest : public fresh_play::FreshPlayTest {
protected:
    // The battle is stopped before it is cleaned up, and the base fixture goes last. The time
    // scale is put back to 1 because one test leaves it at 0, which would otherwise carry over
    // into later tests.
    void TearDown() override {
        BattleModel::StoreUpgrade().StopBattle();
        BattleModel::StoreUpgrade().CleanUp();
        engine::Time::SetTimeScale(1.0f);
        fresh_play::FreshPlayTest::TearDown();
    }
    // Opens tiers 0 to tiers - 1; the number opened is the number of heroes in the battle, so 3
    // gives an AliveHeroCount of 3.
    void OpenStoreZero(int32_t tiers) {
        for (int32_t tier = 0; tier < tiers; ++tier) {
            HeroStoreStatus::Instance().Get(0, tier)->m_isOpened.SetValue(1);
        }
    }
    StoreUpgradeProgress& Store() { return *store_upgrade::Get(0); }
    StoreUpgradeBattleModel& Battle() { return BattleModel::StoreUpgrade(); }
    // A failed ASSERT returns from this helper alone, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop the test as well.
    void Enter() { ASSERT_TRUE(store_upgrade_play::Enter(Store())); }
    // Looks the row up through the store at each call, so a test that goes past a level-up keeps
    // the first value in a local.
    int64_t EnemyHP() { return store_upgrade::Data(Store())->EnemyHP.Value(); }
};

TEST_F(StoreUpgradeFlowTest, HitsPaySoulStonesPerTenPercentAndAKillLevelsUpTheStore) {
    ASSERT_NO_FATAL_FAILURE(Start());
    OpenStoreZero(3);
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_EQ(Battle().AliveHeroCount(), 3);
    EXPECT_GT(Battle().HeroHPMax(), 0);
    EXPECT_EQ(Battle().EnemyHPMax(), EnemyHP());
    EXPECT_EQ(BattleModel::CurrentStage, BattleStage::StoreUpgradeBattle);

    const int64_t souls = ZrResource::Value(ZrResourceTypes::SoulStone);
    const int32_t perMark = store_upgrade::Data(Store())->SoulStone.Value();
    const int64_t hp = EnemyHP();
    // Evasion may swallow a hit: hit until 35 % is taken.
    while (Store().accumulatedDamage.Value() < hp * 35 / 100) {
        // Each hit asks for 5 % of the HP, so the loop ends just past 35 %: the marks at 10, 20
        // and 30 % are crossed and the one at 40 % is not.
        Battle().AttackMonster(hp / 20, false, nullptr, PetAttackType::None);
    }
    EXPECT_EQ(Battle().SoulstoneTaken(), 3 * perMark);
    // The battle is still running here, so the stones are paid at the marks and not at the end.
    EXPECT_EQ(ZrResource::Value(ZrResourceTypes::SoulStone) - souls, 3 * perMark);
    EXPECT_EQ(Battle().EnemyHP(), hp - Store().accumulatedDamage.Value());

    // The give-up: nothing counted, the paid soul stones and the damage stay.
    const int32_t tries = CommonStatus::Instance().TowerTryCount.Value();
    Battle().StopBattle();
    runtime.Tick(kFrame);
    EXPECT_FALSE(Battle().IsPlaying());
    EXPECT_EQ(CommonStatus::Instance().TowerTryCount.Value(), tries);
    EXPECT_EQ(Store().Level.Value(), 0);
    const int64_t kept = Store().accumulatedDamage.Value();
    Battle().CleanUp();

    // The next battle's enemy starts with the damage taken; a kill levels the store up.
    ASSERT_NO_FATAL_FAILURE(Enter());
    EXPECT_EQ(Battle().EnemyHP(), hp - kept);
    while (Battle().Enemy()->IsAlive) {
        // A hit of the full HP exceeds the hp - kept that is left, so one that lands kills; the
        // loop is there for evaded ones.
        Battle().AttackMonster(hp, true, nullptr, PetAttackType::None);
    }
    // The first battle paid 3 of the 10 marks, so 7 remain. SoulstoneTaken counts this battle
    // alone.
    EXPECT_EQ(Battle().SoulstoneTaken(), 7 * perMark) << "one hit across several marks pays each";
    runtime.Tick(kFrame);
    EXPECT_FALSE(Battle().IsPlaying());
    EXPECT_EQ(Store().Level.Value(), 1);
    // The damage goes back to 0 with the level-up, so it does not carry over to the next level's
    // enemy.
    EXPECT_EQ(Store().accumulatedDamage.Value(), 0);
    // The kill adds one try, while the give-up before it added none.
    EXPECT_EQ(CommonStatus::Instance().TowerTryCount.Value(), tries + 1);
    Battle().CleanUp();

    // The store's heroes now have 20 % more HP.
    const std::shared_ptr<Hero> hero = Hero::Make(0, 0);
    hero->MakeStat(BattleStage::Dungeon);
    // Both heroes are store 0, tier 0, so the store's level at the time their stats are made is
    // the one difference. The level is put back before the comparison.
    Store().Level.SetValue(0);
    const std::shared_ptr<Hero> plain = Hero::Make(0, 0);
    plain->MakeStat(BattleStage::Dungeon);
    Store().Level.SetValue(1);
    // The multiplication has to come first: in integers 120 / 100 is 1, and the bonus would
    // vanish.
    EXPECT_EQ(hero->MaxHP(), plain->MaxHP() * 120 / 100);
}

TEST_F(StoreUpgradeFlowTest, AnEnemyWhoseDamageEqualsItsHPLosesOnTheFirstStep) {
    ASSERT_NO_FATAL_FAILURE(Start());
    OpenStoreZero(1);
    // No HP is left at entry, so the enemy is dead before any hit, yet the battle can still be
    // entered and one tick settles it as a win.
    Store().accumulatedDamage.SetValue(EnemyHP());
    ASSERT_NO_FATAL_FAILURE(Enter());
    EXPECT_FALSE(Battle().Enemy()->IsAlive);
    runtime.Tick(kFrame);
    EXPECT_FALSE(Battle().IsPlaying());
    EXPECT_EQ(Store().Level.Value(), 1);
}

TEST_F(StoreUpgradeFlowTest, FiveSecondsOfRealTimeWithoutAHeroHitEndAlsoAtTimeScaleZero) {
    ASSERT_NO_FATAL_FAILURE(Start());
    OpenStoreZero(1);
    ASSERT_NO_FATAL_FAILURE(Enter());
    engine::Time::SetTimeScale(0.0f);
    // At 30 frames to the second this is 4 s, one short of the limit.
    for (int frame = 0; frame < 4 * 30; ++frame) {
        runtime.Tick(kFrame);
    }
    EXPECT_TRUE(Battle().IsPlaying());
    Battle().OnPause(false);  // a resume restarts the 5 s
    // Without the restart on resume the total would be 8 s, and the battle would be over.
    for (int frame = 0; frame < 4 * 30; ++frame) {
        runtime.Tick(kFrame);
    }
    EXPECT_TRUE(Battle().IsPlaying());
    // A pet's hit restarts it too, and counts (an evaded one only restarts it).
    const int64_t before = Store().accumulatedDamage.Value();
    while (Store().accumulatedDamage.Value() == before) {
        Battle().AttackMonster(1000, false, nullptr, PetAttackType::DoubleAttack);
    }
    EXPECT_GT(Store().accumulatedDamage.Value(), before);
    for (int frame = 0; frame < 4 * 30; ++frame) {
        runtime.Tick(kFrame);
    }
    EXPECT_TRUE(Battle().IsPlaying());
    // 4 s and 2 s since the pet's hit make 6 s, past the limit; ending this way gives no level.
    for (int frame = 0; frame < 2 * 30; ++frame) {
        runtime.Tick(kFrame);
    }
    EXPECT_FALSE(Battle().IsPlaying());
    EXPECT_EQ(Store().Level.Value(), 0);
}

TEST_F(StoreUpgradeFlowTest, TheEnemyTargetsTheHeroesInTurnAndADeadOnesCountLeaves) {
    ASSERT_NO_FATAL_FAILURE(Start());
    OpenStoreZero(3);
    ASSERT_NO_FATAL_FAILURE(Enter());
    const auto& heroes = Battle().AliveHeros();
    std::vector<Hero*> order;
    // Four picks for three heroes show the turn wrapping round to the first.
    for (int i = 0; i < 4; ++i) {
        order.push_back(Battle().GetAndChangeTargetedHero());
    }
    EXPECT_EQ(order,
              (std::vector<Hero*>{heroes[0].get(), heroes[1].get(), heroes[2].get(), heroes[0].get()}));
    // Taken before the kill, since position 1 belongs to another hero afterwards.
    Hero* second = heroes[1].get();
    while (second->IsAlive) {
        Battle().AttackHero(second->MaxHP(), false, second);
    }
    ASSERT_EQ(Battle().AliveHeroCount(), 2);
    // The four picks left counts of 2, 1 and 1; the dead hero's entry goes, which keeps the counts
    // in line with the alive heroes.
    EXPECT_EQ(Battle().AttackCounts(), (std::vector<int32_t>{2, 1}));
    EXPECT_EQ(Battle().GetAndChangeTargetedHero(), heroes[1].get());
    // The dead hero's HP stays in HeroHPMax, and the total falls by exactly its MaxHP.
    EXPECT_EQ(Battle().HeroHP(), Battle().HeroHPMax() - second->MaxHP());
}

TEST_F(StoreUpgradeFlowTest, HeroesWalkUpAndHitWithoutMissilesAndTheEnemyRestsThreeTimesItsAttackSpeed) {
    ASSERT_NO_FATAL_FAILURE(Start());
    OpenStoreZero(3);
    store_upgrade_play::RecordingBattleView view;
    ASSERT_NO_FATAL_FAILURE(Enter());
    const std::shared_ptr<Hero> enemy = Battle().Enemy();
    auto* enemyState = dynamic_cast<UnitStateStoreUpgradeEnemy*>(enemy->State().get());
    ASSERT_NE(enemyState, nullptr);
    EXPECT_TRUE(enemyState->IsEnemy);
    EXPECT_FALSE(enemy->RuneAndEquipmentAvailable()) << "the enemy copy has no runes or items";
    for (const std::shared_ptr<Hero>& hero : Battle().AliveHeros()) {
        const auto* state = dynamic_cast<UnitStateStoreUpgradeBase*>(hero->State().get());
        ASSERT_NE(state, nullptr);
        EXPECT_FALSE(state->IsEnemy);
        EXPECT_FALSE(hero->NeedApplyCaptainBuff()) << "no captain buff in this battle";
    }

    // The enemy waits its rest before its first attack, then rests again after each one.
    const float rest = CommonHeader::StoreUpgrade().EnemyAttackSpeed * enemy->AttackSpeed();
    float clock = 0.0f;
    // -1 means not seen yet; the clock is above 0 after the first tick, so no real time can be
    // mistaken for it.
    float firstAttack = -1.0f;
    float secondAttack = -1.0f;
    while (Battle().IsPlaying() && secondAttack < 0.0f && clock < 60.0f) {
        runtime.Tick(kFrame);
        clock += kFrame;
        // The attack control may be null, which counts as no attacks.
        const int32_t attacks = enemyState->AttackControl() ? enemyState->AttackControl()->AttackCount() : 0;
        if (attacks >= 1 && firstAttack < 0.0f) {
            firstAttack = clock;
        }
        if (attacks >= 2) {
            secondAttack = clock;
        }
    }
    EXPECT_FLOAT_EQ(enemyState->AttackDelay(), rest);
    EXPECT_NEAR(firstAttack, rest, 3 * kFrame);
    // The gap holds the attack's own duration as well as the rest; attacks are noticed at frame
    // ends, hence the tolerance of three frames.
    EXPECT_NEAR(secondAttack - firstAttack, rest + enemy->AttackSpeed(), 3 * kFrame);
    for (const std::shared_ptr<Hero>& hero : Battle().AliveHeros()) {
        EXPECT_NE(dynamic_cast<UnitStateStoreUpgradeHeroFighting*>(hero->State().get()), nullptr);
    }
    EXPECT_FALSE(view.heroHits.empty()) << "without missiles the hits land at the impact";
    EXPECT_GT(Store().accumulatedDamage.Value(), 0);
}

TEST_F(StoreUpgradeFlowTest, TheBattleEndsWithTheGameThatBuiltIt) {
    ASSERT_NO_FATAL_FAILURE(Start());
    OpenStoreZero(2);
    ASSERT_NO_FATAL_FAILURE(Enter());
    // Destroys the game in mid-battle. The model can still be called afterwards, and TearDown will
    // stop and clean up this ended battle again, so both calls must accept that.
    game.reset();
    EXPECT_FALSE(Battle().IsPlaying());
    EXPECT_EQ(Battle().AliveHeroCount(), 0);
    EXPECT_EQ(Battle().Enemy(), nullptr);
    EXPECT_EQ(Battle().Progress(), nullptr);
    EXPECT_NE(BattleModel::CurrentStage, BattleStage::StoreUpgradeBattle);
}

TEST_F(StoreUpgradeFlowTest, AStoreAtItsMaximumLevelEntersNoBattle) {
    // The text contains the level, so it has to change if the maximum level does.
    testing_support::ExpectedErrors expected{"No store-upgrade battle for store 0 at level 30"};
    ASSERT_NO_FATAL_FAILURE(Start());
    OpenStoreZero(1);
    Store().Level.SetValue(StoreUpgradeModel::MaxLevel());
    // Calls PrepareStage directly because the Enter helper asserts success.
    EXPECT_FALSE(Battle().PrepareStage(Store()));
    EXPECT_FALSE(Battle().IsPlaying());
}

}  // namespace
}  // namespace game
