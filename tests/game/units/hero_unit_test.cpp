#include "game/units/hero.h"

#include <gtest/gtest.h>

#include <memory>

#include "game/battle/unit_state.h"
#include "game/units/captain_model.h"
#include "game/units/captain_status.h"
#include "tests/game/units/stand_in_view_makers.h"
#include "tests/game/units/units_fixture.h"

namespace game {
namespace {

using framework::SecValueRatio;
using testing::InstalledViewMakers;

// A dungeon state whose invincibility the test sets; it counts how often it was told to show it.
class InvincibleState : public UnitState<Hero>, public UnitStateDungeon {
public:
    UnitStates Type() const override { return UnitStates::Fighting; }
    // Does nothing, so the time set by a test does not run down between hits.
    void Update(float) override {}
    void Initialize() override {}
    bool OnTargetedScreen() const override { return true; }
    void UpdateInvincibleInfo() override { ++Shown; }
    void SetTime(float seconds) { m_invincibleTime = seconds; }
    int Shown = 0;
};

// A tower state that marks its hero as an enemy copy, which shuts out rune effects and captain
// bonuses.
class EnemyTowerState : public UnitState<Hero>, public UnitStateTower {
public:
    EnemyTowerState() { IsEnemy = true; }
    UnitStates Type() const override { return UnitStates::Fighting; }
    void Update(float) override {}
    void Initialize() override {}
    bool OnTargetedScreen() const override { return true; }
};

class HeroUnitTest : public testing_units::UnitsFixture {
protected:
    // Makes the lowest tier of type 0 ready to fight. The stage matters: Dungeon gives the hero
    // its defence, while None leaves it without any.
    std::shared_ptr<Hero> Fighter(BattleStage stage = BattleStage::Dungeon) {
        auto hero = Hero::Make(0, 0);
        hero->MakeStat(stage);
        return hero;
    }
    // The smallest hit that takes `hp` off the hero once its defence has had its share.
    static int64_t HitTaking(Hero& hero, int64_t hp) {
        const SecValueRatio defence = hero.GetDefence();
        int64_t d = hp;
        // Going up one point at a time lets the damage that gets through grow by at most one per
        // step, so the loop stops on exactly `hp`. With a 15 percent share rounded down, 100 needs
        // a hit of 117: 117 less 17 is 100, while 116 less 17 is 99. The defence must stay below
        // the whole hit, or the loop would not end.
        while (d - defence.Get(d) < hp) {
            ++d;
        }
        return d;
    }
};

TEST_F(HeroUnitTest, AHeroWithoutAStatHasNoDamageAndNoHitPoints) {
    auto hero = Hero::Make(0, 0);
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->Damage(), 0);
    EXPECT_EQ(hero->CurrentHP(), 0);
    EXPECT_EQ(hero->MaxHP(), 0);
    EXPECT_EQ(hero->UnderAttack(100), 0);
    EXPECT_FALSE(hero->IsAlive);
    EXPECT_EQ(hero->ActivatedSkill, HeroSkillType::ActiveEnd);
    EXPECT_FLOAT_EQ(hero->AttackDelay(), 0.0f);
    // Tiers run from 0 to 4, so there is no row for 9 and no hero is made.
    EXPECT_EQ(Hero::Make(0, 9), nullptr);
}

TEST_F(HeroUnitTest, AHitOfExactlyTheHitPointsLeftKillsOnceAndOneLessLeavesOne) {
    InstalledViewMakers makers;
    auto hero = Fighter();
    hero->View();
    const int64_t hp = hero->CurrentHP();
    // Leaves room for the first hit to take hp - 1 and still be a real hit.
    ASSERT_GT(hp, 2);
    EXPECT_TRUE(hero->IsAlive);

    EXPECT_EQ(hero->UnderAttack(HitTaking(*hero, hp - 1)), 1);
    EXPECT_TRUE(hero->IsAlive);
    hero->Heal();
    EXPECT_EQ(hero->UnderAttack(HitTaking(*hero, hp)), 0);
    EXPECT_FALSE(hero->IsAlive);
    // A hit on a dead hero changes nothing, and above all must not play the death motion again,
    // which the count below confirms.
    EXPECT_EQ(hero->UnderAttack(1000), 0);
    const auto& motions = makers->Heroes[0]->Motions;
    EXPECT_EQ(std::count(motions.begin(), motions.end(), "die"), 1);
    // The death motion's end gives the view back.
    makers->Heroes[0]->Advance(2.0f);
    EXPECT_EQ(makers->Heroes[0]->Returned, 1);
    EXPECT_FALSE(hero->ViewIsPrepared());
}

TEST_F(HeroUnitTest, InvincibilityIgnoresHitsByCountOrWhileItsTimeRuns) {
    struct Case {
        float time;
        int32_t count;
        int ignoredHits;
        int32_t countAfter;
    };
    // Timed invincibility below a second leaves the count to be spent; a whole second or more
    // spends none.
    const Case cases[] = {{0.0f, 2, 2, 0}, {0.5f, 1, 1, 0}, {2.0f, 1, 3, 1}};
    // Each case gets a new hero and state. In the last one, 2 seconds shield three hits although
    // the count is 1, and that 1 is still there afterwards.
    for (const Case& c : cases) {
        auto hero = Fighter();
        auto state = std::make_shared<InvincibleState>();
        hero->ChangeState(state);
        state->SetTime(c.time);
        state->InvincibleCount = c.count;
        const int64_t hp = hero->CurrentHP();
        for (int i = 0; i < c.ignoredHits; ++i) {
            EXPECT_EQ(hero->UnderAttack(10), hp) << "hit " << i << " time " << c.time;
        }
        EXPECT_EQ(state->InvincibleCount, c.countAfter);
        // Only the case without any time shows the hit after the last ignored one. HitTaking makes
        // sure that 5 points get past the defence.
        if (c.time == 0.0f) {
            EXPECT_LT(hero->UnderAttack(HitTaking(*hero, 5)), hp) << "the next hit lands";
        }
        // A lower bound, since the state may be told to show itself at other moments than a hit.
        EXPECT_GE(state->Shown, c.ignoredHits);
    }
}

// The bar shows the shield as a share of its full size: 10 of 20 left is 0.5. With no defence in
// play, each hit counts in full and the HP can be checked to the point.
TEST_F(HeroUnitTest, AShieldTakesHitsUntilItIsUsedUp) {
    auto hero = Fighter(BattleStage::None);  // no defence in the stage None
    auto bar = std::make_shared<testing::StandInHPBar>();
    hero->SetHPBar(bar);
    hero->SetShield(std::make_shared<HeroShield>(20));
    EXPECT_FLOAT_EQ(bar->Shield, 1.0f);
    const int64_t hp = hero->CurrentHP();
    EXPECT_EQ(hero->UnderAttack(10), hp);
    EXPECT_FLOAT_EQ(bar->Shield, 0.5f);
    EXPECT_EQ(hero->UnderAttack(10), hp);  // used up exactly: nothing passes
    EXPECT_FALSE(hero->HasShield());
    EXPECT_EQ(bar->Current, hp);
    EXPECT_EQ(hero->UnderAttack(10), hp - 10);

    // Of the 8 points, the shield takes 5 and 3 pass; with the 10 lost before, that makes 13.
    hero->SetShield(std::make_shared<HeroShield>(5));
    EXPECT_EQ(hero->UnderAttack(8), hp - 13);  // the excess passes
    // Healing far beyond the loss stops at the maximum.
    hero->Heal(1000000000);
    EXPECT_EQ(hero->CurrentHP(), hero->MaxHP());
}

// The expected values are worked out from the row, because the runes and the row's columns use
// different units.
TEST_F(HeroUnitTest, RuneEffectsRaiseEvadeCriticalsAttackAndMoveSpeed) {
    auto hero = Fighter();
    const HeroDataRow& row = hero->Data();
    HeroRuneEffects runes;
    runes.Evade = SecValueRatio(5, 1000);
    runes.CriticalRate = SecValueRatio(2, 100);
    runes.CriticalPower = SecValueRatio(1, 2);
    runes.AttackSpeed = SecValueRatio(1, 10);
    runes.MoveSpeed = SecValueRatio(1, 4);
    hero->SetRuneEffects(runes);

    // Rate is in percent, and 5/1000 is half a percent: a row with evade 7 ends at 7.5.
    const float evade = (static_cast<float>(row.EvadeRate.Value()) * 10.0f + 5.0f) / 10.0f;
    EXPECT_NEAR(hero->Evade().Rate(), evade, 0.01f);
    // The row keeps criticals in thousandths of a percent, so 2/100 adds 2000; a row value of 5000
    // gives 7.
    EXPECT_NEAR(hero->CriticalRate().Rate(), static_cast<float>(2000 + row.CriticalRate.Value()) / 1000.0f,
                0.01f);
    // The row's ratio is in percent and the rune adds half of the base: 150 turns 1000 into 1500 +
    // 500 = 2000.
    EXPECT_EQ(hero->CriticalPower().Get(int64_t{1000}),
              static_cast<int64_t>(row.CriticalDamageRatio.Value()) * 10 + 500);
    // AttackSpeed is the time between attacks, so a faster hero has a smaller value. In
    // ten-thousandths, 1.25 is 12500, less a tenth 11250, which is 1.125.
    const int64_t a = static_cast<int64_t>(row.AttackSpeed * 10000.0f);
    EXPECT_FLOAT_EQ(hero->AttackSpeed(), static_cast<float>(a - a / 10) / 10000.0f);
    EXPECT_EQ(hero->MoveSpeed(), row.MoveSpeed.Value() + row.MoveSpeed.Value() / 4);
}

TEST_F(HeroUnitTest, EvadeOfTenWithARuneOfFiveThousandthsIsTenAndAHalf) {
    auto hero = Fighter();
    // A row with evade 10: the hero with the smallest difference would not be exact, so check
    // the rule itself on the value the row gives.
    HeroRuneEffects runes;
    runes.Evade = SecValueRatio(5, 1000);
    hero->SetRuneEffects(runes);
    const int32_t e = hero->Data().EvadeRate.Value();
    EXPECT_NEAR(hero->Evade().Rate(), e + 0.5f, 0.01f);
}

TEST_F(HeroUnitTest, CaptainBonusesReachHeroesInTheDungeonOnlyWithTheCaptainThere) {
    CaptainModel::CostumeLevel(CaptainCostumeTypes::Costume8).SetValue(1);   // evade +1 %
    CaptainModel::CostumeLevel(CaptainCostumeTypes::Costume10).SetValue(1);  // move speed +2 %
    bool captainInDungeon = false;
    // Captured by reference, so the flag can be flipped below and the same hero answers
    // differently without a new MakeStat.
    Model().Links().IsCaptainInDungeon = [&] { return captainInDungeon; };
    auto hero = Fighter();
    const float base = hero->Evade().Rate();
    const int32_t speed = hero->MoveSpeed();
    EXPECT_FALSE(hero->NeedApplyCaptainBuff());

    captainInDungeon = true;
    EXPECT_TRUE(hero->NeedApplyCaptainBuff());
    EXPECT_NEAR(hero->Evade().Rate(), base + 1.0f, 0.01f);
    // Whole-number arithmetic: a speed of 120 gains 2, since 2.4 loses its fraction.
    EXPECT_EQ(hero->MoveSpeed(), speed + speed * 2 / 100);

    // In the towers the bonuses reach the player's heroes, never an enemy copy.
    auto tower = Fighter(BattleStage::ChallengeTower);
    EXPECT_TRUE(tower->NeedApplyCaptainBuff());
    // The same hero loses the bonuses as soon as it enters an enemy state; the runes set
    // afterwards stay without effect too.
    tower->ChangeState(std::make_shared<EnemyTowerState>());
    EXPECT_FALSE(tower->RuneAndEquipmentAvailable());
    EXPECT_FALSE(tower->NeedApplyCaptainBuff());
    HeroRuneEffects runes;
    runes.MoveSpeed = SecValueRatio(1, 2);
    tower->SetRuneEffects(runes);
    EXPECT_EQ(tower->MoveSpeed(), tower->Data().MoveSpeed.Value());
    CaptainModel::CostumeLevel(CaptainCostumeTypes::Costume11).SetValue(1);
    // Taking the share of 100000 makes even a small difference between the two ratios visible.
    EXPECT_EQ(tower->GetDefence().Get(int64_t{100000}), tower->Data().Defence().Get(int64_t{100000}));

    EXPECT_EQ(Fighter(BattleStage::None)->GetDefence().Get(int64_t{100000}), 0);
}

TEST_F(HeroUnitTest, CostumesDressTheCaptainAndTheCaptainTakesNoHeroBonus) {
    auto fifth = Hero::MakeCaptain(CaptainCostumeTypes::Costume5);
    ASSERT_NE(fifth, nullptr);
    EXPECT_TRUE(fifth->IsCaptain());
    EXPECT_EQ(fifth->HeroIndex(), CaptainModel::DataIndex);
    EXPECT_EQ(fifth->Data().MissileEffect, "Cap05");
    EXPECT_EQ(fifth->Skin().Skin, "costume_05");

    // The worn costume is read from the captain's record when the captain is made.
    CaptainStatus::Instance().CurrentCostume.SetValue(Index(CaptainCostumeTypes::Costume2));
    auto worn = Hero::MakeCaptainWithCurrentCostume();
    EXPECT_EQ(worn->Data().MissileEffect, "Cap02");

    // Costume6 raises the captain's HP.
    CaptainModel::Initialize();
    auto plain = Hero::MakeCaptain(CaptainCostumeTypes::Costume1);
    plain->MakeStat(BattleStage::Dungeon);
    const int64_t hp = plain->MaxHP();
    // Raised only after the first captain's HP was noted. Both captains wear Costume1, so the gain
    // comes from the level of Costume6 and not from wearing it.
    CaptainModel::CostumeLevel(CaptainCostumeTypes::Costume6).SetValue(1);
    auto stronger = Hero::MakeCaptain(CaptainCostumeTypes::Costume1);
    stronger->MakeStat(BattleStage::Dungeon);
    EXPECT_GT(stronger->MaxHP(), hp);

    CaptainModel::CostumeLevel(CaptainCostumeTypes::Costume8).SetValue(5);
    Model().Links().IsCaptainInDungeon = [] { return true; };
    // The captain is reported in the dungeon, yet gets no bonus itself: its evade stays at the
    // row's value despite Costume8 at level 5.
    EXPECT_FALSE(stronger->NeedApplyCaptainBuff());
    EXPECT_NEAR(stronger->Evade().Rate(), static_cast<float>(stronger->Data().EvadeRate.Value()), 0.01f);
}

TEST_F(HeroUnitTest, TheViewIsMadeOnceAndGivenBackByReturn) {
    // With no view makers installed a hero still works, but its View is null.
    auto headless = Hero::Make(0, 0);
    EXPECT_EQ(headless->View(), nullptr);
    InstalledViewMakers makers;
    auto hero = Hero::Make(0, 0);
    auto view = hero->View();
    EXPECT_EQ(hero->View(), view);
    hero->ShowHPBar(false);
    ASSERT_EQ(makers->Bars.size(), 1u);
    EXPECT_EQ(makers->Bars[0]->Position, engine::Vector3(0, -16, 0));
    EXPECT_FALSE(makers->Bars[0]->NeedLabel);
    // Return puts the view back to its idle motion, hands it back once and leaves the hero without
    // one.
    hero->Return();
    EXPECT_FALSE(hero->ViewIsPrepared());
    EXPECT_EQ(makers->Heroes[0]->Returned, 1);
    EXPECT_EQ(makers->Heroes[0]->Motions.back(), "idle");
}

}  // namespace
}  // namespace game
