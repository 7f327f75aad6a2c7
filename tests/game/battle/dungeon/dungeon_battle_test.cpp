// The dungeon fight, headless: the clear time, kills, the monster's hits on heroes, stuns, and
// the idle novice figures going with the game that made them.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/battle/dungeon/captain_state_fighting_dungeon.h"
#include "game/battle/dungeon/dungeon_battle_policy_normal.h"
#include "game/battle/dungeon/hero_state_fighting_dungeon.h"
#include "game/battle/dungeon/hero_state_going_to_battle_position.h"
#include "game/battle/dungeon/hero_state_novice.h"
#include "game/progression/achievement_status.h"
#include "game/units/captain_model.h"
#include "tests/game/battle/dungeon/dungeon_fixture.h"
#include "tests/game/battle/stand_in_unit_view.h"

namespace game {
namespace {

using testing_dungeon::DungeonFixture;
using testing_dungeon::kFrame;

class DungeonBattleTest : public DungeonFixture {
protected:
    // The cast is unchecked, so this may be called only while the normal policy is in place.
    static float ClearTimeLeft() {
        return static_cast<DungeonBattlePolicyNormal*>(Dungeon().Policy())->RemainTime();
    }
    // Read from the achievements, so it tests that a kill is counted there and not just that the
    // monster is gone.
    static int32_t Kills() { return AchievementStatus::Instance().DungeonMonsterKill.Value(); }
};

// In tutorial state 6 the 30 s stay whole through a second without heroes and fall to 29 once one
// has entered. In state 0 they run from the start: 29 after the first second, 28 after the second.
TEST_F(DungeonBattleTest, TheClearTimeStandsStillUntilTheFirstHeroArrivesExceptInTheTutorialsFirstStep) {
    struct Case {
        int32_t tutorialState;
        float leftBeforeHero;
    };
    for (const Case& c : {Case{6, 30.0f}, Case{0, 29.0f}}) {
        // Each case needs a fresh clear time, and the tutorial state has to be written after the
        // reset and before the first frame that reads it.
        Dungeon().Reset();
        CommonStatus::Instance().CurrentTutorialState.SetValue(c.tutorialState);
        Run(1.0f);
        ASSERT_TRUE(Dungeon().IsPlaying());
        EXPECT_NEAR(ClearTimeLeft(), c.leftBeforeHero, 1e-3f) << c.tutorialState;
        Enter(std::make_shared<HeroStateGoingToBattlePosition>(true));
        Run(1.0f);
        EXPECT_NEAR(ClearTimeLeft(), c.leftBeforeHero - 1.0f, 1e-3f) << c.tutorialState;
    }
}

// One HP less than the monster has leaves it at 1 and the fight going. The next point kills it,
// and that same call counts the kill, raises the floor from 0 to 1 and sends the heroes off, with
// no frame run between.
TEST_F(DungeonBattleTest, AHitToZeroKillsOneHPLeftDoesNotAndAHitOnTheDeadMonsterIsIgnored) {
    Run(kFrame);
    std::shared_ptr<Hero> hero = Enter(std::make_shared<HeroStateFightingDungeon>());
    const int64_t hp = CurrentMonster().CurrentHP();
    Dungeon().AttackMonster(hp - 1);
    EXPECT_TRUE(Dungeon().IsPlaying());
    EXPECT_EQ(CurrentMonster().CurrentHP(), 1);
    EXPECT_EQ(Kills(), 0);

    Dungeon().AttackMonster(1);
    EXPECT_FALSE(Dungeon().IsPlaying());
    EXPECT_EQ(Dungeon().CurrentMonster(), nullptr) << "the dead monster fades out";
    EXPECT_EQ(Kills(), 1);
    EXPECT_EQ(CommonStatus::Instance().DungeonFloor.Value(), 1) << "killed in time: the floor is cleared";
    EXPECT_TRUE(Dungeon().InDungeon().empty());
    EXPECT_FALSE(hero->IsAlive) << "the heroes leave";

    // No monster is current during the fade, so this hit must add neither a second kill nor a
    // second floor.
    Dungeon().AttackMonster(1);
    EXPECT_EQ(Kills(), 1);
    EXPECT_EQ(CommonStatus::Instance().DungeonFloor.Value(), 1);

    // Slightly longer than the fade, so the next monster is up but has not been hit yet.
    Run(1.1f);
    ASSERT_NE(Dungeon().CurrentMonster(), nullptr) << "the next floor's monster once the fade ends";
    EXPECT_TRUE(Dungeon().IsPlaying());
    EXPECT_EQ(CurrentMonster().CurrentHP(), CurrentMonster().MaxHP());
}

// Two paths can bring a monster: leaving the tutorial does it at once, the end of a fade does it
// later. The second must see that one is already there.
TEST_F(DungeonBattleTest, AMonsterSetUpWhileTheDeadOneFadesOutIsNotReplacedWhenTheFadeEnds) {
    Run(kFrame);
    Enter(std::make_shared<HeroStateFightingDungeon>());
    Dungeon().AttackMonster(CurrentMonster().CurrentHP());
    ASSERT_EQ(Dungeon().CurrentMonster(), nullptr);
    Dungeon().ExitTutorialMode();
    const std::shared_ptr<Monster> next = Dungeon().CurrentMonster();
    ASSERT_NE(next, nullptr) << "set up at once, no monster being current";
    Run(1.5f);
    // Compares the pointers, since a replacement could have the same HP and floor and would pass a
    // comparison of values.
    EXPECT_EQ(Dungeon().CurrentMonster(), next);
}

// A hit of 101 reaches the walking hero as 50, the half being cut to a whole number, and the
// fighting one in full. Each hero's defence then works on its own share, so the expected loss is
// reckoned from the defence for 50 and for 101.
TEST_F(DungeonBattleTest, HeroesStillWalkingInTakeHalfTheMonstersDamage) {
    Run(kFrame);
    std::shared_ptr<Hero> walking = Enter(std::make_shared<HeroStateGoingToBattlePosition>(false));
    std::shared_ptr<Hero> fighting = Enter(std::make_shared<HeroStateFightingDungeon>());
    const int64_t before = fighting->CurrentHP();
    ASSERT_EQ(walking->CurrentHP(), before);
    // Neither evades.
    engine::Random::ScriptInts({9999, 9999});
    Dungeon().AttackHero(101);
    const auto taken = [](Hero& hero, int64_t damage) { return damage - hero.GetDefence().Get(damage); };
    EXPECT_EQ(before - walking->CurrentHP(), taken(*walking, 50));
    EXPECT_EQ(before - fighting->CurrentHP(), taken(*fighting, 101));
}

// Ten times its HP leaves a deadly hit after the defence has taken its part, and the scripted roll
// keeps the hero from evading it.
TEST_F(DungeonBattleTest, AHeroHitToZeroLeavesTheDungeonWhileTheMonsterFightsOn) {
    Run(kFrame);
    std::shared_ptr<Hero> hero = Enter(std::make_shared<HeroStateFightingDungeon>());
    engine::Random::ScriptInts({9999});
    Dungeon().AttackHero(hero->CurrentHP() * 10);
    EXPECT_FALSE(hero->IsAlive);
    EXPECT_TRUE(Dungeon().InDungeon().empty());
    EXPECT_TRUE(Dungeon().IsPlaying()) << "the monster fights on";
}

// Stuns do not add up: 3 s on top of 5 s leaves 5, not 8. Two hidden seconds take nothing off, one
// visible second brings it to 4.
TEST_F(DungeonBattleTest, TheLongerStunWinsAndItCountsDownOnlyWhileTheDungeonShows) {
    Run(kFrame);
    std::shared_ptr<Hero> hero = Enter(std::make_shared<HeroStateGoingToBattlePosition>(false));
    Dungeon().SetMonsterStun(5.0);
    Dungeon().SetMonsterStun(3.0);
    EXPECT_FLOAT_EQ(Dungeon().MonsterStunTime(), 5.0f);

    Dungeon().SetActive(false);
    Run(2.0f);
    EXPECT_FLOAT_EQ(Dungeon().MonsterStunTime(), 5.0f);
    Dungeon().SetActive(true);
    const int64_t hp = hero->CurrentHP();
    Run(1.0f);
    EXPECT_NEAR(Dungeon().MonsterStunTime(), 4.0f, 1e-3f);
    EXPECT_EQ(hero->CurrentHP(), hp) << "a stunned monster does not attack";
}

// The stored floor counts from zero, so 99 stands for floor one hundred. The wait is measured in
// play time as 900 less the time since the last fight, and never below zero: a fight at 1000
// leaves 1 s at 1899 and nothing at 1900.
TEST_F(DungeonBattleTest, TheBossOpensAtFloorOneHundredAndWaitsNineHundredSecondsOfPlayAfterEachFight) {
    CommonStatus& status = CommonStatus::Instance();
    status.DungeonFloor.SetValue(98);
    EXPECT_FALSE(Dungeon().CanEnterBoss());
    status.DungeonFloor.SetValue(99);
    EXPECT_TRUE(Dungeon().CanEnterBoss());

    struct Case {
        int64_t lastFight;
        int64_t playTime;
        int64_t remain;
    };
    for (const Case& c : {Case{0, 5000, 0}, Case{1000, 1000, 900}, Case{1000, 1899, 1}, Case{1000, 1900, 0},
                          Case{1000, 5000, 0}}) {
        status.DungeonBossLastPlayTime.SetValue(c.lastFight);
        status.TotalPlayTime.SetValue(c.playTime);
        EXPECT_EQ(Dungeon().BossRemainTIme(), c.remain) << c.lastFight << " " << c.playTime;
    }
}

// The first hero lacks a quarter of its HP and the second a half, so the single heal goes to the
// second. The rescue then adds a tenth of the max to the first, changes nothing for the full
// second one and passes over the captain, still 10 short.
TEST_F(DungeonBattleTest, TheDecorationsHealTheWeakestHeroRescueAllButTheCaptainAndHitAShareOfTheMonstersHP) {
    Run(kFrame);
    std::shared_ptr<Hero> first = Enter(std::make_shared<HeroStateFightingDungeon>());
    std::shared_ptr<Hero> second = Enter(std::make_shared<HeroStateFightingDungeon>());
    std::shared_ptr<Hero> captain = Hero::MakeCaptainWithCurrentCostume();
    captain->ChangeState(std::make_shared<HeroStateFightingDungeon>());
    // The stats are made before the captain joins, so it enters with its HP for the dungeon.
    captain->MakeStat(BattleStage::Dungeon);
    Dungeon().AddHero(captain);
    const int64_t max = first->MaxHP();
    // A negative heal takes off an exact amount, with no evasion roll or defence in between.
    first->Heal(-max / 4);
    second->Heal(-max / 2);
    captain->Heal(-10);

    Dungeon().HealOneHero();
    EXPECT_EQ(second->CurrentHP(), max) << "the one missing the most";
    EXPECT_EQ(first->CurrentHP(), max - max / 4);

    Dungeon().RescueAllHeros(framework::SecValueRatio(10, 100));
    EXPECT_EQ(first->CurrentHP(), max - max / 4 + max / 10);
    EXPECT_EQ(second->CurrentHP(), max) << "never above its max";
    EXPECT_EQ(captain->CurrentHP(), captain->MaxHP() - 10) << "not the captain";

    const int64_t hp = CurrentMonster().CurrentHP();
    Dungeon().MonsterHPRateAttack(framework::SecValueRatio(1, 3));
    // The share is a whole number: with 100 HP, a third takes 33 and leaves 67.
    EXPECT_EQ(CurrentMonster().CurrentHP(), hp - hp / 3);
}

TEST_F(DungeonBattleTest, HiddenTheDungeonStandsStillItsClearTimeAndItsHeroesWalkOnlyWhileItShows) {
    Run(kFrame);
    std::shared_ptr<Hero> hero = Enter(std::make_shared<HeroStateGoingToBattlePosition>(false));
    // Far from its battle spot, so the hero is still walking when the dungeon shows again
    // (the spot is drawn at random and may lie next to the door).
    hero->SetPosition({-5000.0f, 0.0f, 0.0f});
    // A stun far longer than the test keeps the monster from hitting the hero, which could
    // otherwise fall and leave before its position is compared.
    Dungeon().SetMonsterStun(100.0);
    Run(1.0f);
    const float left = ClearTimeLeft();
    // The clear time and the position are taken after a second of normal play, so both were
    // already moving when the dungeon is hidden.
    const engine::Vector3 at = hero->Position();

    Dungeon().SetActive(false);
    Run(2.0f);
    EXPECT_FLOAT_EQ(ClearTimeLeft(), left);
    EXPECT_FLOAT_EQ(hero->Position().x, at.x);
    EXPECT_FLOAT_EQ(hero->Position().y, at.y);

    Dungeon().SetActive(true);
    Run(1.0f);
    EXPECT_NEAR(ClearTimeLeft(), left - 1.0f, 1e-3f);
    EXPECT_NE(hero->Position().x, at.x);
}

// Leaving ends the fight without a win: heroes and captain go and the monster fades, but neither
// kill nor floor is counted. A new captain starts out from the village in the old one's place.
TEST_F(DungeonBattleTest, LeavingRepeatModeSendsTheHeroesOffAndBringsTheMonsterAnewButNotWhileOneFadesOut) {
    Run(kFrame);
    std::shared_ptr<Hero> hero = Enter(std::make_shared<HeroStateFightingDungeon>());
    std::shared_ptr<Hero> captain = CaptainModel::PrepareDungeonCaptain();
    captain->ChangeState(std::make_shared<CaptainStateFightingDungeon>());
    captain->MakeStat(BattleStage::Dungeon);
    Dungeon().AddHero(captain);
    Dungeon().SetCaptainInDungeon(true);
    // Half its HP is taken so that the full HP at the end proves a new monster and not the old one
    // carried on.
    Dungeon().AttackMonster(CurrentMonster().CurrentHP() / 2);
    const size_t walking = Dungeon().Village().Count();

    Dungeon().IsRepeatMode = true;
    Dungeon().ExitRepeatMode();
    EXPECT_FALSE(Dungeon().IsRepeatMode);
    EXPECT_FALSE(Dungeon().IsPlaying());
    EXPECT_TRUE(Dungeon().InDungeon().empty());
    EXPECT_FALSE(hero->IsAlive);
    EXPECT_FALSE(captain->IsAlive);
    EXPECT_FALSE(Dungeon().CaptainInDungeon);
    EXPECT_EQ(Dungeon().Village().Count(), walking + 1) << "a new captain sets out from its house";
    EXPECT_EQ(Kills(), 0) << "leaving is no kill";
    EXPECT_EQ(CommonStatus::Instance().DungeonFloor.Value(), 0);

    ASSERT_EQ(Dungeon().CurrentMonster(), nullptr) << "the monster fades out";
    // During the fade the call returns without doing anything, so the flag stays true. It is then
    // cleared by hand, so that the next monster comes up outside repeat mode.
    Dungeon().IsRepeatMode = true;
    Dungeon().ExitRepeatMode();
    EXPECT_TRUE(Dungeon().IsRepeatMode) << "nothing to leave while no monster is current";
    Dungeon().IsRepeatMode = false;
    Run(1.1f);
    ASSERT_NE(Dungeon().CurrentMonster(), nullptr);
    EXPECT_TRUE(Dungeon().IsPlaying());
    EXPECT_EQ(CurrentMonster().CurrentHP(), CurrentMonster().MaxHP());
}

// The pool is static and is not tied to one dungeon, so it would carry its figures into the next
// game unless the reset empties it.
TEST_F(DungeonBattleTest, TheDungeonsResetDropsTheIdleNoviceFiguresOfTheGameThatEnds) {
    // A figure a novice gave back when it reached its store, as a game with views leaves it.
    HeroStateNovice::novicePool.push_back(std::make_shared<game::testing::StandInHeroView>());
    Dungeon().Reset();
    EXPECT_TRUE(HeroStateNovice::novicePool.empty()) << "the next game's novices would walk on dead figures";
}

// A hero whose frame fails.
class FailingState : public HeroStateFightingDungeon {
public:
    // Throws on every update, before any of the fighting state's own work is done.
    void Update(float) override { throw std::runtime_error("the figure is gone"); }
};

// Two frames give two errors, one each: the first failure neither stops the second frame nor
// removes the hero, who is still counted in the dungeon. The message joins the dungeon's floor,
// monster and number of heroes with the text of the exception.
TEST_F(DungeonBattleTest, AFailureInTheFramesWorkIsLoggedWithWhatTheDungeonWasDoingAndTheNextFrameRuns) {
    Run(kFrame);
    Enter(std::make_shared<FailingState>());
    // Starts after the hero has entered, so only the two frames that follow are counted.
    engine::LogCapture log;
    Run(2 * kFrame);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "floor 0, monster 0"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "1 in the dungeon"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "the figure is gone"));
}

}  // namespace
}  // namespace game
