/*
 * Runs a director on hand-driven frames and checks what reaches the models, the play time, the
 * time scale and the exit question. The fixture puts recorders into the director's shared hooks,
 * so each hooked tick leaves the delta it was given in a vector. A test sets the tutorial state
 * before Start if it needs another one, lets Start load the save, then ticks the runtime and reads
 * the vectors. The last test leaves the data manager out to see the director hold still.
 */
#include "game/session/director.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/game_object.h"
#include "engine/ui/input.h"
#include "framework/text/text_manager.h"
#include "game/core/common_status.h"
#include "game/session/data_manager.h"
#include "tests/game/ports/recording_views.h"
#include "tests/game/session/known_save_state.h"
#include "tests/support/save_test_env.h"
#include "tests/support/script_table.h"

namespace {

using game::Director;

struct Ticks {
    std::vector<float> heroes;
    std::vector<float> buffs;
    std::vector<float> captain;
    std::vector<float> movements;
};

class DirectorTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetConsoleLevel(engine::LogLevel::Error);
        known_save_state::ResetAll();
        Director::Server = "http://127.0.0.1:1";
        game::DirectorHooks& hooks = Director::Hooks();
        // The hooks outlive the fixture while these lambdas capture it, so TearDown has to remove
        // them before the next test runs.
        installed += hooks.tutorialState.Install([this] { return tutorialState; });
        installed += hooks.heroGeneratorAddTime.Install([this](float d) { ticks.heroes.push_back(d); });
        installed += hooks.buffTick.Install([this](float d) { ticks.buffs.push_back(d); });
        installed += hooks.captainUpdate.Install([this](float d) { ticks.captain.push_back(d); });
        installed += hooks.parallelMovements.Install([this](float d) { ticks.movements.push_back(d); });
    }
    void TearDown() override {
        installed.RemoveAll();
        Director::Server = Director::DefaultServer();
    }

    // A loaded data manager and a started director.
    void Start() {
        data = engine::GameObject::Create("DataManager")->AddComponent<game::DataManager>();
        director = engine::GameObject::Create("Director")->AddComponent<Director>();
        for (int i = 0; i < 3; ++i) {
            runtime.Tick(0.02f);
        }
        ASSERT_TRUE(data->IsLoadCompleted());
        // Drops what the loading frames recorded, so a test that ticks once after Start finds
        // exactly one entry.
        ticks = {};
    }

    testing_support::SaveTestEnv env;
    engine::Runtime runtime;
    game::DataManager* data = nullptr;
    Director* director = nullptr;
    // At 4 the heroes tick along with the other models; at 3 they are still held back.
    int32_t tutorialState = 4;
    Ticks ticks;
    framework::HookHandles installed;
};

TEST_F(DirectorTest, ALongFrameTicksTheModelsByAThirtiethWhilePlayTimeCountsItWhole) {
    Start();
    runtime.Tick(0.1f);
    ASSERT_EQ(ticks.captain.size(), 1u);
    EXPECT_FLOAT_EQ(ticks.captain[0], 1.0f / 30.0f);
    EXPECT_EQ(ticks.heroes, ticks.captain);
    EXPECT_EQ(ticks.buffs, ticks.captain);
    EXPECT_EQ(ticks.movements, ticks.captain);

    const int64_t before = game::CommonStatus::TotalPlayTimeInSecond();
    for (int i = 0; i < 9; ++i) {
        runtime.Tick(0.1f);
    }
    // Brings the frames since Start to 1.25 s, one whole second. Were play time cut to a thirtieth
    // per frame as the models are, the eleven frames would add only about 0.37 s and the
    // difference would be 0.
    runtime.Tick(0.25f);
    EXPECT_EQ(game::CommonStatus::TotalPlayTimeInSecond() - before, 1) << "0.1 x 10 + 0.25 s";
}

TEST_F(DirectorTest, HeroesWaitForTheStoreStepOfTheTutorial) {
    tutorialState = 3;
    Start();
    runtime.Tick(0.02f);
    EXPECT_TRUE(ticks.heroes.empty());
    EXPECT_EQ(ticks.captain.size(), 1u);
}

TEST_F(DirectorTest, ATimeScaleAboveOneIsUndoneAndCountedOnce) {
    Start();
    const int32_t before = game::CommonStatus::Instance().TimeScaleModified.Value();
    engine::Time::SetTimeScale(2.0f);
    runtime.Tick(0.02f);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    // The scale is already back at 1 here, so this second frame must not raise the counter again.
    runtime.Tick(0.02f);
    EXPECT_EQ(game::CommonStatus::Instance().TimeScaleModified.Value() - before, 1);
}

TEST_F(DirectorTest, TheBackKeyAsksToExitOnlyOnTheDungeonScreenWithNoPopupAfterTheTutorial) {
    // The same text fills all five columns, so the expected question does not depend on which one
    // is read.
    auto texts =
        testsupport::ScriptTable({{"AskReallyWantExit", {"Quit?", "Quit?", "Quit?", "Quit?", "Quit?"}}});
    framework::TextManager::Instance().Reset(
        [texts](const std::string&) -> std::optional<std::vector<uint8_t>> { return texts; });
    bool tutorialDone = true;
    game::testing_views::RecordingViews views;
    installed += Director::Hooks().tutorialFinished.Install([&] { return tutorialDone; });
    Start();

    struct Case {
        bool dungeon;
        bool popup;
        bool tutorialDone;
        size_t asked;
    };
    // The first three cases each break one condition alone, and the last meets all three and is
    // the one that asks.
    for (const Case& c : {Case{false, false, true, 0}, Case{true, true, true, 0}, Case{true, false, false, 0},
                          Case{true, false, true, 1}}) {
        views.screen = c.dungeon ? game::ScreenStage::Dungeon : game::ScreenStage::ChallengeTower;
        views.popupOpen = c.popup;
        tutorialDone = c.tutorialDone;
        views.told.clear();
        engine::Input::InjectKeyUp(27);  // Escape, the back key
        runtime.Tick(0.02f);
        // Closes the input frame by hand, so the key released for one case does not count for the
        // next.
        engine::Input::EndFrame();
        EXPECT_EQ(static_cast<size_t>(views.Count("ask Quit?")), c.asked)
            << c.dungeon << c.popup << c.tutorialDone;
    }
    engine::Input::Reset();
}

TEST_F(DirectorTest, NothingTicksBeforeTheSaveHasLoaded) {
    director = engine::GameObject::Create("Director")->AddComponent<Director>();
    runtime.Tick(0.02f);
    EXPECT_TRUE(ticks.captain.empty());
    EXPECT_EQ(director->AppName(), "vuvezazidiz");
}

}  // namespace
