// Every mode entered and left through the screen changer's starters over the main scene built
// through the composition root, against the real server on loopback, with the modes' screens
// stood in for by recording seams and the battles on the real models: the challenge tower's and
// the war tower's floor 0 won, a store-upgrade try, a first-world and a second-world stage and a
// raid battle. Each change sets the screen and the dungeon as it starts, plays its music and
// runs what the dungeon reserved on the way back; the main menu's mode buttons still answer
// "Preparing" (their lobbies are not in the game yet).

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "framework/native/zr_util.h"
#include "framework/session/social_manager.h"
#include "framework/session/sub_server.h"
#include "framework/util/util.h"
#include "game/battle/common/battle_model.h"
#include "game/battle/dungeon/dungeon_battle_model.h"
#include "game/battle/raid/world_raid_battle_model.h"
#include "game/battle/raid/world_raid_model.h"
#include "game/battle/store_upgrade_status.h"
#include "game/battle/storeupgrade/store_upgrade_battle_model.h"
#include "game/battle/towers/challenge_tower_battle_model.h"
#include "game/battle/towers/war_tower_battle_model.h"
#include "game/battle/war_tower_status.h"
#include "game/battle/worlds/second_world_battle_model.h"
#include "game/battle/worlds/world_battle_model.h"
#include "game/core/common_status.h"
#include "game/core/sound_manager.h"
#include "game/core/zr_resource.h"
#include "game/progression/tutorial/tutorial_model.h"
#include "game/session/data_manager.h"
#include "game/session/director.h"
#include "game/session/game_root.h"
#include "game/units/hero_store_status.h"
#include "screens/changer/screen_changer.h"
#include "screens/loading/main_scene_loading.h"
#include "screens/main/main_scene.h"
#include "screens/menu/main_menu.h"
#include "screens/menu/main_menu_modes.h"
#include "tests/game/session/known_save_state.h"
#include "tests/screens/changer/recording_mode_screens.h"
#include "tests/server/harness/client_under_ui.h"
#include "tests/server/harness/frames.h"
#include "tests/server/harness/test_server.h"
#include "tests/support/save_test_env.h"
#include "ui/root/screen_changes.h"

namespace {

using framework::SubServer;
using game::BattleModel;
using game::ScreenStage;
using game::SoundType;
using game::ZrResourceTypes;
using screens::ScreenChanger;
using testing_support::FramesUntil;

constexpr float kFrame = 1.0f / 30.0f;
constexpr int64_t kRaidLength = 3600;
// Raid 100000, 1000 s in.
constexpr int64_t kRaidStart = 100000 * kRaidLength + 1000;

// Sets a resource to an exact amount whatever was held before: with 3 tower keys held, a call for
// 20 consumes the 3 and earns 20, leaving 20 and not 23.
void SetHeld(ZrResourceTypes type, int64_t amount) {
    game::ZrResource::Consume(type, game::ZrResource::Value(type));
    game::ZrResource::Earn(type, amount);
}

class ModeChangesFlowTest : public ::testing::Test {
protected:
    // The clock lambda keeps a reference to the atomic passed in, so that atomic must outlive the
    // server using these settings.
    static server::ServerSettings Settings(std::atomic<int64_t>& now) {
        server::ServerSettings settings;
        settings.logRequests = false;
        settings.raidLengthSeconds = kRaidLength;
        // The clock stands 1000 s into a 3600 s raid, with 2600 s left, so it is more than 600 s
        // away from either end of the raid.
        settings.raidCalculationSeconds = 600;
        settings.clock = [&now] { return now.load(); };
        return settings;
    }

