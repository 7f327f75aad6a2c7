// Ten minutes of play from a fresh save with the tutorial done, headless: the first store
// produces heroes, they walk to the dungeon, fight, clear floors and earn gold.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "game/battle/common/battle_model.h"
#include "game/battle/dungeon/dungeon_battle_model.h"
#include "game/core/common_status.h"
#include "game/core/zr_resource.h"
#include "game/progression/achievement_status.h"
#include "game/progression/touch_gold_model.h"
#include "game/session/data_manager.h"
#include "game/session/director.h"
#include "game/session/game_root.h"
#include "game/town/dungeon_deco_model.h"
#include "game/units/hero_generator.h"
#include "tests/game/session/known_save_state.h"
#include "tests/support/save_test_env.h"

namespace game {
namespace {

constexpr float kFrame = 1.0f / 30.0f;

class DungeonPlayFlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetConsoleLevel(engine::LogLevel::Error);
        known_save_state::ResetAll();
        HeroGenerator::Reset();
        BattleModel::Dungeon().Reset();
        TouchGoldModel::Reset();
        DungeonDecoModel::Reset();
        Director::Server = "http://127.0.0.1:1";
    }
    void TearDown() override {
        BattleModel::Dungeon().Reset();
        Director::Server = Director::DefaultServer();
    }

    testing_support::SaveTestEnv env;
    engine::Runtime runtime;
};

TEST_F(DungeonPlayFlowTest, TenMinutesFromAFreshSaveProduceWalkFightClearFloorsAndEarnGold) {
    GameRoot game;
    game.StartMainScene();
    DataManager* data = game.Data();
    for (int i = 0; i < 10 && !data->IsLoadCompleted(); ++i) {
        runtime.Tick(kFrame);
    }
    ASSERT_TRUE(data->IsLoadCompleted());
    CommonStatus& status = CommonStatus::Instance();
    status.CurrentTutorialState.SetValue(6);
    const int64_t gold = ZrResource::Value(ZrResourceTypes::Gold);

    DungeonBattleModel& dungeon = BattleModel::Dungeon();
    size_t mostInDungeon = 0;
    size_t mostWalking = 0;
    for (int frame = 0; frame < 30 * 600; ++frame) {
        runtime.Tick(kFrame);
        mostInDungeon = std::max(mostInDungeon, dungeon.InDungeon().size());
        mostWalking = std::max(mostWalking, dungeon.Village().Count());
    }

    const int32_t floor = status.DungeonFloor.Value();
    const int32_t kills = AchievementStatus::Instance().DungeonMonsterKill.Value();
    EXPECT_GE(mostWalking, 2u) << "novices and heroes walk in the village";
    EXPECT_GE(mostInDungeon, 2u) << "heroes fight together";
    EXPECT_GE(floor, 10) << kills << " kills";
    EXPECT_EQ(status.DungeonWin.Value(), floor);
    EXPECT_EQ(kills, status.DungeonWin.Value() + status.DungeonFailed.Value());
    EXPECT_GT(ZrResource::Value(ZrResourceTypes::Gold) - gold, 0);
    RecordProperty("floor", floor);
    RecordProperty("kills", kills);
}

}  // namespace
}  // namespace game
