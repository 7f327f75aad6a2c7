// A fresh save plays the war tower headless through the composition root on a stand-in server
// clock, the lobby's checks standing in for its screen: raised to dungeon floor 300, the captain
// and the first hero win tier C's floor 0 (the tier moves on to floor 1), then replay it four
// times as the cool-down of each win runs out, until the day's five wins are used; the next local
// day gives five again, and the powder is exchanged for a red stone.
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/core/random.h"
#include "game/battle/common/battle_model.h"
#include "game/battle/hero.h"
#include "game/battle/towers/war_tower_battle_model.h"
#include "game/battle/towers/war_tower_model.h"
#include "game/battle/war_tower_status.h"
#include "game/core/common_status.h"
#include "game/core/zr_resource.h"
#include "tests/game/battle/towers/tower_play.h"
#include "tests/game/progression/fake_session_clock.h"
#include "tests/game/session/fresh_play_fixture.h"

namespace game {
namespace {

// What the lobby's challenge button asks before entering a tier.
bool LobbyLetsIn(int32_t tier) {
    bool opened = false;
    Hero::IterateOpenedHeros([tier](Hero& hero) { return hero.Tier() == tier; },
                             [&opened](const std::shared_ptr<Hero>&) { opened = true; });
    return WarTowerModel::CanEnter() && opened && WarTowerModel::RemainCount(tier) > 0 &&
           WarTowerModel::RemainTime(tier) <= 0;
}

class WarTowerFlowTest : public fresh_play::FreshPlayTest {
protected:
    void TearDown() override {
        tower_play::ResetWarTower();
        FreshPlayTest::TearDown();
    }
};

TEST_F(WarTowerFlowTest, TierCFloor0IsWonThenReplayedUntilTheDaysTriesAreUsedAndThePowderExchanged) {
    ASSERT_NO_FATAL_FAILURE(Start());
    engine::Random::Seed(23);
    testing_clock::FakeSessionClock clock;
    clock.now = testing_clock::Utc(2026, 8, 12, 9);
    const int32_t firstDay = *clock.TodayNumber();
    CommonStatus& record = CommonStatus::Instance();
    WarTowerStatus& status = WarTowerStatus::Instance();
    WarTowerBattleModel& battle = BattleModel::WarTower();
    WarTowerModel& model = WarTowerModel::Instance();
    const int64_t stones = ZrResource::Value(ZrResourceTypes::RedStone);

    record.DungeonFloor.SetValue(298);
    EXPECT_FALSE(LobbyLetsIn(0)) << "closed below dungeon floor 300";
    record.DungeonFloor.SetValue(299);
    ASSERT_TRUE(LobbyLetsIn(0));
    EXPECT_FALSE(LobbyLetsIn(1)) << "a fresh save has no tier-B hero";
    EXPECT_EQ(WarTowerModel::RemainCount(0), 5);

    // The first clear of floor 0.
    const int32_t clearReward = model.GetData(0, 0)->ClearReward.Value();
    const int32_t tryReward = model.GetData(0, 0)->TryReward.Value();
    ASSERT_TRUE(tower_play::Enter(battle, 0, 0));
    EXPECT_EQ(battle.AliveHeros().size(), 2u) << "the captain and the first hero";
    ASSERT_TRUE(tower_play::PlayToEnd(runtime, battle));
    EXPECT_EQ(BattleModel::CurrentStage, BattleStage::None);
    ASSERT_EQ(status.CurrentFloors[0].Value(), 1) << "floor 0 is won from a fresh save";
    EXPECT_EQ(status.RedStonePowder.Value(), clearReward);
    EXPECT_EQ(WarTowerModel::RemainTime(0), 1200);
    EXPECT_EQ(WarTowerModel::RemainCount(0), 4);
    EXPECT_FALSE(LobbyLetsIn(0)) << "cooling down";

    // Four replays, each once the cool-down has run out.
    for (int replay = 1; replay <= 4; ++replay) {
        clock.now = *clock.now + 1200;
        ASSERT_TRUE(LobbyLetsIn(0)) << "replay " << replay;
        ASSERT_TRUE(WarTowerModel::IsRetryFloor(0, 0));
        ASSERT_TRUE(tower_play::Enter(battle, 0, 0));
        ASSERT_TRUE(tower_play::PlayToEnd(runtime, battle));
        ASSERT_EQ(record.WarTowerWin[0].Value(), 1 + replay) << "replay " << replay << " was lost";
        EXPECT_EQ(status.CurrentFloors[0].Value(), 1) << "a replay clears nothing new";
        EXPECT_EQ(status.RedStonePowder.Value(), clearReward + replay * tryReward);
        EXPECT_EQ(status.PlayCount[0].Value(), 1 + replay);
        EXPECT_EQ(status.LastPlayTimes[0].Value(), *clock.now);
    }
    EXPECT_EQ(WarTowerModel::RemainCount(0), 0);
    clock.now = *clock.now + 1200;
    EXPECT_EQ(WarTowerModel::RemainTime(0), 0);
    EXPECT_FALSE(LobbyLetsIn(0)) << "five wins a day";
    EXPECT_EQ(status.LastPlayDate[0].Value(), firstDay);

    // The next local day.
    clock.now = *clock.now + 86400;
    ASSERT_GT(*clock.TodayNumber(), firstDay);
    EXPECT_EQ(WarTowerModel::RemainCount(0), 5);
    EXPECT_EQ(status.PlayCount[0].Value(), 0);
    EXPECT_TRUE(LobbyLetsIn(0));

    // The lobby takes the powder's reward.
    const int32_t powder = clearReward + 4 * tryReward;
    EXPECT_EQ(WarTowerModel::ExchangePowder(), powder / 200);
    EXPECT_EQ(status.RedStonePowder.Value(), powder % 200);
    EXPECT_EQ(ZrResource::Value(ZrResourceTypes::RedStone), stones + powder / 200);

    EXPECT_EQ(record.WarTowerWin[0].Value(), 5);
    EXPECT_EQ(record.WarTowerLose[0].Value(), 0);
    EXPECT_EQ(record.TowerTryCount.Value(), 0);
    for (int32_t tier = 1; tier < WarTowerModel::NumberOfTiers; ++tier) {
        EXPECT_EQ(status.CurrentFloors[static_cast<size_t>(tier)].Value(), 0) << tier;
        EXPECT_EQ(status.PlayCount[static_cast<size_t>(tier)].Value(), 0) << tier;
        EXPECT_EQ(record.WarTowerWin[static_cast<size_t>(tier)].Value(), 0) << tier;
    }
}

}  // namespace
}  // namespace game
