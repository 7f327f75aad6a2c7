#pragma once
// The fixture of the flow tests that play a save through the composition root, built from a few
// options: with the server session or without it, the primary server's address, checked in and
// signed in or not, the tutorial counted as done, heroes opened. Start() builds the game in a new
// engine run and plays until the page and the models have loaded; Restart() lets the app go to the
// background (the page is saved), ends the run and the game and starts again as a new process
// would, Crash() the same without the save. A fixture that adds to the start overrides Start(). The game and
// the run go before the test's TearDown ends.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "framework/native/zr_util.h"
#include "framework/session/sub_server.h"
#include "framework/util/util.h"
#include "game/battle/common/battle_model.h"
#include "game/battle/dungeon/dungeon_battle_model.h"
#include "game/items/equipment_status.h"
#include "game/items/pet_status.h"
#include "game/items/rune_equipment_monitor.h"
#include "game/items/rune_status.h"
#include "game/progression/touch_gold_model.h"
#include "game/progression/tutorial/tutorial_step_holder.h"
#include "game/session/data_manager.h"
#include "game/session/director.h"
#include "game/session/game_root.h"
#include "game/skills/hero_research_model.h"
#include "game/town/dungeon_deco_model.h"
#include "game/units/hero_generator.h"
#include "game/units/hero_store_status.h"
#include "tests/game/session/known_save_state.h"
#include "tests/server/harness/frames.h"
#include "tests/support/save_test_env.h"
#include "tests/support/starting_state.h"

namespace testing_support {

// An address on which nothing answers.
inline constexpr const char* kNoServer = "http://127.0.0.1:1";

inline game::GameRoot::Options WithoutSession() {
    game::GameRoot::Options options;
    options.session = false;
    return options;
}

struct PlayOptions {
    // The root's options; without the server session unless asked for.
    game::GameRoot::Options root = WithoutSession();
    // The primary server's address while the test runs.
    std::string server = kNoServer;
    // Before loading the game waits for the native bridge and its check-in; after loading it signs
    // in to the session server (both must be set up by the test, see ScopedGameServers).
    bool signedIn = false;
    // After loading the tutorial counts as done.
    bool tutorialDone = false;
    // After loading the first hero of each of these hero types is opened.
    std::vector<int32_t> heroesOpened{};
    // Each frame's delta, and the most frames loading may take.
    float frame = 1.0f / 30.0f;
    int loadFrames = 50;
    // What else of the run a new process would not hold (besides ForgetTheRun's).
    std::function<void()> forget{};
};

// What a new process does not hold: nothing in memory but the tables, every record at its start.
inline void ForgetTheRun() {
    known_save_state::ResetAll();
    game::RuneStatus::UUIDPool.Restart();
    game::EquipmentStatus::UUIDPool.Restart();
    game::PetStatus::UUIDPool.Restart();
    game::RuneEquipmentMonitor::Clear();
    game::HeroGenerator::Reset();
    game::HeroResearchModel::SetHasNoti(false);
    game::BattleModel::Dungeon().Reset();
    game::TouchGoldModel::Reset();
    game::DungeonDecoModel::Reset();
    game::TutorialStepHolder::Reset();
}

// Plays the root's main scene in the run until the page and the models have loaded, then sets the
// starting state the options ask for (and signs in where asked).
inline void StartPlay(game::GameRoot& root, engine::Runtime& runtime, const PlayOptions& play) {
    if (play.signedIn) {
        ASSERT_TRUE(FramesUntil(runtime, [] { return framework::ZrUtil::Initialized(); }));
    }
    root.StartMainScene();
    game::DataManager* data = root.Data();
    ASSERT_NE(data, nullptr);
    if (play.signedIn) {
        ASSERT_TRUE(FramesUntil(runtime, [] { return framework::SubServer::IsCheckedIn; }));
        ASSERT_TRUE(FramesUntil(
            runtime, [&] { return data->IsLoadCompleted() && framework::Util::HasUniqueID(); }, 0.1f));
    }
    for (int frame = 0; frame < play.loadFrames && !data->IsLoadCompleted(); ++frame) {
        runtime.Tick(play.frame);
    }
    ASSERT_TRUE(data->IsLoadCompleted());
    if (play.tutorialDone) {
        FinishTutorial();
    }
    for (int32_t type : play.heroesOpened) {
        game::HeroStoreStatus::Instance().Get(type, 0)->Open();
    }
    if (play.signedIn) {
        std::optional<framework::SubServer::ActionResult> result;
        framework::SubServer::Instance()->SignIn(
            [&result](framework::SubServer::ActionResult r) { result = r; });
        ASSERT_TRUE(FramesUntil(runtime, [&] { return result.has_value(); }));
        ASSERT_EQ(*result, framework::SubServer::ActionResult::Success);
    }
}

class PlayTest : public ::testing::Test {
protected:
    explicit PlayTest(PlayOptions options = {}) : play(std::move(options)) {}

    void SetUp() override {
        engine::Log::SetConsoleLevel(engine::LogLevel::Error);
        game::Director::Server = play.server;
        Forget();
    }
    void TearDown() override {
        root.reset();
        runtime.reset();
        game::Director::Server = game::Director::DefaultServer();
        Forget();
    }

    virtual void Start() {
        runtime.emplace();
        root.emplace(play.root);
        ASSERT_NO_FATAL_FAILURE(StartPlay(*root, *runtime, play));
    }
    // The app goes to the background (the page is saved), ends and starts again.
    void Restart() {
        runtime->SetApplicationPause(true);
        Crash();
    }
    // The app ends without warning (nothing is saved on the way out) and starts again.
    void Crash() {
        root.reset();
        runtime.reset();
        Forget();
        env.ReopenPreferences();
        Start();
    }
    void Forget() {
        ForgetTheRun();
        if (play.forget) {
            play.forget();
        }
    }

    PlayOptions play;
    SaveTestEnv env;
    std::optional<engine::Runtime> runtime;
    std::optional<game::GameRoot> root;
};

}  // namespace testing_support
