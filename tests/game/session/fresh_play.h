#pragma once
// A fresh save played headless through the composition root: every record and the dungeon as at
// a first start, the server's address a closed port; the game built by the root in an engine run
// the caller owns, loaded, with the tutorial counted as done. The flow tests take it as the
// fixture FreshPlayTest (fresh_play_fixture.h).

#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "game/battle/common/battle_model.h"
#include "game/battle/dungeon/dungeon_battle_model.h"
#include "game/core/common_status.h"
#include "game/progression/touch_gold_model.h"
#include "game/session/data_manager.h"
#include "game/session/director.h"
#include "game/session/game_root.h"
#include "game/town/dungeon_deco_model.h"
#include "game/units/hero_generator.h"
#include "tests/support/play_fixture.h"
#include "tests/support/starting_state.h"

namespace game::fresh_play {

inline constexpr float kFrame = 1.0f / 30.0f;

inline void Reset() {
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    testing_support::ForgetTheRun();
    Director::Server = testing_support::kNoServer;
}

inline void Restore() {
    BattleModel::Dungeon().Reset();
    Director::Server = Director::DefaultServer();
}

// Starts the main scene and ticks until the page and the models have loaded (at most maxFrames);
// then the tutorial counts as done. False when loading did not finish.
inline bool Start(GameRoot& game, engine::Runtime& runtime, int maxFrames = 10) {
    game.StartMainScene();
    DataManager* data = game.Data();
    for (int i = 0; i < maxFrames && !data->IsLoadCompleted(); ++i) {
        runtime.Tick(kFrame);
    }
    if (!data->IsLoadCompleted()) {
        return false;
    }
    testing_support::FinishTutorial();
    return true;
}

}  // namespace game::fresh_play