    ModeChangesFlowTest() {
        engine::Log::SetConsoleLevel(engine::LogLevel::Error);
        // A fixed seed makes the draws from engine::Random start from the same point on each run,
        // which keeps the battles' results repeatable.
        engine::Random::Seed(3);
        known_save_state::ResetAll();
        framework::Util::SetUUID("unknown");
        BattleModel::Dungeon().Reset();
    }
    // The models and statics put back here outlive the test, and an ASSERT can leave the body in
    // the middle of a battle or a mode. This body runs before the members are destroyed, so the
    // save folder and the server still exist during the resets. The runtime pointer must not be
    // used here: the engine it points to was local to the test body.
    ~ModeChangesFlowTest() override {
        BattleModel::Raid().StopBattle();
        BattleModel::Raid().CleanUp();
        BattleModel::Dungeon().Reset();
        BattleModel::CurrentStage = game::BattleStage::Dungeon;
        framework::Util::SetUUID("unknown");
        game::Director::Server = game::Director::DefaultServer();
        SubServer::ServerURL = SubServer::DefaultServerURL();
        known_save_state::ResetAll();
        engine::Time::SetTimeScale(1.0f);
    }

    void PlayFrame() {
        // While a request is out, the frame first waits briefly for network activity. Without it,
        // game time could race ahead of the real time the loopback server needs to answer.
        if (engine::HttpClient::Shared().Running() > 0) {
            engine::HttpClient::Shared().WaitForActivity(20);
        }
        testing_support::Frame(*runtime, kFrame);
    }
    // Tests the condition before each frame, so one that already holds plays no frame, and calls
    // it once more at the end for the result, so it must bear repeated calls. The default limit is
    // 18000 frames, which at 1/30 s is 600 s of game time; running out returns false.
    template <typename Done>
    bool PlayUntil(Done done, int frames = 30 * 600) {
        for (int i = 0; i < frames && !done(); ++i) {
            PlayFrame();
        }
        return done();
    }
    // A change through its starter, played to the end of its fade-out: the screen and the
    // dungeon as the fade-in starts, the steps the screens were asked for, the music after.
    struct Seen {
        ScreenStage stage;
        bool dungeonHidden;
        std::vector<std::string> steps;
        SoundType music;
    };
    // Uses EXPECT and not ASSERT because it returns a value, and a fatal assertion needs a void
    // function. A refused starter therefore fails the test but still returns a filled Seen.
    Seen Change(const std::function<bool()>& starter) {
        Seen seen{};
        // Empties the record first, so that steps left by an earlier change are not counted in
        // this one.
        screens.Take();
        EXPECT_TRUE(starter());
        // Read before any frame is played, so these two values are what the starter itself set,
        // not what the fade brought later.
        seen.stage = ScreenChanger::Current();
        seen.dungeonHidden = ScreenChanger::IsDungeonHiding();
        EXPECT_TRUE(PlayUntil([] { return !ScreenChanger::Instance()->IsChanging(); }));
        seen.steps = screens.Take();
        seen.music = game::SoundManager::Instance().CurrentBGM();
        return seen;
    }
    // Gives null for a path that is not found, so callers check before use. The main menu itself
    // must already exist.
    static engine::GameObject* MenuButton(const char* path) {
        engine::Transform* found = screens::MainMenu::Instance()->transform()->Find(path);
        return found != nullptr ? found->gameObject() : nullptr;
    }

