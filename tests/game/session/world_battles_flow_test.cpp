// A fresh save raised to dungeon floor 150 plays both world maps headless through the composition
// root, on a server clock the test sets: the idle stocks start at load, first-world stage 0 is won,
// the next challenge waits 1200 s, stage 1 is won, and a day later every stock is taken; the second
// world's first village is won, waits its time and is won again.
#include <gtest/gtest.h>

#include <sys/socket.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "game/balance/common_header.h"
#include "game/battle/first_world_battle_status.h"
#include "game/battle/second_world_battle_status.h"
#include "game/battle/world_server_clock.h"
#include "game/battle/worlds/second_world_battle_model.h"
#include "game/battle/worlds/world_battle_model.h"
#include "game/core/common_status.h"
#include "game/core/zr_resource.h"
#include "game/items/equipment_status.h"
#include "game/items/pet_status.h"
#include "game/items/rune_equipment_monitor.h"
#include "game/items/rune_status.h"
#include "game/ports/startup_port.h"
#include "game/ports/world_battle_view_port.h"
#include "game/session/data_manager.h"
#include "game/session/director.h"
#include "game/session/game_root.h"
#include "game/units/hero_generator.h"
#include "tests/game/battle/worlds/world_fixture.h"
#include "tests/game/ports/recording_views.h"
#include "tests/game/session/known_save_state.h"
#include "tests/support/closed_port.h"
#include "tests/support/play_fixture.h"
#include "tests/support/starting_state.h"

namespace game {
namespace {

class WorldBattlesFlowTest : public testing_support::PlayTest {
protected:
    // The server address is a loopback port from ClosedLoopbackPort, so the play depends on no
    // live server. The base is built before this class's own members, so only static values such
    // as kFrame and RestWorlds may be passed to it here.
    WorldBattlesFlowTest()
        : PlayTest({.server = "http://127.0.0.1:" +
                              std::to_string(testing_support::ClosedLoopbackPort(SOCK_STREAM)),
                    .frame = kFrame,
                    .forget = testing_worlds::RestWorlds}) {}
    void SetUp() override {
        PlayTest::SetUp();
        // The clock callback reads serverSecond at each call, so a test moves the server time just
        // by assigning the member, even in the middle of a loaded game.
        WorldServerClock::Set([this] { return serverSecond; });
    }
    void TearDown() override {
        PlayTest::TearDown();
        // The callback holds this fixture's address, so it must be removed before the fixture is
        // destroyed. It stays in place during the base's TearDown, so code that asks for the time
        // there still gets an answer.
        WorldServerClock::Set(nullptr);
    }
    // The game loaded and one frame played (also at each restart: the game and its battles end
    // before the tables are read anew).
    void Start() override {
        // A fatal assertion only leaves the function it stands in. The macro stops this override
        // before it ticks a game that failed to start, and callers wrap Start in the same macro to
        // stop as well.
        ASSERT_NO_FATAL_FAILURE(PlayTest::Start());
        runtime->Tick(kFrame);
    }
    // Plays until the battle has ended and its result shows (at most maxSeconds).
    void PlayOut(float maxSeconds) {
        // Waits for one more recorded result than there was on entry, so results of earlier
        // battles don't end the loop. Seconds here are game time: 120 s is about 3600 ticks of
        // 1/30 s. The ticks don't touch serverSecond, so a battle starts and ends at the same
        // server second, which lets the callers compare clear times exactly.
        const size_t shown = panels.results.size();
        for (float t = 0.0f; t < maxSeconds && panels.results.size() == shown; t += kFrame) {
            runtime->Tick(kFrame);
        }
        // Fails on a timeout, where the count is still the old one, and also if one battle showed
        // its result twice in the same frame.
        ASSERT_EQ(panels.results.size(), shown + 1) << "the battle did not end in " << maxSeconds << " s";
    }
    static FirstWorldBattleStatus& First() { return FirstWorldBattleStatus::Instance(); }
    static CommonStatus& Status() { return CommonStatus::Instance(); }

