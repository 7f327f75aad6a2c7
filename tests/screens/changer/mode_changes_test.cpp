// The ways into and out of the modes over the main scene built through the composition root,
// with the modes' screens stood in for by recording seams and the battles on the real models: a
// tour through every starter (the screen and the dungeon set as the fade-in starts, the screens'
// steps in order behind the black, the music there and after the fade, every other change refused
// meanwhile, each battle exit leaving no short-lived objects), a floor without a row, the
// dungeon's reserved actions on the way back and the world map left last.

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "game/battle/common/battle_model.h"
#include "game/battle/raid/world_raid_battle_model.h"
#include "game/battle/second_world_battle_status.h"
#include "game/battle/store_upgrade_status.h"
#include "game/battle/storeupgrade/store_upgrade_battle_model.h"
#include "game/battle/towers/challenge_tower_battle_model.h"
#include "game/battle/towers/hard_tower_battle_model.h"
#include "game/battle/towers/war_tower_battle_model.h"
#include "game/battle/world_server_clock.h"
#include "game/core/common_status.h"
#include "game/core/sound_manager.h"
#include "screens/changer/raid_transitions.h"
#include "tests/screens/changer/recording_mode_screens.h"
#include "tests/screens/main/main_screen_fixture.h"
#include "ui/popup/toast_popup.h"

