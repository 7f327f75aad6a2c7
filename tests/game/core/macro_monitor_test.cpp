// Repeated-spot taps, the ten-minute window, the growing blocks and their count-down.
#include "game/core/macro_monitor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/common_status.h"
#include "tests/game/core/recording_reporter.h"
#include "tests/game/ports/recording_views.h"

namespace game {
namespace {

constexpr int64_t kMinute = 60000;

class MacroMonitorTest : public ::testing::Test {
protected:
    void SetUp() override {
        CommonStatus::Instance().Initialize();
        MacroMonitor::ResetSession();
        MacroMonitor::SetClock([this] { return now; });
    }
    void TearDown() override {
        MacroMonitor::SetClock(nullptr);
        MacroMonitor::ResetSession();
    }

    static float BlockLeft() { return CommonStatus::Instance().MacroBlockedDuration.Value(); }
    static int32_t Blocks() { return CommonStatus::Instance().MacroBlockOverlaped.Value(); }

    // Two taps on `spot` at the current time: afterwards every tap there is suspect.
    void Prime(const engine::Vector3& spot) {
        MacroMonitor::CheckMacro(spot);
        MacroMonitor::CheckMacro(spot);
    }

    int64_t now = 1000 * kMinute;
    testing_views::RecordingViews views;
    testing::RecordingReporter reporter;
    const engine::Vector3 spot{1.5f, 2.0f, 0.0f};
};

TEST_F(MacroMonitorTest, BlocksOnlyOnceSuspectTapsLastTenMinutes) {
    Prime(spot);  // both taps are normal: the window starts now
    const int64_t start = now;
    now = start + 9 * kMinute + 59000;
    MacroMonitor::CheckMacro(spot);  // third tap on the spot: suspect, but 9:59 is too soon
    EXPECT_FALSE(MacroMonitor::IsBlocked());
    EXPECT_TRUE(reporter.abusing.empty());

    now = start + 10 * kMinute;
    MacroMonitor::CheckMacro(spot);
    EXPECT_TRUE(MacroMonitor::IsBlocked());
    EXPECT_FLOAT_EQ(BlockLeft(), 1800.0f);
    EXPECT_EQ(reporter.abusing, (std::vector<std::string>{"Macro Detected"}));
    EXPECT_EQ(views.told, (std::vector<std::string>{"block on"}));
}

TEST_F(MacroMonitorTest, EachBlockLastsLongerThanTheOneBefore) {
    const float expected[] = {1800.0f, 1800.0f + 3600.0f, 1800.0f + 3600.0f + 5400.0f};
    for (float total : expected) {
        // The queue is empty after a block, so the spot must repeat twice again; the window is
        // not restarted by the block, so the next suspect tap blocks at once.
        Prime(spot);
        now += 10 * kMinute;
        MacroMonitor::CheckMacro(spot);
        EXPECT_FLOAT_EQ(BlockLeft(), total);
    }
    EXPECT_EQ(Blocks(), 3);
    EXPECT_EQ(reporter.abusing.size(), 3u);
}

TEST_F(MacroMonitorTest, ATapOnAFreshSpotRestartsTheWindow) {
    Prime(spot);
    now += 9 * kMinute;
    MacroMonitor::CheckMacro({7.0f, 7.0f, 0.0f});  // not suspect: the window restarts here
    now += 2 * kMinute;
    MacroMonitor::CheckMacro(spot);  // 11 minutes after the first taps, 2 after the fresh one
    EXPECT_FALSE(MacroMonitor::IsBlocked());
    now += 8 * kMinute;
    MacroMonitor::CheckMacro(spot);
    EXPECT_TRUE(MacroMonitor::IsBlocked());
}

TEST_F(MacroMonitorTest, OnlyTheOldestTwoHundredTapsAreRemembered) {
    Prime(spot);
    for (int i = 0; i < MacroMonitor::kQueueCapacity - 1; ++i) {
        MacroMonitor::CheckMacro({static_cast<float>(i), 100.0f, 0.0f});
    }
    // One of the two taps on the spot has been pushed out: the next is not suspect.
    now += 20 * kMinute;
    MacroMonitor::CheckMacro(spot);
    EXPECT_FALSE(MacroMonitor::IsBlocked());
}

TEST_F(MacroMonitorTest, BlockCountsDownToExactlyZeroAndHidesTheOverlay) {
    CommonStatus::Instance().MacroBlockedDuration.SetValue(10.0f);
    MacroMonitor::SpendTime(4.0f);
    EXPECT_FLOAT_EQ(BlockLeft(), 6.0f);
    MacroMonitor::SpendTime(100.0f);
    EXPECT_EQ(BlockLeft(), 0.0f);
    EXPECT_FALSE(MacroMonitor::IsBlocked());
    MacroMonitor::SpendTime(1.0f);  // nothing left: the view is not told again
    EXPECT_EQ(views.told, (std::vector<std::string>{"block on", "block off"}));
}

}  // namespace
}  // namespace game
