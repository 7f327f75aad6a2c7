#pragma once
// The fixture of the flow tests that play a fresh save through the composition root.

#include <gtest/gtest.h>

#include <optional>

#include "tests/game/session/fresh_play.h"
#include "tests/support/save_test_env.h"

namespace game::fresh_play {

// Start() builds the game and loads it; the game goes before TearDown.
class FreshPlayTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override {
        game.reset();
        Restore();
    }
    void Start() {
        game.emplace();
        ASSERT_TRUE(fresh_play::Start(*game, runtime));
    }

    testing_support::SaveTestEnv env;
    engine::Runtime runtime;
    std::optional<GameRoot> game;
};

}  // namespace game::fresh_play