    static constexpr float kFrame = 1.0f / 30.0f;
    // 2026-12-29 09:00:00 UTC, on a whole hour.
    static constexpr int64_t kMorning = 1798534800;
    // Being optional, it could also stand for a clock without an answer. The tests here keep it
    // filled, and the second-world part dereferences it without a check.
    std::optional<int64_t> serverSecond = kMorning;
    testing_views::RecordingViews views;
    testing_worlds::WorldViews panels;
};

TEST_F(WorldBattlesFlowTest, TheMainScenesLoadingStartsTheStocksOnceTheWorldMapsFloorIsReached) {
    ASSERT_NO_FATAL_FAILURE(Start());
    // The same call is made twice with only the floor changed, which shows that the floor
    // condition is tested inside the call and not left to the caller.
    StartupPort::Current().TestAndStartFirstWorldRewarding();
    EXPECT_EQ(First().GetRewardInfo(0).RewardStartTime.Value(), 0) << "floor 0: nothing starts";
    Status().DungeonFloor.SetValue(150);
    StartupPort::Current().TestAndStartFirstWorldRewarding();
    for (int32_t kind = 0; kind < 4; ++kind) {
        // Start times are stored in ticks, unlike LastClearTime, which is in seconds, so the
        // expected value has to be converted first.
        EXPECT_EQ(First().GetRewardInfo(kind).RewardStartTime.Value(),
                  WorldServerClock::TicksOfSecond(kMorning));
    }
}

TEST_F(WorldBattlesFlowTest, BothWorldsArePlayedFromAFreshSaveAtFloorOneHundredFifty) {
    ASSERT_NO_FATAL_FAILURE(Start());
    testing_support::FinishTutorial();
    Status().DungeonFloor.SetValue(150);
    EXPECT_EQ(First().GetRewardInfo(0).RewardStartTime.Value(), 0) << "floor 0 at load: no stocks yet";
    // Raising the floor has started nothing by itself. It is the next load that looks at the saved
    // floor and starts the stocks, so the floor must survive the restart, which is asserted before
    // the start times are read.
    ASSERT_NO_FATAL_FAILURE(Restart());
    ASSERT_EQ(Status().DungeonFloor.Value(), 150);
    for (int32_t kind = 0; kind < 4; ++kind) {
        EXPECT_EQ(First().GetRewardInfo(kind).RewardStartTime.Value(),
                  WorldServerClock::TicksOfSecond(kMorning))
            << "the stocks start once the game has loaded";
    }
    // Fetched only after Restart, because a restart ends the game together with its battles. A
    // reference taken before it would belong to the old game.
    WorldBattleModel& world = BattleModel::World();
    // Serves as the base for the whole test: each battle of either world adds one, so the four
    // battles below must leave it at tries + 4.
    const int32_t tries = Status().TowerTryCount.Value();

    // Must be fatal: without a started battle PlayOut would tick through its whole 120 s waiting
    // for a result.
    ASSERT_EQ(world.ChallengeStage(0), WorldBattleModel::Challenge::Started);
    ASSERT_NO_FATAL_FAILURE(PlayOut(120.0f));
    ASSERT_EQ(panels.results.back(), std::make_pair(WorldMap::First, true));
    EXPECT_TRUE(First().IsCleared(0));
    EXPECT_EQ(First().ClearCount.Value(), 1);
    EXPECT_EQ(First().LastClearTime.Value(), kMorning);
    EXPECT_EQ(Status().TowerTryCount.Value(), tries + 1);
    // The server second is still that of the win, so the 1200 s wait is running too. The answer
    // shows that a cleared stage is reported as such before the wait is considered.
    EXPECT_EQ(world.ChallengeStage(0), WorldBattleModel::Challenge::AlreadyCleared);

    // Both sides of the limit are tried: with 1199 s gone the challenge is refused, with exactly
    // 1200 s gone it starts, so the wait's last second is not counted as waiting.
    serverSecond = kMorning + 1199;
    EXPECT_EQ(world.ChallengeStage(1), WorldBattleModel::Challenge::TryABitLater);
    serverSecond = kMorning + 1200;
    ASSERT_EQ(world.ChallengeStage(1), WorldBattleModel::Challenge::Started);
    ASSERT_NO_FATAL_FAILURE(PlayOut(180.0f));
    ASSERT_EQ(panels.results.back(), std::make_pair(WorldMap::First, true));
    EXPECT_EQ(First().ClearCount.Value(), 2);
    EXPECT_EQ(First().LastClearTime.Value(), kMorning + 1200);
    EXPECT_EQ(Status().TowerTryCount.Value(), tries + 2);
    world.CleanUp();

    // The daily amounts: the base values and both stages' increments.
    const std::array<int32_t, 4> base{3000, 200000, 5000, 5000};
    // A won stage raises the daily amount for good. With increments of 100 and 200, for example,
    // kind 0 would give 3000 + 100 + 200 = 3300 a day.
    std::array<int64_t, 4> perDay{};
    for (size_t kind = 0; kind < 4; ++kind) {
        perDay[kind] = base[kind] + world.GetStageData(0)->Rewards[kind].Value() +
                       world.GetStageData(1)->Rewards[kind].Value();
        EXPECT_EQ(First().GetRewardInfo(static_cast<int32_t>(kind)).AmountPerDay.Value(), perDay[kind])
            << kind;
    }
    // A day after the start every stock holds a day's worth (up to its maximum) and is taken.
    serverSecond = kMorning + 86400;
    for (int32_t kind = 0; kind < 4; ++kind) {
        // The daily amount is in thousandths of what is paid out, and the division drops the rest:
        // a base of 5000 alone would pay 5, and 200000 would pay 200. The final rate is expected
        // for the whole day, although stage 1 was won 1200 s after the stocks started.
        const int64_t expected =
            std::min<int64_t>(perDay[static_cast<size_t>(kind)] / 1000,
                              FirstWorldBattleStatus::MaxStocks[static_cast<size_t>(kind)]);
        const ZrResourceTypes type =
            kind == 0 ? ZrResourceTypes::Gold : CommonHeader::WorldBattle().GetRewardType(kind);
        // For gold no balance is compared, so kind 0 is checked only through the returned amount.
        const int64_t before = kind == 0 ? 0 : ZrResource::Value(type);
        const std::optional<ZrResource> taken = world.TakeReward(kind);
        ASSERT_TRUE(taken.has_value()) << kind;
        EXPECT_EQ(taken->Amount(), expected) << kind;
        if (kind != 0) {
            EXPECT_EQ(ZrResource::Value(type), before + expected) << kind;
        }
        // Read at the same server second as the taking, so a zero means that the taking itself
        // emptied the stock.
        EXPECT_EQ(First().GetRewardInfo(kind).GetRewardAmount(), 0) << kind;
    }

    // The second world's first village, won, waiting, won again.
    SecondWorldBattleModel& second = BattleModel::SecondWorld();
    const std::shared_ptr<const SecondWorldBattleStageData> village = second.GetStageData(0);
    ASSERT_NE(village, nullptr);
    // The pointer leads to the live counter, so the later reads through it see the rewards of both
    // wins without asking for it again.
    framework::SecValueInt32* pieces = PetStatus::Instance().GetPieces(village->RewardType.Value());
    ASSERT_NE(pieces, nullptr);
    const int32_t piecesBefore = pieces->Value();
    // Read before the battle, yet it is also the second of the win, because the server clock
    // stands still while PlayOut ticks.
    const int64_t firstWin = *serverSecond;
    ASSERT_TRUE(second.EnterStage(0));
    EXPECT_FALSE(second.CanEnter(1)) << "no entry while a battle runs";
    ASSERT_NO_FATAL_FAILURE(PlayOut(180.0f));
    ASSERT_EQ(panels.results.back(), std::make_pair(WorldMap::Second, true));
    EXPECT_EQ(pieces->Value(), piecesBefore + village->RewardAmount.Value());
    EXPECT_EQ(SecondWorldBattleStatus::Instance().Get(0)->WaitUntil(),
              firstWin + village->WaitingTime.Value());
    EXPECT_EQ(SecondWorldBattleStatus::Instance().NumberOfClearedStages(firstWin), 1);
    EXPECT_EQ(Status().TowerTryCount.Value(), tries + 3);
    second.CleanUp();

    // The entry opens at WaitUntil itself: one second earlier it is refused, and at that second it
    // is allowed.
    serverSecond = firstWin + village->WaitingTime.Value() - 1;
    EXPECT_FALSE(second.EnterStage(0));
    serverSecond = firstWin + village->WaitingTime.Value();
    ASSERT_TRUE(second.EnterStage(0));
    ASSERT_NO_FATAL_FAILURE(PlayOut(180.0f));
    ASSERT_EQ(panels.results.back(), std::make_pair(WorldMap::Second, true));
    EXPECT_EQ(pieces->Value(), piecesBefore + 2 * village->RewardAmount.Value());
    // The second win pays the full reward again but updates the village's existing entry, so the
    // list doesn't grow with repeated wins.
    EXPECT_EQ(SecondWorldBattleStatus::Instance().ClearInfos.size(), 1u);
    EXPECT_EQ(Status().TowerTryCount.Value(), tries + 4);
    EXPECT_EQ(First().ClearCount.Value(), 2) << "the second world counts no first-world clear";
}

}  // namespace
}  // namespace game
