// The war tower's battles on a fresh save, mostly on small stand-in floor tables, stepped frame by
// frame on a stand-in server clock: what a first clear, a retry, a loss and a stop count and pay,
// the log lines of every 50th floor, the monsters' strength on a retry, the display scale, the
// floor without a row and what the battle view is told.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/battle/common/battle_model.h"
#include "game/battle/hero.h"
#include "game/battle/monster.h"
#include "game/battle/towers/war_tower_battle_model.h"
#include "game/battle/towers/war_tower_model.h"
#include "game/battle/unit_view_makers_port.h"
#include "game/battle/war_tower_status.h"
#include "game/core/common_status.h"
#include "game/ports/war_tower_battle_view_port.h"
#include "tests/game/battle/stand_in_unit_view.h"
#include "tests/game/battle/towers/tower_play.h"
#include "tests/game/battle/towers/war_tower_tables.h"
#include "tests/game/core/recording_reporter.h"
#include "tests/game/progression/fake_session_clock.h"
#include "tests/game/session/fresh_play_fixture.h"

namespace game {
namespace {

using war_tower_tables::EasyFloors;
using war_tower_tables::Floor;
using war_tower_tables::StandInTables;

// The battle, the war tower status and the common record are shared instances. The tests read from
// them directly what a battle has written, and TearDown sets the battle back to idle.
class WarTowerBattleTest : public fresh_play::FreshPlayTest {
protected:
    void SetUp() override {
        FreshPlayTest::SetUp();
        engine::Random::Seed(7);
        ASSERT_NO_FATAL_FAILURE(Start());
        // Only the starting point matters. Tests move the clock on from here, and day numbers are
        // read from the clock and not written out.
        clock.now = testing_clock::Utc(2026, 5, 4, 9);
    }
    void TearDown() override {
        tower_play::ResetWarTower();
        FreshPlayTest::TearDown();
    }
    // Plays a floor of tier C to its end; false when it could not be entered or did not end.
    bool Play(int32_t floor) {
        // A floor that cannot be entered gives false without a frame being run. The 0 is the tier,
        // and the tests look for its results at index 0.
        return tower_play::Enter(battle, 0, floor) && tower_play::PlayToEnd(runtime, battle);
    }

