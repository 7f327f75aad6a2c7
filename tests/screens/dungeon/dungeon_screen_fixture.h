#pragma once
// The dungeon half of the main screen over a fresh save, the game built through its composition
// root: the scene root with its camera, the dungeon screen and the loaded models, with the
// tutorial counted as done. Taps are pressed and released as a player's finger would.

#include <optional>

#include "battleview/drops/soul_drop.h"
#include "game/battle/dungeon/dungeon_boss_reward_offer.h"
#include "game/battle/dungeon/dungeon_hide_reward_model.h"
#include "game/core/macro_monitor.h"
#include "game/session/game_root.h"
#include "screens/dungeon/dungeon_screen_layout.h"
#include "screens/dungeon/dungeon_view_controller.h"
#include "screens/scene/scene_root.h"
#include "tests/game/session/fresh_play.h"
#include "tests/screens/screens_fixture.h"
#include "tests/support/save_test_env.h"

namespace screenstest {

class DungeonScreenTest : public ScreensFixture {
protected:
    DungeonScreenTest() {
        game::fresh_play::Reset();
        game::DungeonHideRewardModel::Reset();
        battleview::SoulDrop::ResetClassState();
        framework::TextManager::Instance().Reset();
        framework::TextManager::LoadScript(1.0f);
    }
    ~DungeonScreenTest() override {
        game.reset();
        Frame();
        battleview::SoulDrop::ResetClassState();
        game::DungeonHideRewardModel::Reset();
        engine::Preferences::DeleteKey(game::DungeonBossRewardOffer::PreferenceKey);
        game::MacroMonitor::ResetSession();
        game::fresh_play::Restore();
        known_save_state::ResetAll();
    }

    // Builds the screen and the game and plays until the view is prepared.
    void Start() {
        sceneRoot = screens::MakeSceneRoot("MainScene");
        screen = screens::BuildDungeonScreen(sceneRoot);
        game.emplace(game::GameRoot::Options{.session = false});
        ASSERT_TRUE(game::fresh_play::Start(*game, runtime, 30));
        ASSERT_TRUE(Until([this] { return screen.view->IsPrepared(); }, 5.0f));
    }

    // A press at a screen point (pixels, from the top left), a frame, the release, a frame.
    void TapAt(float x, float y) {
        engine::Input::InjectTouch(0, {x, y}, engine::TouchPhase::Began);
        Frame();
        engine::Input::InjectTouch(0, {x, y}, engine::TouchPhase::Ended);
        Frame();
    }

    testing_support::SaveTestEnv env;
    engine::GameObject* sceneRoot = nullptr;
    screens::DungeonScreen screen;
    std::optional<game::GameRoot> game;
};

}  // namespace screenstest