    // Declared before the server because the server's clock reads it, which means it is built
    // first and destroyed last. It is atomic so that the server may read it from another thread.
    // The test does not advance it, so the raid stays at the same second throughout.
    std::atomic<int64_t> now{kRaidStart};
    testing_support::SaveTestEnv env;
    testing_support::TestServer server{Settings(now)};
    engine::Runtime* runtime = nullptr;
    screenstest::RecordingModeScreens screens;
};

TEST_F(ModeChangesFlowTest, EveryModeIsEnteredAndLeftThroughTheStartersWithItsBattleOnTheRealModels) {
    engine::Runtime engineRun;
    runtime = &engineRun;
    {
        // The inner block destroys the screen before the bridge is dropped and before engineRun
        // goes.
        testing_support::SignedInMainScreen screen(env.folder.Path(), server.BaseUrl());
        engine::Ref<screens::MainSceneLoading>& loading = screen.loading;
        ASSERT_TRUE(screen.Build(engineRun));
        // Must come after Build, or the main scene's own screens would replace the recording ones.
        screens.Install();  // over the main scene's own mode screens
        // The state after the last one means the tutorial is over. It is set, and the four stores
        // are opened, before the frames below let the loading finish.
        game::TutorialModel::SetState(game::TutorialState::NumberOfStates);
        for (int32_t type = 1; type <= 4; ++type) {
            game::HeroStoreStatus::Instance().Get(type, 0)->Open();
        }
        // The loading reference turns false once the loading object is gone, which marks the end
        // of loading.
        ASSERT_TRUE(FramesUntil(
            engineRun, [&] { return !loading; }, 0.05f));
        ASSERT_TRUE(PlayUntil(
            [] { return SubServer::Instance() != nullptr && SubServer::Instance()->IsAuthorized(); }));
        game::CommonStatus::SetBGM(true);
        game::CommonStatus::SetSFX(true);
        // Music is on and the main tune is playing before the first change, because the checks
        // below compare the current tune after a change.
        game::SoundManager::Instance().PlayMainBGM();
        game::CommonStatus& status = game::CommonStatus::Instance();
        ui::ScreenChanges& changes = ui::ScreenChanges::Instance();

        // The challenge tower's floor 0, through the hooks its result panel and lobby will take.
        SetHeld(ZrResourceTypes::TowerKey, 20);
        std::vector<std::string> reserved;
        Seen seen = Change([&] { return changes.enterTower(); });
        EXPECT_EQ(seen.stage, ScreenStage::ChallengeTower);
        EXPECT_TRUE(seen.dungeonHidden);
        EXPECT_FALSE(BattleModel::Dungeon().IsActive());
        // Reserved while away from the main screen. The callback has to stay unrun through the
        // battle's entry and exit and run once when exitTower brings the dungeon back. It writes
        // to a local vector, so it must run before this block ends.
        ScreenChanger::Reserve([&] { reserved.push_back("boss reward"); });
        seen = Change([&] { return changes.enterTowerBattle(0); });
        EXPECT_EQ(seen.music, SoundType::TowerBGM);
        game::ChallengeTowerBattleModel& tower = BattleModel::Tower();
        // Checked first because the wait below ends at once for a battle that never started.
        ASSERT_TRUE(tower.IsPlaying());
        ASSERT_TRUE(PlayUntil([&] { return !tower.IsPlaying(); }));
        // The reset save starts at floor 0, so one win moves the tower to floor 1 and the win
        // count to 1.
        EXPECT_EQ(status.TowerFloor.Value(), 1) << "floor 0 won";
        EXPECT_EQ(status.TowerWin.Value(), 1);
        seen = Change([&] { return changes.exitTowerBattle(); });
        EXPECT_EQ(seen.music, SoundType::GameBGM1);
        EXPECT_TRUE(tower.AliveHeros().empty());
        EXPECT_TRUE(reserved.empty()) << "still away from the main screen";
        seen = Change([&] { return changes.exitTower(); });
        EXPECT_EQ(seen.stage, ScreenStage::Dungeon);
        EXPECT_FALSE(seen.dungeonHidden);
        EXPECT_EQ(reserved, std::vector<std::string>{"boss reward"});
        EXPECT_TRUE(BattleModel::Dungeon().IsActive());

        // The war tower's floor 0 of its first tier.
        seen = Change([&] { return changes.enterWarTowerLobby(); });
        EXPECT_EQ(seen.stage, ScreenStage::WarTower);
        game::WarTowerBattleModel& warTower = BattleModel::WarTower();
        seen = Change([&] { return changes.enterWarTowerBattle(0, 0); });
        EXPECT_EQ(seen.music, SoundType::TowerBGM);
        ASSERT_TRUE(warTower.IsPlaying());
        ASSERT_TRUE(PlayUntil([&] { return !warTower.IsPlaying(); }));
        // Entry 0 belongs to the tier just fought, and its floor goes from 0 to 1.
        EXPECT_EQ(game::WarTowerStatus::Instance().CurrentFloors[0].Value(), 1) << "floor 0 won";
        seen = Change([&] { return changes.exitWarTowerBattle(); });
        EXPECT_EQ(seen.music, SoundType::GameBGM1);
        seen = Change([&] { return changes.exitWarTowerLobby(); });
        EXPECT_EQ(seen.stage, ScreenStage::Dungeon);

        // A store-upgrade try: the battle starts behind the black and runs to its result.
        game::StoreUpgradeBattleModel& upgrade = BattleModel::StoreUpgrade();
        game::StoreUpgradeProgress& store = *game::StoreUpgradeStatus::Instance().Get(0);
        seen = Change([&] { return changes.enterStoreUpgrade(store); });
        EXPECT_EQ(seen.stage, ScreenStage::StoreUpgradeBattle);
        EXPECT_TRUE(seen.dungeonHidden);
        EXPECT_EQ(seen.steps, std::vector<std::string>{"store battle 0"});
        EXPECT_EQ(seen.music, SoundType::HeroBattleBGM);
        ASSERT_TRUE(PlayUntil([&] { return !upgrade.IsPlaying(); }));
        seen = Change([&] { return changes.exitStoreUpgrade(); });
        EXPECT_EQ(seen.stage, ScreenStage::Dungeon);
        // The comparison also fixes the order: the battle screen is hidden before the upgrade is
        // reported finished. The outer parentheses keep the macro from splitting its arguments at
        // the comma inside the braces.
        EXPECT_EQ(seen.steps, (std::vector<std::string>{"hide StoreUpgrade", "upgrade finished"}));
        EXPECT_EQ(seen.music, SoundType::GameBGM1);
        EXPECT_EQ(upgrade.AliveHeroCount(), 0);

        // A first-world stage, then a second-world one.
        seen = Change([&] { return changes.enterWorldSubjugationLobby(); });
        EXPECT_EQ(seen.steps, std::vector<std::string>{"show FirstWorld"});
        game::WorldBattleModel& world = BattleModel::World();
        seen = Change([&] { return changes.enterWorldBattle(0); });
        EXPECT_EQ(seen.music, SoundType::HeroBattleBGM);
        ASSERT_TRUE(world.IsPlaying);
        ASSERT_TRUE(PlayUntil([&] { return !world.IsPlaying; }));
        seen = Change([&] { return changes.exitWorldBattle(); });
        EXPECT_EQ(seen.music, SoundType::GameBGM1);
        EXPECT_TRUE(world.AliveHeros().empty());
        // Goes straight from the first world to the second without a stop at the dungeon, so the
        // dungeon is checked only after secondWorldToLobby.
        seen = Change([&] { return changes.firstToSecondWorld(); });
        game::SecondWorldBattleModel& second = BattleModel::SecondWorld();
        seen = Change([&] { return changes.secondWorldBattleEnter(0); });
        EXPECT_EQ(seen.steps, std::vector<std::string>{"second map battle 0"});
        ASSERT_TRUE(second.IsPlaying);
        ASSERT_TRUE(PlayUntil([&] { return !second.IsPlaying; }));
        seen = Change([&] { return changes.secondWorldBattleExit(); });
        EXPECT_EQ(seen.music, SoundType::GameBGM1);
        seen = Change([&] { return changes.secondWorldToLobby(); });
        EXPECT_EQ(seen.stage, ScreenStage::Dungeon);
        EXPECT_FALSE(seen.dungeonHidden);

        // The raid: the lobby on the server's answer, a battle on its leave.
        SetHeld(ZrResourceTypes::RaidTicket, 10);
        // The raid must be switched on before its lobby is asked for.
        ASSERT_TRUE(game::WorldRaidModel::RaidSwitch());
        seen = Change([&] { return changes.enterWorldRaidLobby(); });
        EXPECT_EQ(seen.stage, ScreenStage::WorldRaid);
        // On this first entry the dungeon stays visible while the answer is awaited, and it is
        // hidden by the time the change has ended.
        EXPECT_FALSE(seen.dungeonHidden) << "until the lobby shows";
        EXPECT_EQ(seen.steps, std::vector<std::string>{"show raid lobby"});
        EXPECT_TRUE(ScreenChanger::IsDungeonHiding());
        seen = Change([&] { return changes.enterWorldRaidBattle(1); });
        EXPECT_EQ(seen.music, SoundType::RaidBGM);
        ASSERT_TRUE(BattleModel::Raid().IsFighting);
        // The raid battle is stopped by hand instead of being played to a result; the block checks
        // the way in and out, not the outcome.
        BattleModel::Raid().StopBattle();
        seen = Change([&] { return changes.exitWorldRaidBattle(); });
        EXPECT_EQ(seen.music, SoundType::GameBGM1);
        seen = Change([&] { return changes.exitWorldRaidToLobby(); });
        EXPECT_EQ(seen.stage, ScreenStage::Dungeon);
        EXPECT_FALSE(ScreenChanger::IsDungeonHiding());

        // The raid's state is kept: the lobby shows again in the entrance's first frame.
        screens.Take();
        ASSERT_TRUE(changes.enterWorldRaidLobby());
        int frames = 0;
        // Plays single frames instead of using Change, which would run past the moment of
        // interest. It looks at the steps without taking them, so the check below can still read
        // them.
        for (; frames < 100 && screens.steps.empty(); ++frames) {
            PlayFrame();
        }
        // Rounds the fade up to whole frames; a fade of 0.5 s, for example, would be 15 frames,
        // and the lobby would have to show by frame 16.
        const int fadeFrames = static_cast<int>(std::ceil(ScreenChanger::kFadeSeconds / kFrame));
        EXPECT_LE(frames, fadeFrames + 1) << "shown in the frame the screen went black";
        EXPECT_EQ(screens.Take(), std::vector<std::string>{"show raid lobby"});
        // With the raid's state already held, the second entry needs no answer, unlike the first.
        EXPECT_EQ(engine::HttpClient::Shared().Running(), 0) << "no request sent";
        // The fade-out is still running here, and it has to end before the next starter is called.
        ASSERT_TRUE(PlayUntil([] { return !ScreenChanger::Instance()->IsChanging(); }));
        seen = Change([&] { return changes.exitWorldRaidToLobby(); });

        // Every mode button has lost its lock: the towers', the war tower's and the raid's lobbies
        // and the first world's map are in the game.
        for (const char* open : {"Buttons/Tower/NotYet", "Buttons/WarTower/NotYet", "Buttons/Raid/NotYet",
                                 "Buttons/World/NotYet"}) {
            // The lock object must exist and be inactive; the null check comes first so that a
            // wrong path is reported by name.
            ASSERT_NE(MenuButton(open), nullptr) << open;
            EXPECT_FALSE(MenuButton(open)->ActiveSelf()) << open;
        }
        EXPECT_TRUE(screens::MainMenuModes::Instance().enterTower.IsInstalled());
        EXPECT_TRUE(screens::MainMenuModes::Instance().enterWarTowerLobby.IsInstalled());
        EXPECT_TRUE(screens::MainMenuModes::Instance().enterWorldRaidLobby.IsInstalled());
        EXPECT_TRUE(screens::MainMenuModes::Instance().enterWorldMap.IsInstalled());

        // The pause is sent while the main screen still exists.
        runtime->SetApplicationPause(true);
    }
    framework::ZrUtil::UseBridge(nullptr);
}

}  // namespace
