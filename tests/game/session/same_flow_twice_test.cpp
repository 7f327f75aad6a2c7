// Nothing of a game's run outlives its composition root: the same play from a fresh save, twice in
// one process with nothing reset between, ends as the first did (as a fresh process would).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <ostream>

#include "engine/core/random.h"
#include "engine/runtime/runtime.h"
#include "game/battle/common/battle_model.h"
#include "game/battle/dungeon/dungeon_battle_model.h"
#include "game/battle/dungeon/dungeon_hide_reward_model.h"
#include "game/battle/towers/challenge_tower_battle_model.h"
#include "game/battle/towers/hard_tower_battle_model.h"
#include "game/core/common_status.h"
#include "game/core/zr_resource.h"
#include "game/progression/achievement_status.h"
#include "game/progression/buff_model.h"
#include "game/session/director.h"
#include "game/session/game_root.h"
#include "tests/support/play_fixture.h"
#include "tests/support/save_test_env.h"

namespace game {
namespace {

struct Outcome {
    int32_t floor = 0;
    int32_t kills = 0;
    int64_t gold = 0;
    size_t mostInDungeon = 0;
    size_t mostWalking = 0;
    bool operator==(const Outcome&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Outcome& o) {
    return out << "floor " << o.floor << ", " << o.kills << " kills, " << o.gold << " gold, at most "
               << o.mostInDungeon << " in the dungeon and " << o.mostWalking << " walking";
}

// A fresh save, a new engine run and a new game; two minutes of dungeon play with the tutorial done.
// Then, when given, what the game does last before it goes.
Outcome PlayTwoMinutes(const std::function<void()>& last = {}) {
    constexpr float kFrame = 1.0f / 30.0f;
    engine::Random::Seed(48);
    testing_support::SaveTestEnv env;
    engine::Runtime runtime;
    GameRoot root(GameRoot::Options{.session = false});
    EXPECT_NO_FATAL_FAILURE(testing_support::StartPlay(root, runtime, {.tutorialDone = true}));
    Outcome outcome;
    DungeonBattleModel& dungeon = BattleModel::Dungeon();
    for (int frame = 0; frame < 30 * 120; ++frame) {
        runtime.Tick(kFrame);
        outcome.mostInDungeon = std::max(outcome.mostInDungeon, dungeon.InDungeon().size());
        outcome.mostWalking = std::max(outcome.mostWalking, dungeon.Village().Count());
    }
    outcome.floor = CommonStatus::Instance().DungeonFloor.Value();
    outcome.kills = AchievementStatus::Instance().DungeonMonsterKill.Value();
    outcome.gold = ZrResource::Value(ZrResourceTypes::Gold);
    if (last) {
        last();
    }
    return outcome;
}

// What a screen other than the main one stops or counts while it shows, and the tower modes
// chosen for the next battle.
void LeaveOnAnotherScreen() {
    BattleModel::Dungeon().Village().SetActive(false);
    BuffModel::SetActive(false);
    DungeonHideRewardModel::Start();
    BattleModel::Tower().AutoMode = true;
    BattleModel::HardTower().RepeatMode = true;
    BattleModel::CurrentStage = BattleStage::ChallengeTower;
}

TEST(SameFlowTwice, ASecondGameInTheProcessPlaysAsTheFirstDid) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    Director::Server = testing_support::kNoServer;
    const Outcome first = PlayTwoMinutes();
    ASSERT_GT(first.kills, 0) << first;
    const Outcome second = PlayTwoMinutes();
    Director::Server = Director::DefaultServer();
    testing_support::ForgetTheRun();
    EXPECT_EQ(second, first);
}

TEST(SameFlowTwice, AGameLeftOnAnotherScreenHoldsNothingOfTheNextStill) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    Director::Server = testing_support::kNoServer;
    const Outcome first = PlayTwoMinutes();
    PlayTwoMinutes(&LeaveOnAnotherScreen);
    EXPECT_TRUE(BattleModel::Dungeon().Village().IsActive());
    EXPECT_TRUE(BuffModel::IsActive());
    EXPECT_FALSE(DungeonHideRewardModel::IsActivated);
    EXPECT_FALSE(BattleModel::Tower().AutoMode);
    EXPECT_FALSE(BattleModel::HardTower().RepeatMode);
    EXPECT_EQ(BattleModel::CurrentStage, BattleStage::Dungeon);
    const Outcome next = PlayTwoMinutes();
    Director::Server = Director::DefaultServer();
    testing_support::ForgetTheRun();
    EXPECT_EQ(next, first);
}

}  // namespace
}  // namespace game
