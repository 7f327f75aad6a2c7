#include "game/battle/hero.h"

#include <gtest/gtest.h>

#include <memory>

#include "game/battle/unit_state.h"
#include "game/items/rune.h"
#include "game/items/rune_deck.h"
#include "game/items/rune_status.h"
#include "game/session/game_root.h"
#include "game/units/captain_model.h"
#include "game/units/captain_status.h"
#include "tests/game/battle/stand_in_view_makers.h"
#include "tests/game/units/units_fixture.h"

namespace game {
namespace {

using framework::SecValueRatio;
using testing::InstalledViewMakers;

// A dungeon state whose invincibility the test sets; it counts how often it was told to show it.
class InvincibleState : public UnitState<Hero>, public DungeonInvincibility {
public:
    UnitStates Type() const override { return UnitStates::Fighting; }
    // Does nothing, so the invincible time a test sets is not counted down between hits.
    void Update(float) override {}
    void Initialize() override {}
    bool OnTargetedScreen() const override { return true; }
    void UpdateInvincibleInfo() override { ++Shown; }
    // The time belongs to the invincibility base class, and this gives the test a way to write it.
    void SetTime(float seconds) { m_invincibleTime = seconds; }
    int Shown = 0;
};

// Marks its hero as an enemy copy. The hero looks at this mark in its current state, so changing
// to this state is enough to cut it off from the player's bonuses.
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
    void SetUp() override {
        UnitsFixture::SetUp();
        // The rune status is shared by the whole process, so it is reset before and after each
        // test. Decks filled in one test would otherwise raise the values of heroes in the next.
        RuneStatus::Instance().Initialize();
    }
    void TearDown() override {
        RuneStatus::Instance().Initialize();
        UnitsFixture::TearDown();
    }
    // Puts runes with these extra effects (and no base effect) into a hero's deck.
    static void WearRunes(int32_t heroIndex,
                          const std::vector<std::pair<RuneExtraAttribute, SecValueRatio>>& runes) {
        RuneDeck& deck = RuneStatus::Instance().OpenDeck(heroIndex);
        int32_t slot = 0;
        for (const auto& [attribute, ratio] : runes) {
            // The identity ratio makes the base effect empty, so whatever changes in the hero
            // comes from the extra effect. The slot number also makes each rune's uuid different.
            deck.PlaceSaved(slot, std::make_shared<Rune>(900 + slot, static_cast<int32_t>(attribute), 0,
                                                         SecValueRatio::Identity(), ratio));
            ++slot;
        }
    }
    std::shared_ptr<Hero> Fighter(BattleStage stage = BattleStage::Dungeon) {
        auto hero = Hero::Make(0, 0);
        hero->MakeStat(stage);
        return hero;
    }
    // The smallest hit that takes `hp` off the hero once its defence has had its share.
    static int64_t HitTaking(Hero& hero, int64_t hp) {
        const SecValueRatio defence = hero.GetDefence();
        // The search starts at the wanted loss, since defence can only lower a hit, and goes up
        // one at a time. Testing real values this way avoids inverting the ratio, where rounding
        // could miss the smallest hit by one.
        int64_t d = hp;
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
    // A hit returns the hit points left, which is 0 for a hero that has no stat. Such a hero also
    // counts as not alive.
    EXPECT_EQ(hero->UnderAttack(100), 0);
    EXPECT_FALSE(hero->IsAlive);
    EXPECT_EQ(hero->ActivatedSkill, HeroSkillType::ActiveEnd);
    EXPECT_FLOAT_EQ(hero->AttackDelay(), 0.0f);
    // There is no data row for this second index, so the result is null and not a hero with
    // made-up values.
    EXPECT_EQ(Hero::Make(0, 9), nullptr);
}

TEST_F(HeroUnitTest, AHitOfExactlyTheHitPointsLeftKillsOnceAndOneLessLeavesOne) {
    InstalledViewMakers makers;
    auto hero = Fighter();
    hero->View();
    const int64_t hp = hero->CurrentHP();
    // At least 3 hit points are needed so that the hit that leaves one is a real hit and clearly
    // different from the killing one.
    ASSERT_GT(hp, 2);
    EXPECT_TRUE(hero->IsAlive);

    // Taking hp - 1 must leave exactly 1 and a living hero. This is the boundary right below the
    // kill.
    EXPECT_EQ(hero->UnderAttack(HitTaking(*hero, hp - 1)), 1);
    EXPECT_TRUE(hero->IsAlive);
    hero->Heal();
    EXPECT_EQ(hero->UnderAttack(HitTaking(*hero, hp)), 0);
    EXPECT_FALSE(hero->IsAlive);
    // A hit on a fallen hero must change nothing. The motion count below also shows that it does
    // not start the death a second time.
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
    for (const Case& c : cases) {
        auto hero = Fighter();
        auto state = std::make_shared<InvincibleState>();
        hero->ChangeState(state);
        state->SetTime(c.time);
        state->InvincibleCount = c.count;
        const int64_t hp = hero->CurrentHP();
        for (int i = 0; i < c.ignoredHits; ++i) {
            // An ignored hit returns the unchanged hit points, so the attacker sees no loss.
            EXPECT_EQ(hero->UnderAttack(10), hp) << "hit " << i << " time " << c.time;
        }
        EXPECT_EQ(state->InvincibleCount, c.countAfter);
        // Only the case without time can go on to a hit that lands. In the other two the
        // invincible time is still set when the loop ends.
        if (c.time == 0.0f) {
            EXPECT_LT(hero->UnderAttack(HitTaking(*hero, 5)), hp) << "the next hit lands";
        }
        // The state must be told to refresh its display at least once for each ignored hit.
        // Further refreshes are allowed.
        EXPECT_GE(state->Shown, c.ignoredHits);
    }
}

TEST_F(HeroUnitTest, AShieldTakesHitsUntilItIsUsedUp) {
    auto hero = Fighter(BattleStage::None);  // no defence in the stage None
    auto bar = std::make_shared<testing::StandInHPBar>();
    hero->SetHPBar(bar);
    // Setting the shield updates the bar at once, so it reads full before any hit has come.
    hero->SetShield(std::make_shared<HeroShield>(20));
    EXPECT_FLOAT_EQ(bar->Shield, 1.0f);
    const int64_t hp = hero->CurrentHP();
    EXPECT_EQ(hero->UnderAttack(10), hp);
    EXPECT_FLOAT_EQ(bar->Shield, 0.5f);
    EXPECT_EQ(hero->UnderAttack(10), hp);  // used up exactly: nothing passes
    EXPECT_FALSE(hero->HasShield());
    // With the shield gone, the bar shows the hit points again, and they are still untouched.
    EXPECT_EQ(bar->Current, hp);
    EXPECT_EQ(hero->UnderAttack(10), hp - 10);

    hero->SetShield(std::make_shared<HeroShield>(5));
    // The shield of 5 takes its part of the 8 and 3 pass. Together with the 10 lost before, that
    // makes 13.
    EXPECT_EQ(hero->UnderAttack(8), hp - 13);  // the excess passes
    // Far more than is missing, to show that healing stops at the maximum.
    hero->Heal(1000000000);
    EXPECT_EQ(hero->CurrentHP(), hero->MaxHP());
}

TEST_F(HeroUnitTest, TheDecksRunesRaiseEvadeCriticalsAttackAndMoveSpeed) {
    // One rune for each attribute under test, so each value below can be compared with the row
    // plus that one rune. The deck is filled before the hero is made.
    WearRunes(0, {{RuneExtraAttribute::Evade, SecValueRatio(5, 1000)},
                  {RuneExtraAttribute::CriticalRate, SecValueRatio(2, 100)},
                  {RuneExtraAttribute::CriticalPower, SecValueRatio(1, 10)},
                  {RuneExtraAttribute::AttackSpeed, SecValueRatio(1, 10)},
                  {RuneExtraAttribute::MoveSpeed, SecValueRatio(1, 10)}});
    auto hero = Fighter();
    ASSERT_TRUE(hero->RuneEffects().has_value());
    const RuneEffects& runes = *hero->RuneEffects();
    const HeroDataRow& row = hero->Data();

    // Evade of the row's rate plus the rune's thousandths: 10 with 5/1000 is 10.5.
    ASSERT_EQ(runes.Ratio(RuneExtraAttribute::Evade).Value(1000), 5);
    EXPECT_NEAR(hero->Evade().Rate(), static_cast<float>(row.EvadeRate.Value()) + 0.5f, 0.01f);
    // The rune's share is taken in 100,000ths, so 2 % is 2000. The row's value is on the same
    // scale, and dividing the sum by 1000 turns it into percent.
    const int32_t crit = runes.Ratio(RuneExtraAttribute::CriticalRate).Value(100000);
    EXPECT_GT(crit, 0);
    EXPECT_NEAR(hero->CriticalRate().Rate(), static_cast<float>(crit + row.CriticalRate.Value()) / 1000.0f,
                0.01f);
    // Measured on a damage of 1000, where one percent of the row is worth 10, hence the factor.
    // The rune's tenth adds 100 on top.
    EXPECT_EQ(
        hero->CriticalPower().Get(int64_t{1000}),
        row.CriticalDamageRatio.Value() * 10 + runes.Ratio(RuneExtraAttribute::CriticalPower).Value(1000));
    // The value is an interval, so the rune must shorten it. In ten-thousandths, 1.2 s would be
    // 12000, less a tenth 10800, which is 1.08 s. The steps use whole numbers and match the
    // truncation expected of the hero.
    const int64_t a = static_cast<int64_t>(row.AttackSpeed * 10000.0f);
    const int64_t b = runes.Ratio(RuneExtraAttribute::AttackSpeed).Get(a);
    EXPECT_GT(b, 0);
    EXPECT_FLOAT_EQ(hero->AttackSpeed(), static_cast<float>(a - b) / 10000.0f);
    EXPECT_EQ(hero->MoveSpeed(),
              runes.Ratio(RuneExtraAttribute::MoveSpeed).GetAndAdd(int64_t{row.MoveSpeed.Value()}));
    EXPECT_GT(hero->MoveSpeed(), row.MoveSpeed.Value());

    // An enemy copy's state keeps them all out.
    hero->ChangeState(std::make_shared<EnemyTowerState>());
    // This is the same hero, with its runes still in the deck. The state alone brings the row's
    // values back, so they are worked out on each read.
    EXPECT_FLOAT_EQ(hero->AttackSpeed(), row.AttackSpeed);
    EXPECT_EQ(hero->MoveSpeed(), row.MoveSpeed.Value());
    auto copy = Fighter();
    copy->ChangeState(std::make_shared<EnemyTowerState>());
    EXPECT_NEAR(copy->Evade().Rate(), static_cast<float>(row.EvadeRate.Value()), 0.01f);
}

TEST_F(HeroUnitTest, CaptainBonusesReachHeroesInTheDungeonOnlyWithTheCaptainThere) {
    CaptainModel::CostumeLevel(CaptainCostumeTypes::Costume8).SetValue(1);   // evade +1 %
    CaptainModel::CostumeLevel(CaptainCostumeTypes::Costume10).SetValue(1);  // move speed +2 %
    bool captainInDungeon = false;
    // Captures the flag by reference, so the hero made below sees the captain arrive later without
    // being made again.
    installed += Model().Links().IsCaptainInDungeon.Install([&] { return captainInDungeon; });
    auto hero = Fighter();
    // These values are taken while the captain is away, so both costumes are already owned but add
    // nothing yet.
    const float base = hero->Evade().Rate();
    const int32_t speed = hero->MoveSpeed();
    EXPECT_FALSE(hero->NeedApplyCaptainBuff());

    captainInDungeon = true;
    EXPECT_TRUE(hero->NeedApplyCaptainBuff());
    // Evade is in percent, so the costume adds 1.0 to the rate. The move speed gets 2 % of itself
    // in whole numbers.
    EXPECT_NEAR(hero->Evade().Rate(), base + 1.0f, 0.01f);
    EXPECT_EQ(hero->MoveSpeed(), speed + speed * 2 / 100);

    // In the towers the bonuses reach the player's heroes, never an enemy copy.
    auto tower = Fighter(BattleStage::ChallengeTower);
    EXPECT_TRUE(tower->NeedApplyCaptainBuff());
    tower->ChangeState(std::make_shared<EnemyTowerState>());
    // Changing the state turns the same hero into an enemy copy, which loses its runes and
    // equipment along with the captain's bonuses.
    EXPECT_FALSE(tower->RuneAndEquipmentAvailable());
    EXPECT_FALSE(tower->NeedApplyCaptainBuff());
    EXPECT_EQ(tower->MoveSpeed(), tower->Data().MoveSpeed.Value());
    // Raised after the change, so the defence below can be compared with the bare row: this
    // costume must not reach an enemy copy either.
    CaptainModel::CostumeLevel(CaptainCostumeTypes::Costume11).SetValue(1);
    EXPECT_EQ(tower->GetDefence().Get(int64_t{100000}), tower->Data().Defence().Get(int64_t{100000}));

    // In stage None there is no defence at all, not even the row's own.
    EXPECT_EQ(Fighter(BattleStage::None)->GetDefence().Get(int64_t{100000}), 0);
}

TEST_F(HeroUnitTest, CostumesDressTheCaptainAndTheCaptainTakesNoHeroBonus) {
    // The costume is given explicitly here, so the captain's saved costume does not matter.
    // Further down it is read from the status.
    auto fifth = Hero::MakeCaptain(CaptainCostumeTypes::Costume5);
    ASSERT_NE(fifth, nullptr);
    EXPECT_TRUE(fifth->IsCaptain());
    EXPECT_EQ(fifth->HeroIndex(), CaptainModel::DataIndex);
    // A costume brings its own missile effect and skin, while the hero index remains the
    // captain's.
    EXPECT_EQ(fifth->Data().MissileEffect, "Cap05");
    EXPECT_EQ(fifth->Skin().Skin, "costume_05");

    CaptainStatus::Instance().CurrentCostume.SetValue(Index(CaptainCostumeTypes::Costume2));
    auto worn = Hero::MakeCaptainWithCurrentCostume();
    EXPECT_EQ(worn->Data().MissileEffect, "Cap02");

    // Costume6 raises the captain's HP.
    GameRoot root({.session = false});
    auto plain = Hero::MakeCaptain(CaptainCostumeTypes::Costume1);
    plain->MakeStat(BattleStage::Dungeon);
    const int64_t hp = plain->MaxHP();
    // The level is raised between making the two captains, both in the same costume, so the
    // difference in maximum hit points comes from the costume's level and not from wearing it.
    CaptainModel::CostumeLevel(CaptainCostumeTypes::Costume6).SetValue(1);
    auto stronger = Hero::MakeCaptain(CaptainCostumeTypes::Costume1);
    stronger->MakeStat(BattleStage::Dungeon);
    EXPECT_GT(stronger->MaxHP(), hp);

    CaptainModel::CostumeLevel(CaptainCostumeTypes::Costume8).SetValue(5);
    installed += Model().Links().IsCaptainInDungeon.Install([] { return true; });
    // The captain counts as being in the dungeon and the evade costume is at level 5, yet its rate
    // stays at the row's value. These bonuses go to heroes and not back to the captain.
    EXPECT_FALSE(stronger->NeedApplyCaptainBuff());
    EXPECT_NEAR(stronger->Evade().Rate(), static_cast<float>(stronger->Data().EvadeRate.Value()), 0.01f);
}

TEST_F(HeroUnitTest, HeroesAreMadeByIndexCloneAndFillTheHeroCache) {
    auto byIndex = Hero::MakeByIndex(6);
    ASSERT_NE(byIndex, nullptr);
    EXPECT_EQ(byIndex->HeroIndex(), 6);
    auto clone = byIndex->Clone();
    EXPECT_TRUE(clone->IsSameHero(*byIndex));
    // Uuids are handed out in sequence, so the clone gets the next one. Making another hero
    // between the two would break this check.
    EXPECT_EQ(clone->UUID(), byIndex->UUID() + 1);
    // The captain's index goes through the same factory and must give a captain, not an ordinary
    // hero.
    EXPECT_TRUE(Hero::MakeByIndex(CaptainModel::DataIndex)->IsCaptain());
    GameRoot root({.session = false});
    // The link returns a more general type. The cast fails with null both when nothing was made
    // and when it was not a Hero.
    EXPECT_NE(dynamic_cast<Hero*>(Model().Links().MakeHero(2, 1).get()), nullptr);

    int opened = 0;
    // Both filters accept everything, so the counts are those of the iterations themselves: all 65
    // heroes, and fewer that are opened.
    Hero::IterateOpenedHeros([](int32_t, int32_t) { return true; }, [&](int32_t, int32_t) { ++opened; });
    int all = 0;
    Hero::IterateAllHeros([](Hero&) { return true; }, [&](const std::shared_ptr<Hero>&) { ++all; });
    EXPECT_EQ(all, 65);
    EXPECT_LT(opened, all);
}

TEST_F(HeroUnitTest, TheViewIsMadeOnceAndGivenBackByReturn) {
    auto headless = Hero::Make(0, 0);
    // No view makers are installed yet, so there is no view. Callers have to cope with null, which
    // is how headless fights run.
    EXPECT_EQ(headless->View(), nullptr);
    InstalledViewMakers makers;
    auto hero = Hero::Make(0, 0);
    auto view = hero->View();
    EXPECT_EQ(hero->View(), view);
    hero->ShowHPBar(false);
    // Showing the bar must make exactly one, and the false passed above leaves it without a label.
    ASSERT_EQ(makers->Bars.size(), 1u);
    EXPECT_EQ(makers->Bars[0]->Position, engine::Vector3(0, -16, 0));
    EXPECT_FALSE(makers->Bars[0]->NeedLabel);
    hero->Return();
    EXPECT_FALSE(hero->ViewIsPrepared());
    EXPECT_EQ(makers->Heroes[0]->Returned, 1);
    // The view is set back to idle as it is returned, so its next user does not find it in the
    // middle of another motion.
    EXPECT_EQ(makers->Heroes[0]->Motions.back(), "idle");

    // Leaving alive: the hero fades out playing its idle animation, then its view goes back.
    auto leaving = Fighter();
    leaving->View();
    leaving->UpdateViewPet();
    EXPECT_FALSE(makers->Heroes[1]->PetShown);
    leaving->Disappear();
    // The hero counts as not alive as soon as it starts to leave, although no hit brought it down.
    // The motion list shows a fade and no death.
    EXPECT_FALSE(leaving->IsAlive);
    EXPECT_EQ(makers->Heroes[1]->Motions[0], "disappear:idle");
    EXPECT_EQ(makers->Heroes[1]->Returned, 1);
    EXPECT_FALSE(leaving->ViewIsPrepared());

    // A view its holder gave back (a popup's grid reusing the cell) is never worn again: the
    // hero makes a new one, and its own Return gives back only that one.
    auto shown = Hero::Make(0, 0);
    // The test keeps the old view alive through this pointer. A new view therefore cannot take the
    // same address, which makes the comparison below reliable.
    const std::shared_ptr<UnitViewPort> old = shown->View();
    old->Return();
    EXPECT_FALSE(shown->ViewIsPrepared());
    const std::shared_ptr<UnitViewPort> remade = shown->View();
    EXPECT_NE(remade, old);
    EXPECT_EQ(shown->View(), remade);
    shown->Return();
    // Index 2 is the view its holder gave back and index 3 the remade one. A count of 1 on the
    // first shows that the hero's own return did not give it back a second time.
    EXPECT_EQ(makers->Heroes[2]->Returned, 1);
    EXPECT_EQ(makers->Heroes[3]->Returned, 1);
    EXPECT_FALSE(shown->ViewIsPrepared());
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// Needs nothing beyond the units fixture: enemy copies get their levels and values passed in and
// do not read them from the player's status.
class HeroEnemyTest : public testing_units::UnitsFixture {};

TEST_F(HeroEnemyTest, EnemyCopiesFightWithTheirRowsValuesAndNoRunes) {
    framework::SecValueInt32 attLevel(3);
    framework::SecValueInt32 hpLevel(4);
    auto enemy = Hero::MakeTowerEnemy(1, 2, attLevel, hpLevel);
    ASSERT_NE(enemy, nullptr);
    ASSERT_TRUE(enemy->RuneEffects().has_value());
    // An enemy copy does have a set of rune effects, but an empty one, so 1000 times its evade
    // share is 0.
    EXPECT_EQ(enemy->RuneEffects()->Ratio(RuneExtraAttribute::Evade).Get(int64_t{1000}), 0);
    enemy->MakeStatForTowerEnemy(BattleStage::ChallengeTower, framework::SecValueRatio(0, 1),
                                 framework::SecValueRatio(1, 1));
    EXPECT_TRUE(enemy->IsAlive);
    EXPECT_EQ(enemy->CurrentHP(), enemy->MaxHP());
    // The tower stage is used to make the stat and does not become the hero's own stage, which
    // still reads as the dungeon.
    EXPECT_EQ(enemy->Stage(), BattleStage::Dungeon);

    auto store = Hero::Make(0, 0);
    // The arguments are the raw damage, the maximum hit points and the part already lost, so the
    // hero starts with 1000 - 400 = 600. This lets a fight resume where it stopped.
    store->MakeStatForStoreUpgradeEnemy(50, 1000, 400);
    EXPECT_EQ(store->CurrentHP(), store->MaxHP() - 400);
    EXPECT_TRUE(store->IsAlive);
    // With everything already lost, the same hero is made fallen from the start. Being alive is
    // worked out anew each time a stat is made.
    store->MakeStatForStoreUpgradeEnemy(50, 1000, 1000);
    EXPECT_FALSE(store->IsAlive);
}

}  // namespace
}  // namespace game