    testing_clock::FakeSessionClock clock;
    WarTowerBattleModel& battle = BattleModel::WarTower();
    WarTowerStatus& status = WarTowerStatus::Instance();
    CommonStatus& record = CommonStatus::Instance();
};

TEST_F(WarTowerBattleTest, AFirstClearAdvancesAndPaysItsRewardAReplayItsTryRewardUpToTheFloorCount) {
    StandInTables tables(
        {Floor{.clearReward = 100, .tryReward = 30}, Floor{.clearReward = 150, .tryReward = 40}});
    // The powder adds up over the steps: 100 for the first clear of floor 0, 30 for its retry
    // (130), 150 for floor 1 (280) and 40 for its retry (320). The last retry leaves the current
    // floor at 2, the number of rows.
    struct Step {
        int32_t floor;
        int32_t currentAfter;
        int32_t powderAfter;
    };
    // Floor 0 first (a first clear), again (a retry), floor 1 (the last), floor 1 again.
    const Step steps[] = {{0, 1, 100}, {0, 1, 130}, {1, 2, 280}, {1, 2, 320}};
    int32_t wins = 0;
    for (const Step& step : steps) {
        // Each play starts 1200 s after the last, so a LastPlayTimes left over from an earlier win
        // would be noticed.
        clock.now = *clock.now + 1200;
        ASSERT_TRUE(Play(step.floor)) << "floor " << step.floor;
        ++wins;
        EXPECT_EQ(BattleModel::CurrentStage, BattleStage::None);
        EXPECT_EQ(status.CurrentFloors[0].Value(), step.currentAfter) << "floor " << step.floor;
        EXPECT_EQ(status.RedStonePowder.Value(), step.powderAfter) << "floor " << step.floor;
        // Retries count as plays and wins too, so both numbers follow `wins`.
        EXPECT_EQ(status.PlayCount[0].Value(), wins);
        EXPECT_EQ(status.LastPlayTimes[0].Value(), *clock.now);
        EXPECT_EQ(status.LastPlayDate[0].Value(), *clock.TodayNumber());
        EXPECT_EQ(record.WarTowerWin[0].Value(), wins);
    }
    EXPECT_EQ(record.WarTowerLose[0].Value(), 0);
    EXPECT_EQ(record.TowerTryCount.Value(), 0) << "the war tower counts no tower tries";
    EXPECT_EQ(status.CurrentFloors[1].Value(), 0) << "other tiers stay";
    EXPECT_EQ(record.WarTowerWin[1].Value(), 0);

    // Every floor cleared: the floor count has no row; it is refused, logged and stays a retry.
    engine::LogCapture log;
    // Two rows make floors 0 and 1, so 2 is the first number without a row, and it is also where
    // the current floor stands now.
    EXPECT_FALSE(tower_play::Enter(battle, 0, 2));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no floor 2"));
    EXPECT_FALSE(battle.IsPlaying());
    EXPECT_TRUE(battle.AliveHeros().empty());
    EXPECT_TRUE(WarTowerModel::IsRetryFloor(0, 2));
}

TEST_F(WarTowerBattleTest, FirstClearsOfEvery50thFloorPostToTheLog) {
    StandInTables tables(EasyFloors(100));
    testing::RecordingReporter reporter;
    // Floors count from 0, so floor 49 is the 50th. It is a first clear only when the current
    // floor equals the floor played, and from 50 the same floor posts nothing.
    struct Case {
        int32_t current;
        int32_t floor;
        std::vector<std::string> posted;
    };
    const Case cases[] = {
        {48, 48, {}},
        {49, 49, {"WarTower 50F Clear!"}},
        {50, 49, {}},  // a retry of it
        {99, 99, {"WarTower 100F Clear!"}},
    };
    for (const Case& c : cases) {
        // The reporter serves all cases, so older messages must go before the next battle.
        reporter.messages.clear();
        status.CurrentFloors[0].SetValue(c.current);
        ASSERT_TRUE(Play(c.floor));
        EXPECT_EQ(reporter.messages, c.posted) << "floor " << c.floor + 1 << " from " << c.current;
    }
    EXPECT_EQ(status.CurrentFloors[0].Value(), 100) << "the last floor stops at the count";
}

TEST_F(WarTowerBattleTest, AWinBegunBeforeLocalMidnightCountsForTheDayItBegan) {
    StandInTables tables(EasyFloors(1));
    // Ten seconds before a local midnight, in whatever zone the device is.
    int64_t evening = *clock.now;
    clock.now = evening;
    const int32_t startDay = *clock.TodayNumber();
    // Steps on by 10 s until the day number changes, keeping the last time that was still on the
    // first day. With midnight 25 s away it tries 10, 20 and 30, and `evening` ends at 20, which
    // is 5 s before midnight. `evening + 20` is then surely on the next day.
    for (clock.now = evening + 10; *clock.TodayNumber() == startDay; clock.now = *clock.now + 10) {
        evening = *clock.now;
    }
    clock.now = evening;
    ASSERT_TRUE(tower_play::Enter(battle, 0, 0));
    // The clock moves after the start and before the win, so the battle spans midnight.
    clock.now = evening + 20;
    const int32_t nextDay = *clock.TodayNumber();
    ASSERT_GT(nextDay, startDay);
    ASSERT_TRUE(tower_play::PlayToEnd(runtime, battle));
    EXPECT_EQ(record.WarTowerWin[0].Value(), 1);
    // The date saved is that of the start, while the time saved is that of the win. With the old
    // date on it, this win takes none of the new day's five tries.
    EXPECT_EQ(status.LastPlayDate[0].Value(), startDay);
    EXPECT_EQ(status.LastPlayTimes[0].Value(), evening + 20) << "the cool-down runs from the win";
    EXPECT_EQ(WarTowerModel::RemainCount(0), 5) << "the new day's tries are whole";
    EXPECT_EQ(status.PlayCount[0].Value(), 0);
}

TEST_F(WarTowerBattleTest, ALossCountsOnlyTheLossAndAStopCountsNothing) {
    // The monster's strength is set so high that the heroes are sure to fall and cannot bring it
    // down.
    StandInTables tables({Floor{.att = 100000000, .hp = 100000000}});
    // A starting amount other than 0 shows that a loss neither adds powder nor takes it away.
    status.RedStonePowder.SetValue(10);
    ASSERT_TRUE(Play(0));
    EXPECT_FALSE(battle.AliveEnemies().empty());
    EXPECT_TRUE(battle.AliveHeros().empty());
    EXPECT_EQ(record.WarTowerLose[0].Value(), 1);
    EXPECT_EQ(record.WarTowerWin[0].Value(), 0);
    EXPECT_EQ(status.CurrentFloors[0].Value(), 0);
    EXPECT_EQ(status.PlayCount[0].Value(), 0) << "a loss uses no try";
    EXPECT_EQ(status.LastPlayTimes[0].Value(), 0) << "and starts no cool-down";
    EXPECT_EQ(status.RedStonePowder.Value(), 10);
    EXPECT_EQ(WarTowerModel::RemainCount(0), 5);
    EXPECT_EQ(WarTowerModel::RemainTime(0), 0);

    // The stop comes after one frame, with the battle under way. The frames that follow would
    // expose a result settled late, and the one loss counted is still that of the first battle.
    ASSERT_TRUE(tower_play::Enter(battle, 0, 0));
    runtime.Tick(tower_play::kFrame);
    battle.StopBattle();
    EXPECT_FALSE(battle.IsPlaying());
    for (int i = 0; i < 5; ++i) {
        runtime.Tick(tower_play::kFrame);
    }
    EXPECT_EQ(record.WarTowerLose[0].Value(), 1) << "a stopped battle counts nothing";
    EXPECT_EQ(record.WarTowerWin[0].Value(), 0);
    EXPECT_EQ(status.PlayCount[0].Value(), 0);
}

TEST_F(WarTowerBattleTest, ARetryFloorsMonstersKeepTheirAttackWith80PercentHP) {
    // att and hp are percentages of the monster's own values. The second row keeps floor 1 in the
    // table for when floor 0 counts as cleared.
    StandInTables tables({Floor{.att = 50, .hp = 60}, Floor{}});
    ASSERT_TRUE(tower_play::PrepareWarTower(battle, 0, 0));
    ASSERT_EQ(battle.AliveEnemies().size(), 1u);
    EXPECT_EQ(battle.AliveEnemies()[0]->Damage(), 5) << "50 % of monster 0's 10 ATT";
    EXPECT_EQ(battle.AliveEnemies()[0]->MaxHP(), 60) << "60 % of its 100 HP";
    EXPECT_EQ(battle.EnemyHPMax, 60);

    // Raising the current floor to 1 turns floor 0 into a retry without playing it. Its HP becomes
    // 80 % of 60, which is 48, and the attack stays at 5.
    status.CurrentFloors[0].SetValue(1);
    ASSERT_TRUE(tower_play::PrepareWarTower(battle, 0, 0));
    ASSERT_EQ(battle.AliveEnemies().size(), 1u);
    EXPECT_EQ(battle.AliveEnemies()[0]->Damage(), 5);
    EXPECT_EQ(battle.AliveEnemies()[0]->MaxHP(), 48);
    EXPECT_EQ(battle.EnemyHP, 48);
}

TEST_F(WarTowerBattleTest, ACrowdedFieldDrawsThePlayersUnitsSmallerAndTheMonstersAtTheirRowsSize) {
    // Size and direction are read from the monster's figure, so this test needs makers that supply
    // one.
    struct ZombieMakers : UnitViewMakers {
        std::shared_ptr<ZombieUnitViewPort> MakeZombie(const MonsterDataRow&) override {
            return std::make_shared<testing::StandInZombieView>();
        }
    } makers;
    framework::HookHandle installed = UnitViewMakers::Install(makers);
    struct Case {
        int32_t monsters;
        float scale;
    };
    // Up to 10 monsters the scale stays 1. Beyond that the samples fall by 0.1 for every ten: 0.9
    // at 20 and 0.8 at 30. At that rate 46 would come to 0.64, but the scale stops at 0.65.
    for (const Case c : {Case{1, 1.0f}, Case{10, 1.0f}, Case{20, 0.9f}, Case{30, 0.8f}, Case{46, 0.65f}}) {
        StandInTables tables({Floor{.count = c.monsters, .size = 130}});
        ASSERT_TRUE(tower_play::PrepareWarTower(battle, 0, 0));
        ASSERT_EQ(battle.AliveEnemies().size(), static_cast<size_t>(c.monsters));
        EXPECT_FLOAT_EQ(battle.getScale().x, c.scale) << c.monsters << " monsters";
        const std::shared_ptr<UnitViewPort> zombie = battle.AliveEnemies().back()->View();
        ASSERT_NE(zombie, nullptr);
        // The row's size is a percentage, so 130 becomes 1.3. It must not be multiplied by the
        // crowd's scale, which at 46 monsters would give about 0.85.
        EXPECT_FLOAT_EQ(zombie->LocalScale().x, 1.3f) << "the row's size, whatever the crowd";
        EXPECT_EQ(zombie->Direction(), UnitDirection::Left);
        battle.CleanUp();
    }
}

TEST_F(WarTowerBattleTest, AFloorWithoutMonstersIsWonAtTheFirstStep) {
    StandInTables tables({Floor{.count = 0}});
    ASSERT_TRUE(tower_play::Enter(battle, 0, 0));
    EXPECT_TRUE(battle.AliveEnemies().empty());
    // With a limit of 1, PlayToEnd runs one frame and then its closing one, so the win must be
    // settled within two frames.
    ASSERT_TRUE(tower_play::PlayToEnd(runtime, battle, 1));
    EXPECT_EQ(record.WarTowerWin[0].Value(), 1);
    EXPECT_EQ(status.CurrentFloors[0].Value(), 1);
}

// The war tower's battle view, writing down what it is told.
class RecordingWarTowerView : public WarTowerBattleViewPort {
public:
    // Installs itself as the battle's view on construction, so a test only has to declare one
    // before it prepares a battle.
    RecordingWarTowerView() : m_installed(Install(*this)) {}
    void RefreshHeroHP() override { told.push_back("hero gauge"); }
    void RefreshEnemyHP() override { told.push_back("enemy gauge"); }
    void ResetCamera() override { told.push_back("camera reset"); }
    // Kept only to compare addresses. The pointer does not own the figure and must not be followed
    // once the battle has been cleaned up.
    void SetNewPos(UnitViewPort& target) override { cameraOn = &target; }
    void Win(const WarTowerDataRow&, bool isFirstClear, int32_t reward) override {
        told.push_back((isFirstClear ? "first clear " : "replay ") + std::to_string(reward));
    }
    void Lose(const WarTowerDataRow&, bool isCurrentFloor) override {
        told.push_back(isCurrentFloor ? "lost the current floor" : "lost a retry");
    }
    // Tells whether a word was ever noted, not when or how often. The list is not cleared between
    // battles, so a test needs a different word for each event.
    bool Told(const std::string& word) const {
        return std::find(told.begin(), told.end(), word) != told.end();
    }

