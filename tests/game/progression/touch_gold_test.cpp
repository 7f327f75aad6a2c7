// The gold of taps: its worth by floor, packages and buff, and the rate at which taps are paid.
#include "game/progression/touch_gold_model.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "game/core/common_status.h"
#include "game/core/zr_resource.h"
#include "game/progression/buff_model.h"
#include "game/progression/package_status.h"
#include "tests/game/session/known_save_state.h"

namespace game {
namespace {

class TouchGoldTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetConsoleLevel(engine::LogLevel::Error);
        known_save_state::ResetAll();
        TouchGoldModel::Reset();
        runtime.Tick(1.0f);
    }
    void TearDown() override { TouchGoldModel::Reset(); }

    static int64_t Gold() { return ZrResource::Value(ZrResourceTypes::Gold); }

    engine::Runtime runtime;
};

TEST_F(TouchGoldTest, ATapIsWorthFifteenOnTheFirstFloorMoreHigherUpWithPackagesAndShrineDoubledByTheBuff) {
    EXPECT_FLOAT_EQ(TouchGoldModel::CurrentTouchGoldPure(), 15.0f);
    EXPECT_FLOAT_EQ(TouchGoldModel::CurrentTouchGold(), 15.0f);
    {
        framework::HookHandle shrine =
            TouchGoldModel::GoldShrineBonus().Install([](double v) { return v / 10; });
        EXPECT_FLOAT_EQ(TouchGoldModel::CurrentTouchGold(), 16.5f);
    }
    BuffModel::AddTime(BuffTypes::TouchGold, 60.0f);
    EXPECT_FLOAT_EQ(TouchGoldModel::CurrentTouchGold(), 30.0f);
    EXPECT_FLOAT_EQ(TouchGoldModel::CurrentTouchGoldPure(), 15.0f) << "the pure worth knows no buff";

    CommonStatus::Instance().DungeonFloor.SetValue(9);
    PackageStatus::Instance().ConsumeMarker(ProductTypes::IAPTouchGoldPackage1)->Set();
    PackageStatus::Instance().ConsumeMarker(ProductTypes::IAPTouchGoldPackage3)->Set();
    EXPECT_FLOAT_EQ(TouchGoldModel::CurrentTouchGoldPure(), 14.0f + 10.0f + 35.0f + 150.0f);
}

TEST_F(TouchGoldTest, ManualAndAutomaticTapsArePaidAtMostFourTimesASecondEachOnTheirOwnClocks) {
    const int64_t before = Gold();
    EXPECT_TRUE(TouchGoldModel::DoTouchGold(true));
    runtime.Tick(0.1f);
    EXPECT_FALSE(TouchGoldModel::DoTouchGold(true)) << "0.1 s after a paid tap";
    EXPECT_TRUE(TouchGoldModel::DoTouchGold(false)) << "the automatic tap has its own clock";
    EXPECT_EQ(Gold() - before, 30);
    runtime.Tick(0.1f);
    EXPECT_FALSE(TouchGoldModel::DoTouchGold(true)) << "a refused tap did not move the clock";
    runtime.Tick(0.05f);
    EXPECT_TRUE(TouchGoldModel::DoTouchGold(true));
    EXPECT_EQ(Gold() - before, 45);
}

TEST_F(TouchGoldTest, EveryTenthAutomaticTapPaysHalfAndTheFractionWaitsForTheNextTap) {
    const int64_t before = Gold();
    std::vector<int64_t> paid;
    for (int i = 0; i < 20; ++i) {
        ASSERT_TRUE(TouchGoldModel::DoTouchGold(false));
        paid.push_back(Gold() - before);
        runtime.Tick(0.25f);
    }
    // Taps of 15; the tenth is 7.5 and pays 7, the half coin goes with the next taps and is paid
    // out whole with the twentieth: 7.5 + 0.5.
    EXPECT_EQ(paid[8], 135);
    EXPECT_EQ(paid[9], 142);
    EXPECT_EQ(paid[18], 277);
    EXPECT_EQ(paid[19], 285);
}

TEST_F(TouchGoldTest, TheListenerHearsTheWorthWhenToldAndAReplacedListenerHearsNothing) {
    std::vector<float> first;
    std::vector<float> second;
    TouchGoldModel::SetTouchGoldChangedCallback([&](float worth) { first.push_back(worth); });
    TouchGoldModel::NotifyTouchGoldIsChanged();
    TouchGoldModel::SetTouchGoldChangedCallback([&](float worth) { second.push_back(worth); });
    BuffModel::AddTime(BuffTypes::TouchGold, 60.0f);
    TouchGoldModel::NotifyTouchGoldIsChanged();
    EXPECT_EQ(first, std::vector<float>{15.0f});
    EXPECT_EQ(second, std::vector<float>{30.0f});
}

}  // namespace
}  // namespace game
