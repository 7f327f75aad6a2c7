// The heroes' and the captain's roads into the dungeon, headless: the novice's walk to its
// store, the profit taken along, the walk to the entrance and to a battle spot, the fight, and
// the captain's fall and revival.
#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "game/battle/dungeon/captain_dungeon_states.h"
#include "game/battle/dungeon/captain_moving_speed.h"
#include "game/battle/dungeon/hero_state_fighting_dungeon.h"
#include "game/battle/dungeon/hero_state_going_to_battle_position.h"
#include "game/battle/dungeon/hero_state_going_to_portal.h"
#include "game/battle/dungeon/hero_state_novice.h"
#include "game/core/zr_resource.h"
#include "game/ports/village_port.h"
#include "game/progression/buff_model.h"
#include "game/town/decoration_status.h"
#include "game/town/dungeon_deco_model.h"
#include "game/units/captain_model.h"
#include "game/units/captain_status.h"
#include "tests/game/battle/dungeon/dungeon_fixture.h"
#include "tests/game/battle/stand_in_missiles.h"

namespace game {
namespace {

using testing_dungeon::DungeonFixture;
using testing_dungeon::kFrame;

// Drives heroes through their dungeon states frame by frame. The helpers read gold and a hero's
// state type, so the tests can wait for a state to change and then check what that change paid,
// moved or killed.
class DungeonRoadsTest : public DungeonFixture {
protected:
    // The total gold held, not what a test earned. Tests read it before and after a step and
    // compare the difference.
    static int64_t Gold() { return ZrResource::Value(ZrResourceTypes::Gold); }
    static UnitStates StateOf(const Hero& hero) { return hero.State()->Type(); }
    // Runs frames until the hero's state is of a kind, at most a minute; false when it never is.
    bool RunUntil(const Hero& hero, UnitStates kind) {
        // The state is checked before each frame, so a hero already in the wanted state runs no
        // frame. The limit is 1800 frames, and a hero that never gets there makes the caller's
        // assertion fail instead of hanging the test.
        for (int i = 0; i < 30 * 60 && StateOf(hero) != kind; ++i) {
            Run(kFrame);
        }
        return StateOf(hero) == kind;
    }
    // Makes a novice for store 0 and hands it to the village, which then steps it. The returned
    // pointer shares ownership, so a test can still read the hero after it has left the village.
    static std::shared_ptr<Hero> Novice() {
        std::shared_ptr<Hero> novice = Hero::MakeNovice(0, 0);
        Dungeon().Village().AddHero(novice);
        return novice;
    }
};

TEST_F(DungeonRoadsTest, ANoviceWalksToItsStoreTakesItsProfitAlongWalksIntoTheDungeonAndFights) {
    // One frame runs before the gold is read, so anything that frame pays stays out of the
    // difference checked below.
    Run(kFrame);
    const int64_t gold = Gold();
    std::shared_ptr<Hero> hero = Novice();
    ASSERT_TRUE(RunUntil(*hero, UnitStates::GoingToPortal));
    const engine::Vector3 store = VillagePort::Current().GetPosition(0);
    EXPECT_NEAR(hero->Position().x, store.x, 0.1f);
    EXPECT_NEAR(hero->Position().y, store.y, 110.0f * kFrame) << "at the tower, or up to a step past it";
    // The profit is compared one frame after the state change, so that the new state has had an
    // update. The difference spans the whole walk, so it also shows that nothing else paid gold on
    // the way.
    Run(kFrame);
    EXPECT_EQ(Gold() - gold, hero->Profit().Amount());

    ASSERT_TRUE(RunUntil(*hero, UnitStates::DungeonMoving));
    // Arriving moves the hero from the village to the dungeon, so it must be gone from one and
    // present in the other. The one unit then left in the village is the captain.
    EXPECT_FALSE(Dungeon().Village().Contains(hero->UUID()));
    ASSERT_EQ(Dungeon().InDungeon().size(), 1u);
    EXPECT_EQ(Dungeon().Village().Count(), 1u) << "the captain sets out once the first hero has arrived";

    ASSERT_TRUE(RunUntil(*hero, UnitStates::Fighting));
    // The monster's hit points are read right before a single frame, so the loss belongs to that
    // frame. The critical roll is not scripted here, which is why both the plain and the critical
    // damage are accepted.
    const int64_t hp = CurrentMonster().CurrentHP();
    Run(kFrame);
    const int64_t lost = hp - CurrentMonster().CurrentHP();
    EXPECT_TRUE(lost == hero->Damage() || lost == hero->CriticalPower().Get(hero->Damage()))
        << "its first attack lands at once: " << lost;
}

TEST_F(DungeonRoadsTest, AMissileLandsItsHitAtTheMonsterAndAClearingHitLetsItsHeroLeave) {
    testing::Flights flights(0.5f);
    auto makers = std::make_shared<testing::ArcherMakers>(flights);
    const framework::HookHandle installed = UnitViewMakers::Install(*makers);
    Run(kFrame);
    std::shared_ptr<Hero> hero = Hero::Make(0, 0);
    // The hero is put straight into the fighting state, which skips the walk, so the steps below
    // measure the attack alone.
    hero->ChangeState(std::make_shared<HeroStateFightingDungeon>());
    hero->MakeStat(BattleStage::Dungeon);
    Dungeon().AddHero(hero);
    const std::weak_ptr<Hero> watched = hero;
    hero.reset();  // the dungeon alone holds it, as it holds heroes that walked in
    // Leaves the monster with exactly 1 hit point, so whatever the hero's damage is, the first hit
    // that lands clears it.
    Dungeon().AttackMonster(CurrentMonster().CurrentHP() - 1);
    // The dungeon steps first, then the hero views, then the missiles. A missile launched by a
    // view therefore already flies for one frame within the same step.
    const auto step = [&] {
        Run(kFrame);
        for (const auto& view : makers->Heroes) {
            view->Advance(kFrame);
        }
        flights.Advance(kFrame);
    };
    // The attack starts at once; its hit comes halfway through the 1.1 s motion and flies 0.5 s.
    for (int i = 0; i < 30 && flights.InFlight() == 0; ++i) {
        step();
    }
    // One missile is in the air while the monster still stands, which shows that launching does no
    // damage by itself. The hit counts on arrival.
    ASSERT_EQ(flights.InFlight(), 1u);
    EXPECT_TRUE(Dungeon().IsPlaying());
    for (int i = 0; i < 30 && flights.InFlight() > 0; ++i) {
        step();
    }
    EXPECT_FALSE(Dungeon().IsPlaying()) << "the missile's hit killed the monster";
    EXPECT_TRUE(Dungeon().InDungeon().empty());
    // The test gave up its own pointer earlier, so an expired weak pointer means that neither the
    // dungeon, the view nor the landed missile still owns the hero.
    EXPECT_TRUE(watched.expired()) << "the hero left once its hit was dealt";
}

TEST_F(DungeonRoadsTest, AHeroLeavingItsStoreTakesTheProfitTwiceWhileTheShopGoldBuffRuns) {
    for (const bool buff : {false, true}) {
        if (buff) {
            BuffModel::AddTime(BuffTypes::ShopGold, 60.0f);
        }
        // Read again in each pass, since the first pass has already added its profit to the total.
        const int64_t gold = Gold();
        std::shared_ptr<Hero> hero = Hero::Make(0, 0);
        // Starting in the portal state skips the climb to the store, so the profit is taken in the
        // single frame that follows.
        hero->ChangeState(std::make_shared<HeroStateGoingToPortal>(-600.0f));
        Dungeon().Village().AddHero(hero);
        Run(kFrame);
        // The first pass expects the profit once and the second twice. A profit of 50, for
        // example, would have to add 50 and then 100.
        EXPECT_EQ(Gold() - gold, hero->Profit().Amount() * (buff ? 2 : 1)) << buff;
        // Takes the first pass's hero out of the village, so that the second pass steps its own
        // hero alone.
        Dungeon().Village().RemoveHero(*hero);
    }
}

TEST_F(DungeonRoadsTest, AStoreMovedWhileItsNoviceWalksRedirectsItAndAClimbingNoviceFirstGoesBackDown) {
    // A second tower gives the switches below another slot to trade places with.
    LandStatus::AddTower(1);
    std::shared_ptr<Hero> hero = Novice();
    Run(kFrame);
    auto novice = std::dynamic_pointer_cast<HeroStateNovice>(hero->State());
    ASSERT_NE(novice, nullptr);
    // The row is noted while the novice still walks sideways. It is the height the novice must
    // return to after its interrupted climb.
    const float row = hero->Position().y;
    // A position belongs to the slot and not to the tower in it, so this value stays the target
    // once the towers have switched.
    const float slot1 = VillagePort::Current().GetPosition(1).x;

    // The first switch comes during the sideways walk. The novice can simply keep walking to the
    // new slot, with no change of direction kind.
    LandStatus::SwitchTower(0, 1);
    Run(kFrame);
    EXPECT_EQ(novice->CurrentDirection(), HeroStateNovice::Direction::Horizon);
    while (novice->CurrentDirection() == HeroStateNovice::Direction::Horizon) {
        Run(kFrame);
    }
    EXPECT_FLOAT_EQ(hero->Position().x, slot1) << "it walked on to the store's new slot";

    // Lets the novice climb for a moment, so that it is clearly off its row when the store moves
    // again.
    Run(0.3f);
    ASSERT_EQ(novice->CurrentDirection(), HeroStateNovice::Direction::Up);
    // Switching again puts the store back in slot 0 while the novice climbs at slot 1. It may not
    // cross between towers in mid-air, so the next direction must be down.
    LandStatus::SwitchTower(0, 1);
    Run(kFrame);
    EXPECT_EQ(novice->CurrentDirection(), HeroStateNovice::Direction::Down);
    while (novice->CurrentDirection() == HeroStateNovice::Direction::Down) {
        Run(kFrame);
    }
    EXPECT_NEAR(hero->Position().y, row, 0.1f) << "back on its own row first";
    ASSERT_TRUE(RunUntil(*hero, UnitStates::GoingToPortal));
    EXPECT_NEAR(hero->Position().x, VillagePort::Current().GetPosition(0).x, 0.1f);
}

TEST_F(DungeonRoadsTest, AHeroWalkingInIsShieldedByTheBarrierTowerFirstAndThenByTheBarrierBuffsTwoHits) {
    DungeonDecoModel::PrepareData();
    // Level 1 makes the tower's barrier available, and the last scripted number then makes its
    // chance succeed for the hero that enters.
    DecorationStatus::DungeonDecoLevel(ToInt(DungeonDecoTypes::BarrierTower))->SetValue(1);
    BuffModel::AddTime(BuffTypes::Barrier, 60.0f);
    Run(kFrame);
    Dungeon().SetMonsterStun(100.0);
    // The row and speed jitter of the captain the first hero sends out (the village steps
    // first), the hero's speed jitter and battle spot row, then the tower's 3 % chance comes up.
    engine::Random::ScriptInts({600, 10, 10, 0, 0});
    std::shared_ptr<Hero> hero = Enter(std::make_shared<HeroStateGoingToBattlePosition>(true));
    Run(kFrame);
    // The later losses are all measured from this value, so the lambda returns the total lost
    // since here and not the loss of one hit.
    const int64_t hp = hero->CurrentHP();
    const auto hit = [&] {
        // The next random draw is fixed before each hit, so whether the hit lands does not vary
        // from run to run.
        engine::Random::ScriptInts({9999});
        Dungeon().AttackHero(100);
        return hp - hero->CurrentHP();
    };
    // This hit falls within the tower's time and must not use up one of the buff's two. If it did,
    // the second buff check below would already see a loss.
    EXPECT_EQ(hit(), 0) << "the tower's 3 s";
    Run(3.0f);
    // The hero must still be walking to its spot, so that the remaining hits meet the same state
    // and the barrier it holds.
    ASSERT_EQ(StateOf(*hero), UnitStates::DungeonMoving);
    EXPECT_EQ(hit(), 0) << "the buff's first hit";
    EXPECT_EQ(hit(), 0) << "the buff's second hit";
    EXPECT_GT(hit(), 0);
}

TEST_F(DungeonRoadsTest, TheCaptainWalksFasterByItsMoveSpeedCostume) {
    EXPECT_EQ(CaptainMovingSpeed(105), 105);
    CaptainModel::CostumeLevel(CaptainCostumeTypes::Costume5).SetValue(35);  // 3000 + 34 x 500 = 20 %
    // 105 plus 20 % of 105 is 105 + 21 = 126. Without a costume level, the check above gets the
    // speed back unchanged.
    EXPECT_EQ(CaptainMovingSpeed(105), 126);
}

TEST_F(DungeonRoadsTest, AFallenCaptainWaitsInTheVillageUntilItsRevivalAndANewOneSetsOut) {
    Run(kFrame);
    // The captain is put into the dungeon directly, so this test does not depend on a hero
    // arriving first to send it out.
    std::shared_ptr<Hero> captain = CaptainModel::PrepareDungeonCaptain();
    captain->ChangeState(std::make_shared<CaptainStateGoingToBattlePosition>());
    captain->MakeStat(BattleStage::Dungeon);
    Dungeon().AddHero(captain);
    Run(kFrame);
    EXPECT_TRUE(Dungeon().CaptainInDungeon);

    engine::Random::ScriptInts({9999});
    // Ten times the hit points leaves a wide margin, so the captain's defence cannot keep it
    // alive.
    Dungeon().AttackHero(captain->CurrentHP() * 10);
    EXPECT_FALSE(Dungeon().CaptainInDungeon);
    EXPECT_TRUE(Dungeon().InDungeon().empty());
    // The same captain, found by its uuid, goes back to the village and waits there, unlike a hero
    // that leaves the dungeon for good.
    ASSERT_TRUE(Dungeon().Village().Contains(captain->UUID()));
    EXPECT_EQ(StateOf(*captain), UnitStates::Waiting);
    EXPECT_GT(CaptainStatus::Instance().ReviveTime.Value(), 0.0f);

    Run(1.0f);
    EXPECT_TRUE(Dungeon().Village().Contains(captain->UUID())) << "still counting down";
    // Passing the whole remaining time ends the countdown in one call, without running the frames
    // in between. The revival itself shows in the frame that follows.
    CaptainModel::Update(CaptainStatus::Instance().ReviveTime.Value());
    Run(kFrame);
    EXPECT_FALSE(Dungeon().Village().Contains(captain->UUID()));
    // The fallen captain's uuid is gone, yet the village still counts one unit, so the one now
    // there is a new captain with a uuid of its own.
    ASSERT_EQ(Dungeon().Village().Count(), 1u);
}

}  // namespace
}  // namespace game