namespace {

using game::BattleModel;
using game::ScreenStage;
using game::SoundType;
using screens::ScreenChanger;

game::SoundManager& Sound() {
    return game::SoundManager::Instance();
}

// The battle models, the server clock, the sound manager and the current stage are reached through
// statics, so they outlive the scene a test runs on. What one test leaves in them is what the next
// one starts from, which is why TearDown undoes more than SetUp sets.
class ModeChangesTest : public screenstest::MainScreenFixture {
protected:
    void SetUp() override {
        // A constant server time gives whatever reads this clock the same answer on each run. It
        // stays set until TearDown clears it.
        game::WorldServerClock::Set([] { return std::optional<int64_t>(1'777'000'000); });
        // A fatal failure inside Start returns from Start alone, so the macro is what ends SetUp
        // before the lines below reach into scene.changer.
        ASSERT_NO_FATAL_FAILURE(Start());
        screens.Install();  // over the main scene's own mode screens
        game::CommonStatus::SetBGM(true);
        game::CommonStatus::SetSFX(true);
        // The tests compare CurrentBGM with the main music, so the sound settings are on and that
        // music is current before the first change starts.
        Sound().PlayMainBGM();
        // The raid server answers at once: the raid's state, then leave to fight.
        screens::RaidExchange& lobby = scene.changer->transitions.villageToRaid->exchange;
        // The callback runs inside the request itself, so the lobby's entrance has its answer
        // without waiting for frames to pass.
        lobby.requestInfo = [](game::WorldRaidModel::ContextCallback cb) {
            cb(game::RaidServerResponse::Success, std::make_shared<game::WorldRaidContext>());
        };
        screens::RaidExchange& battle = scene.changer->transitions.raidEnter->exchange;
        // False means that no earlier score is still being confirmed, so the challenge below can
        // go out straight away.
        battle.confirmRequesting = [] { return false; };
        battle.tryChallenge = [](game::WorldRaidModel::ContextCallback cb) {
            cb(game::RaidServerResponse::Success, std::make_shared<game::WorldRaidContext>());
        };
    }
    // A test may end with a battle running or inside a mode: the repeat test ends in a tower
    // battle, the test of missing rows on the world map. So each model is stopped and cleaned or
    // reset here, whether or not the test used it.
    void TearDown() override {
        game::WorldServerClock::Set(nullptr);
        // The dungeon runs again for the tests after, as on the main screen.
        if (ScreenChanger::IsDungeonHiding()) {
            ScreenChanger::SetDungeonActive(true);
        }
        // The list's type is spelled out because the two addresses have different pointer types,
        // from which a braced list could not deduce the common base.
        for (game::TowerBattleBase* tower : std::initializer_list<game::TowerBattleBase*>{
                 &BattleModel::Tower(), &BattleModel::HardTower()}) {
            tower->StopBattle();
            tower->CleanUp();
        }
        BattleModel::WarTower().StopBattle();
        BattleModel::WarTower().CleanUp();
        BattleModel::World().Reset();
        BattleModel::SecondWorld().Reset();
        BattleModel::Raid().StopBattle();
        BattleModel::Raid().CleanUp();
        BattleModel::StoreUpgrade().Reset();
        // The repeat test expects to read Dungeon here until its battle starts. A stage left over
        // from an earlier battle would break that check.
        BattleModel::CurrentStage = game::BattleStage::Dungeon;
    }

    // Runs frames until the changer is idle again, the fade-out included. It answers false when
    // the limit runs out first, so callers assert it rather than go on with a change half done.
    bool Finish() {
        return Until([this] { return !scene.changer->IsChanging(); }, 5.0f);
    }
    // Adding a half and cutting off the fraction rounds to the nearest whole number: 0.98 reads 1
    // and 0.3 reads 0. The reserved action can then write a plain "alpha 1" without the tween
    // having to stand at exactly 1.
    int BlackAlpha() const { return static_cast<int>(scene.changer->m_blackTween->Value() + 0.5f); }

    // Being a member, it is constructed before SetUp runs and so installs itself once before the
    // scene exists. That is why SetUp has to install it a second time, after Start.
    screenstest::RecordingModeScreens screens;
};

// One change of the tour, with what must hold at its start, behind the black and at its end. The
// fields from cleans on have defaults that suit a plain return to the main screen, so such rows
// can stop after the music.
struct Row {
    const char* name;
    std::function<bool()> start;
    ScreenStage stage;   // as the fade-in starts
    bool dungeonHidden;  // as the fade-in starts
    // The whole recording from just before the start until the change is over, compared for
    // equality: an extra, missing or swapped step fails the row.
    std::vector<std::string> steps;
    // Read once the entrance is over and the changer is working. It differs from musicAfter where
    // the music changes late: the tower battle exit still has TowerBGM here and GameBGM1 at the
    // end, while the war-tower exit has GameBGM1 at both points.
    SoundType musicBehindBlack;
    SoundType musicAfter;
    // Also the switch for the leftover check: with a stage given, the loop plants an object under
    // that stage and expects it gone, and without one it skips both.
    std::optional<ScreenStage> cleans = std::nullopt;  // its short-lived objects go
    std::function<void()> before = nullptr;            // what the panel or question does first
    // Kept apart from dungeonHidden because the raid lobby differs: the dungeon still runs as its
    // fade-in starts and is hidden by the end. Leaving that lobby goes the other way, from hidden
    // to running.
    bool dungeonHiddenAfter = false;
};

// Walks a single scene through the whole table instead of starting anew for each row, so the ways
// out are tested from the states that the ways in really leave behind.
TEST_F(ModeChangesTest, EveryStarterSetsItsScreenAtTheFadeInAndRunsItsStepsBehindTheBlack) {
    using SoundType::GameBGM1;
    using SoundType::HeroBattleBGM;
    using SoundType::RaidBGM;
    using SoundType::TowerBGM;
    using S = ScreenStage;
    // A reference, not a copy, because the store-upgrade row's lambda captures it by reference and
    // hands the same progress object to the starter.
    game::StoreUpgradeProgress& store = *game::StoreUpgradeStatus::Instance().Get(0);
    std::vector<std::string> jobs;
    // The order matters: each row starts from the mode and battle the row before left. The hard
    // tower, for example, is left once for the challenge tower and once for the main screen, so
    // the rows marked "again" lead back into it. A new row must leave the state that its successor
    // expects. The empty braces stand for no stage and no function and are there to reach the last
    // field by position.
    const Row rows[] = {
        {"tower lobby",
         ScreenChanger::EnterTower,
         S::ChallengeTower,
         true,
         {"show ChallengeTower"},
         GameBGM1,
         GameBGM1,
         {},
         {},
         true},
        {"tower battle",
         [] { return ScreenChanger::EnterTowerBattle(0); },
         S::ChallengeTower,
         true,
         {"clean view ChallengeTower", "battle view ChallengeTower", "white ChallengeTower"},
         TowerBGM,
         TowerBGM,
         {},
         {},
         true},
        {"tower battle exit",
         ScreenChanger::ExitTowerBattle,
         S::ChallengeTower,
         true,
         {"clean view ChallengeTower", "lobby view ChallengeTower", "grey ChallengeTower",
          "show ChallengeTower"},
         TowerBGM,
         GameBGM1,
         S::ChallengeTower,
         [] { BattleModel::Tower().StopBattle(); },
         true},
        {"to the hard tower",
         ScreenChanger::NormalToHardTower,
         S::ChallengeTower,
         true,
         {"hide ChallengeTower", "show HardTower"},
         GameBGM1,
         GameBGM1,
         {},
         {},
         true},
        {"hard-tower battle",
         [] { return ScreenChanger::HardTowerBattleEnter(0); },
         S::ChallengeTower,
         true,
         {"clean view HardTower", "battle view HardTower", "white HardTower"},
         TowerBGM,
         TowerBGM,
         {},
         {},
         true},
        {"hard-tower battle exit",
         ScreenChanger::HardTowerBattleExit,
         S::ChallengeTower,
         true,
         {"clean view HardTower", "lobby view HardTower", "grey HardTower", "show HardTower"},
         TowerBGM,
         GameBGM1,
         S::ChallengeTower,
         [] { BattleModel::HardTower().StopBattle(); },
         true},
        {"to the challenge tower",
         ScreenChanger::HardToNormalTower,
         S::ChallengeTower,
         true,
         {"hide HardTower", "show ChallengeTower"},
         GameBGM1,
         GameBGM1,
         {},
         {},
         true},
        {"tower lobby exit",
         ScreenChanger::ExitTower,
         S::Dungeon,
         false,
         {"hide ChallengeTower"},
         GameBGM1,
         GameBGM1},
        {"tower lobby again",
         ScreenChanger::EnterTower,
         S::ChallengeTower,
         true,
         {"show ChallengeTower"},
         GameBGM1,
         GameBGM1,
         {},
         {},
         true},
        {"to the hard tower again",
         ScreenChanger::NormalToHardTower,
         S::ChallengeTower,
         true,
         {"hide ChallengeTower", "show HardTower"},
         GameBGM1,
         GameBGM1,
         {},
         {},
         true},
        {"hard-tower lobby exit",
         ScreenChanger::HardTowerToVillage,
         S::Dungeon,
         false,
         {"hide HardTower"},
         GameBGM1,
         GameBGM1},
        {"war-tower lobby",
         ScreenChanger::EnterWarTowerLobby,
         S::WarTower,
         true,
         {"show WarTower"},
         GameBGM1,
         GameBGM1,
         {},
         {},
         true},
        {"war-tower battle",
         [] { return ScreenChanger::EnterWarTowerBattle(0, 0); },
         S::WarTower,
         true,
         {"clean view WarTower", "battle view WarTower", "white WarTower"},
         TowerBGM,
         TowerBGM,
         {},
         {},
         true},
        {"war-tower battle exit",
         ScreenChanger::ExitWarTowerBattle,
         S::WarTower,
         true,
         {"show WarTower", "clean view WarTower", "lobby view WarTower"},
         GameBGM1,
         GameBGM1,
         S::WarTower,
         [] { BattleModel::WarTower().StopBattle(); },
         true},
        {"war-tower lobby exit",
         ScreenChanger::ExitWarTowerLobby,
         S::Dungeon,
         false,
         {"hide WarTower"},
         GameBGM1,
         GameBGM1},
        {"world map",
         ScreenChanger::EnterWorldSubjugationLoby,
         S::WorldBattle,
         true,
         {"show FirstWorld"},
         GameBGM1,
         GameBGM1,
         {},
         {},
         true},
        {"world battle",
         [] { return ScreenChanger::EnterWorldBattle(0); },
         S::WorldBattle,
         true,
         {"first map battle 0"},
         HeroBattleBGM,
         HeroBattleBGM,
         {},
         {},
         true},
        {"world battle exit",
         ScreenChanger::ExitWorldBattle,
         S::WorldBattle,
         true,
         {"clean view FirstWorld", "show FirstWorld", "first map job"},
         GameBGM1,
         GameBGM1,
         S::WorldBattle,
         [this] {
             // Ends the battle before its exit is asked for, as the other battle exits do with
             // StopBattle.
             BattleModel::World().GiveUp();
             // The recorder hands this job over through takeScheduledJob and empties the slot, so
             // it can run once. Its place at the end of the expected steps shows that the exit
             // runs it after the map is shown again.
             screens.jobs[0] = [this] { screens.steps.push_back("first map job"); };
         },
         true},
        {"to the second map",
         ScreenChanger::FirstToSecondWorld,
         S::WorldBattle,
         true,
         {"hide FirstWorld", "show SecondWorld"},
         GameBGM1,
         GameBGM1,
         {},
         {},
         true},
        {"second-world battle",
         [] { return ScreenChanger::SecondWorldBattleEnter(0); },
         S::WorldBattle,
         true,
         {"second map battle 0", "second map job"},
         HeroBattleBGM,
         HeroBattleBGM,
         {},
         [this] { screens.jobs[1] = [this] { screens.steps.push_back("second map job"); }; },
         true},
        // Asked again while its change runs, a retry still cleans the battle first.
        {"second-world retry",
         [] { return ScreenChanger::SecondWorldBattleRetry(0); },
         S::WorldBattle,
         true,
         {"clean view SecondWorld", "boss effect off", "clean view SecondWorld", "boss effect off",
          "second map battle 0"},
         HeroBattleBGM,
         HeroBattleBGM,
         {},
         {},
         true},
        {"second-world battle exit",
         ScreenChanger::SecondWorldBattleExit,
         S::WorldBattle,
         true,
         {"clean view SecondWorld", "second map again"},
         GameBGM1,
         GameBGM1,
         S::WorldBattle,
         [] { BattleModel::SecondWorld().GiveUp(); },
         true},
        {"to the first map",
         ScreenChanger::SecondToFirstWorld,
         S::WorldBattle,
         true,
         {"show FirstWorld", "hide SecondWorld"},
         GameBGM1,
         GameBGM1,
         {},
         {},
         true},
        {"world map exit",
         ScreenChanger::ExitWorldSubjugationLobby,
         S::Dungeon,
         false,
         {"hide FirstWorld"},
         GameBGM1,
         GameBGM1},
        {"world map again",
         ScreenChanger::EnterWorldSubjugationLoby,
         S::WorldBattle,
         true,
         {"show FirstWorld"},
         GameBGM1,
         GameBGM1,
         {},
         {},
         true},
        {"to the second map again",
         ScreenChanger::FirstToSecondWorld,
         S::WorldBattle,
         true,
         {"hide FirstWorld", "show SecondWorld"},
         GameBGM1,
         GameBGM1,
         {},
         {},
         true},
        {"second map exit",
         ScreenChanger::SecondWorldToLobby,
         S::Dungeon,
         false,
         {"hide SecondWorld"},
         GameBGM1,
         GameBGM1},
        {"raid lobby",
         ScreenChanger::EnterWorldRaidLoby,
         S::WorldRaid,
         false,
         {"show raid lobby"},
         GameBGM1,
         GameBGM1,
         {},
         {},
         true},
        {"raid battle",
         [] { return ScreenChanger::EnterWorldRaidBattle(1); },
         S::WorldRaid,
         true,
         {"clean view WorldRaid", "battle view WorldRaid", "white WorldRaid", "raid battle x1",
          "raid starts"},
         RaidBGM,
         RaidBGM,
         {},
         {},
         true},
        {"raid battle exit",
         ScreenChanger::ExitWorldRaidBattle,
         S::WorldRaid,
         true,
         {"show raid lobby without a raid", "clean view WorldRaid", "lobby view WorldRaid"},
         GameBGM1,
         GameBGM1,
         S::WorldRaid,
         [] { BattleModel::Raid().StopBattle(); },
         true},
        {"raid lobby exit",
         ScreenChanger::ExitWorldRaidToLoby,
         S::Dungeon,
         true,
         {"hide WorldRaid"},
         GameBGM1,
         GameBGM1},
        {"store-upgrade battle",
         [&store] { return ScreenChanger::EnterStoreUpgrade(store); },
         S::StoreUpgradeBattle,
         true,
         {"store battle 0"},
         HeroBattleBGM,
         HeroBattleBGM,
         {},
         {},
         true},
        {"store-upgrade exit",
         ScreenChanger::ExitStoreUpgrade,
         S::Dungeon,
         false,
         {"hide StoreUpgrade", "upgrade finished"},
         GameBGM1,
         GameBGM1,
         S::StoreUpgradeBattle,
         [] { BattleModel::StoreUpgrade().StopBattle(); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Comes before Take below, so any step recorded while the battle is being ended is dropped
        // and does not count towards the change.
        if (row.before) {
            row.before();
        }
        engine::GameObject* leftover = nullptr;
        if (row.cleans) {
            // Stands for an effect that a battle left behind. It is registered under the stage
            // being cleaned, since the count further down is kept per stage.
            leftover = engine::GameObject::Create("Critical hit");
            ScreenChanger::AddInstantObject(*row.cleans, leftover);
        }
        // Throws away what was recorded so far, so that the list compared at the end belongs to
        // this row alone.
        screens.Take();
        ASSERT_TRUE(row.start());
        // No frame has run since the start, so the stage and the hidden dungeon must already be
        // set by the starter itself and not by a later step of the change.
        EXPECT_EQ(ScreenChanger::Current(), row.stage);
        EXPECT_EQ(ScreenChanger::IsDungeonHiding(), row.dungeonHidden);
        // The same starter again, which must answer false and, as the exact step list proves, add
        // nothing. The second-world retry is the exception: it cleans before it is refused, so its
        // expected steps begin with the same pair twice.
        EXPECT_FALSE(row.start()) << "refused while the change runs";
        EXPECT_FALSE(ScreenChanger::ExitTower());
        EXPECT_FALSE(ScreenChanger::SecondWorldBattleExit()) << "also a second-world exit in its entry";
        // The three refused calls must not have moved the stage either, although two of them lead
        // to other places than the running change.
        EXPECT_EQ(ScreenChanger::Current(), row.stage);
        // Waits for the stretch where the entrance is done and the changer is working, which is
        // the moment for the music behind the black. Checked any earlier, the old music could
        // still be current.
        ASSERT_TRUE(
            Until([this] { return scene.changer->IsWorking() && !scene.changer->IsEntrance(); }, 5.0f));
        EXPECT_EQ(Sound().CurrentBGM(), row.musicBehindBlack);
        ASSERT_TRUE(Finish());
        // Taken after the change has ended, so steps that come late, such as "raid starts" or a
        // map's job, are in the list as well.
        EXPECT_EQ(screens.Take(), row.steps);
        EXPECT_EQ(Sound().CurrentBGM(), row.musicAfter);
        EXPECT_EQ(ScreenChanger::IsDungeonHiding(), row.dungeonHiddenAfter);
        if (row.cleans) {
            // The stage's count must be zero as soon as the change ends, while the object itself
            // is looked up one frame later, so that a destruction put off to the frame's end has
            // taken place.
            EXPECT_EQ(ScreenChanger::InstantObjectCount(*row.cleans), 0u);
            Frame();
            EXPECT_EQ(engine::GameObject::Find("Critical hit"), nullptr);
        }
    }
    // The last row is an exit, so the tour must end where it began.
    EXPECT_EQ(ScreenChanger::Current(), ScreenStage::Dungeon);
}

// Checks the towers' real models directly, because the recorder writes down their view steps but
// has no hook that prepares their battles.
TEST_F(ModeChangesTest, BattlesStartAfterTheFadeAndARepeatReturnsTheLastUnitsBeforePreparing) {
    game::ChallengeTowerBattleModel& tower = BattleModel::Tower();
    ASSERT_TRUE(ScreenChanger::EnterTower());
    ASSERT_TRUE(Finish());
    ASSERT_TRUE(ScreenChanger::EnterTowerBattle(0));
    // Waits on the model instead of on the changer, to stop in the middle of the change: the
    // heroes are there, yet the next line must still find the old stage.
    ASSERT_TRUE(Until([&] { return !tower.AliveHeros().empty(); }, 5.0f)) << "prepared behind the black";
    EXPECT_EQ(BattleModel::CurrentStage, game::BattleStage::Dungeon) << "started only after the fade";
    ASSERT_TRUE(Finish());
    EXPECT_EQ(BattleModel::CurrentStage, game::BattleStage::ChallengeTower);
    EXPECT_TRUE(tower.IsPlaying());
    // Holding the shared pointer keeps this hero alive through the repeat. Its address therefore
    // cannot be reused for a new hero, and comparing pointers below really tells the two apart.
    const std::shared_ptr<game::Hero> first = tower.AliveHeros().front();

    // The result panel's repeat: the same floor anew.
    tower.StopBattle();
    // Entered from the finished battle without going through the lobby, so this entry has to clear
    // away the old units itself.
    ASSERT_TRUE(ScreenChanger::EnterTowerBattle(0));
    ASSERT_TRUE(Finish());
    EXPECT_TRUE(tower.IsPlaying());
    for (const auto& hero : tower.AliveHeros()) {
        EXPECT_NE(hero, first) << "the last battle's units went back first";
    }
}

TEST_F(ModeChangesTest, AFloorOrStageWithoutARowStartsNothingAndTheLobbyOrMapStays) {
    ASSERT_TRUE(ScreenChanger::EnterWarTowerLobby());
    ASSERT_TRUE(Finish());
    screens.Take();
    {
        engine::LogCapture log;
        // The starter still answers true: the change is accepted and runs to its end, and the
        // missing row shows up as a logged error and in the steps that do not follow.
        ASSERT_TRUE(ScreenChanger::EnterWarTowerBattle(0, 100000));
        ASSERT_TRUE(Finish());
        EXPECT_GE(log.Count(engine::LogLevel::Error), 1u);
    }
    // A normal entry goes on with "battle view" and "white" after this step. Their absence shows
    // that the change stopped before it turned the lobby into a battle.
    EXPECT_EQ(screens.Take(), std::vector<std::string>{"clean view WarTower"}) << "the lobby stays";
    EXPECT_FALSE(BattleModel::WarTower().IsPlaying());
    EXPECT_EQ(Sound().CurrentBGM(), SoundType::GameBGM1);

    // A world stage without a row.
    ASSERT_TRUE(ScreenChanger::ExitWarTowerLobby());
    ASSERT_TRUE(Finish());
    ASSERT_TRUE(ScreenChanger::EnterWorldSubjugationLoby());
    ASSERT_TRUE(Finish());
    {
        engine::LogCapture log;
        // Here the preparing is done by the recorder: PrepareBattle returns null for this stage,
        // the hook answers false, and the change must then leave the music alone.
        ASSERT_TRUE(ScreenChanger::EnterWorldBattle(100000));
        ASSERT_TRUE(Finish());
        EXPECT_GE(log.Count(engine::LogLevel::Error), 1u);
    }
    EXPECT_FALSE(BattleModel::World().IsPlaying);
    EXPECT_EQ(Sound().CurrentBGM(), SoundType::GameBGM1);
}

// Reserved actions wait while a mode is open and run during the change back to the main screen, in
// the order in which they were reserved.
TEST_F(ModeChangesTest, ReservedActionsRunBehindTheBlackOfTheReturnInOrderAndTheirToastShowsAfter) {
    ASSERT_TRUE(ScreenChanger::EnterWarTowerLobby());
    ASSERT_TRUE(Finish());
    std::vector<std::string> heard;
    // The alpha is read when the action runs, not when it is reserved, so the text itself tells
    // whether the screen was black at that moment.
    ScreenChanger::Reserve([&] { heard.push_back("boss reward at alpha " + std::to_string(BlackAlpha())); });
    ScreenChanger::Reserve([&] {
        heard.push_back("boss opened");
        ui::ToastPopup::Show("BossOpened");
    });
    // Gives the queue idle frames in the lobby: with no change running, the actions must still
    // hold.
    Frames(10);
    EXPECT_TRUE(heard.empty()) << "waits for the main screen";
    ASSERT_TRUE(ScreenChanger::ExitWarTowerLobby());
    ASSERT_TRUE(Finish());
    EXPECT_EQ(heard, (std::vector<std::string>{"boss reward at alpha 1", "boss opened"}));
    EXPECT_NE(ui::ToastPopup::LastToast(), nullptr) << "shown once the fade has ended";
    // An empty queue means that the actions are used up and will not run again on the next return.
    EXPECT_EQ(ScreenChanger::ReservationCount(), 0u);
}

TEST_F(ModeChangesTest, TheWorldButtonOpensTheMapLeftLastAlsoAfterARestart) {
    // An ASSERT inside the lambda leaves only the lambda, so the caller wraps it in
    // ASSERT_NO_FATAL_FAILURE to end the test as well.
    auto enterAndLeave = [this](bool toSecond) {
        ASSERT_TRUE(ScreenChanger::EnterWorldSubjugationLoby());
        ASSERT_TRUE(Finish());
        if (toSecond) {
            ASSERT_TRUE(ScreenChanger::FirstToSecondWorld());
            ASSERT_TRUE(Finish());
        }
        // Each map has its own way out, and the map it is left from is the one to be remembered.
        ASSERT_TRUE(toSecond ? ScreenChanger::SecondWorldToLobby()
                             : ScreenChanger::ExitWorldSubjugationLobby());
        ASSERT_TRUE(Finish());
    };
    ASSERT_NO_FATAL_FAILURE(enterAndLeave(true));
    EXPECT_TRUE(game::SecondWorldBattleStatus::Instance().LastWorldIsSecond());
    ASSERT_NO_FATAL_FAILURE(Restart());
    // The same check as before the restart: the first shows that leaving stored the choice, this
    // one that it survived.
    EXPECT_TRUE(game::SecondWorldBattleStatus::Instance().LastWorldIsSecond());
    screens.Take();
    ASSERT_TRUE(ScreenChanger::EnterWorldSubjugationLoby());
    ASSERT_TRUE(Finish());
    // The starter is the one that shows FirstWorld in the tour, so the remembered map alone makes
    // the difference.
    EXPECT_EQ(screens.Take(), std::vector<std::string>{"show SecondWorld"});
}

}  // namespace
