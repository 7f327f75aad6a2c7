#include <gtest/gtest.h>

#include "game/balance/common_header.h"
#include "game/progression/buff_model.h"
#include "game/progression/buff_status.h"
#include "game/session/director.h"
#include "game/session/game_root.h"

namespace {

// The director's frame tick counts buff time down, and the balance constants read running buffs
// from the buff model, while the game built by its root lives.
TEST(BuffWiring, TheFrameTickCountsBuffsDownAndTheConstantsSeeThem) {
    game::BuffStatus::Instance().Initialize();
    {
        game::GameRoot game({.session = false});
        game::BuffModel::AddTime(game::BuffTypes::HeroDamage, 1.5f);
        EXPECT_TRUE(game::CommonHeader::Inputs().IsBuffActivated(game::BuffTypes::HeroDamage));
        game::Director::Hooks().buffTick(1.0f / 30.0f);
        EXPECT_NEAR(game::BuffStatus::Instance().RemainTime(game::BuffTypes::HeroDamage).Value(),
                    1.5 - 1.0 / 30.0, 1e-6);
        for (int i = 0; i < 15; ++i) {
            game::Director::Hooks().buffTick(1.0f / 30.0f);
        }
        EXPECT_FALSE(game::CommonHeader::Inputs().IsBuffActivated(game::BuffTypes::HeroDamage));
    }
    EXPECT_FALSE(game::CommonHeader::Inputs().IsBuffActivated.IsInstalled());
    game::BuffStatus::Instance().Initialize();
}

}  // namespace