    std::vector<std::string> told;
    UnitViewPort* cameraOn = nullptr;

private:
    // Declared last so that the list is ready before the view can be called, and so that on
    // destruction the view is taken out before the list goes.
    framework::HookHandle m_installed;
};

TEST_F(WarTowerBattleTest, TheBattleViewHearsOfTheGaugesTheCameraAndTheResult) {
    RecordingWarTowerView view;
    // Floor 0 is won easily and floor 1 cannot be, which gives all three results in one test.
    StandInTables tables(
        {Floor{.clearReward = 120, .tryReward = 35}, Floor{.att = 100000000, .hp = 100000000}});
    {
        // With figures the camera starts on the foremost hero.
        struct HeroMakers : UnitViewMakers {
            std::shared_ptr<HeroUnitViewPort> MakeHero(const Hero&) override {
                return std::make_shared<testing::StandInHeroView>();
            }
        } makers;
        // The hero figures are needed for the camera check alone. The handle ends with this block,
        // so the battles further down run without them.
        framework::HookHandle installed = UnitViewMakers::Install(makers);
        ASSERT_TRUE(tower_play::PrepareWarTower(battle, 0, 0));
        EXPECT_TRUE(view.Told("hero gauge"));
        EXPECT_TRUE(view.Told("enemy gauge"));
        EXPECT_TRUE(view.Told("camera reset"));
        const std::shared_ptr<Hero> foremost = battle.findFirstHero();
        ASSERT_NE(foremost, nullptr);
        EXPECT_EQ(view.cameraOn, foremost->View().get());
        // The enemies stand on the right, so the foremost hero is the one with the largest x.
        for (const std::shared_ptr<Hero>& hero : battle.AliveHeros()) {
            EXPECT_LE(hero->View()->Position().x, foremost->View()->Position().x);
        }
        battle.CleanUp();
    }
    ASSERT_TRUE(Play(0));
    EXPECT_TRUE(view.Told("first clear 120"));
    // The same floor again is now a replay, so the view must hear of the try reward, 35, and not
    // of the 120.
    ASSERT_TRUE(Play(0));
    EXPECT_TRUE(view.Told("replay 35"));
    // The first clear made floor 1 the current one, so this loss is reported as the current
    // floor's and not as a retry's.
    ASSERT_TRUE(Play(1));
    EXPECT_TRUE(view.Told("lost the current floor"));
}

}  // namespace
}  // namespace game
