// Ten minutes of play from a fresh save with the tutorial done, headless: the first store
// produces heroes, they walk to the dungeon, fight, clear floors and earn gold.
#include <gtest/gtest.h>

#include "game/core/zr_resource.h"
#include "game/progression/achievement_status.h"
#include "tests/game/session/fresh_play_fixture.h"

namespace game {
namespace {

using fresh_play::kFrame;

class DungeonPlayFlowTest : public fresh_play::FreshPlayTest {};

TEST_F(DungeonPlayFlowTest, TenMinutesFromAFreshSaveProduceWalkFightClearFloorsAndEarnGold) {
    ASSERT_NO_FATAL_FAILURE(Start());
    CommonStatus& status = CommonStatus::Instance();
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
    EXPECT_EQ(kills, status.DungeonWin.Value() + status.DungeonFailed.Value() + status.DungeonRepeat.Value())
        << "every kill clears, fails or is one of repeat mode's";
    EXPECT_GT(ZrResource::Value(ZrResourceTypes::Gold) - gold, 0);
    RecordProperty("floor", floor);
    RecordProperty("kills", kills);
}

}  // namespace
}  // namespace game
