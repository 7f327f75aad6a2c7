// The main menu's free-reward notice over a fresh game with the desktop ad stand-ins: on only
// with a video ready, the server clock known and a video generator ready to pay; the premium
// generators do not count.
#include <gtest/gtest.h>

#include "game/core/common_status.h"
#include "game/progression/ads/ads_manager.h"
#include "game/progression/economy/free_generate_model.h"
#include "screens/menu/main_menu.h"
#include "tests/ui/popups/live_ops_fixture.h"

namespace {

using game::FreeGenerateModel;

// The generator states and the clock are set by hand, so each condition of the notice can be
// switched alone.
class FreeRewardNotice : public uitest::LiveOpsFixture {
protected:
    // Cools down the kinds from first up to but not including end, so a Start and End pair can be
    // passed as it is.
    static void CoolDown(int32_t first, int32_t end) {
        for (int32_t kind = first; kind < end; ++kind) {
            game::FreeGenerateDataSet& set =
                game::CommonStatus::Instance().FreeGenerateDatas[static_cast<size_t>(kind)];
            set.Mark();
            set.GeneratedCount.SetValue(1);
        }
    }
    // Only the count goes back to 0 and the mark from CoolDown stays, so a generator with nothing
    // generated has to count as ready whatever its mark.
    static void Ready(int32_t first, int32_t end) {
        for (int32_t kind = first; kind < end; ++kind) {
            game::CommonStatus::Instance()
                .FreeGenerateDatas[static_cast<size_t>(kind)]
                .GeneratedCount.SetValue(0);
        }
    }

    uitest::ScopedServerClock clock;
};

TEST_F(FreeRewardNotice, OnOnlyWithAVideoTheClockAndAVideoGeneratorReady) {
    ASSERT_TRUE(started);
    ASSERT_FALSE(game::AdsManager::Instance()->CanShowAd()) << "the first videos are still loading";
    EXPECT_FALSE(screens::MainMenu::FreeRewardWaits()) << "no video ready";
    // The videos must be ready before the table runs, or its "off" cases would pass for want of a
    // video.
    Seconds(1.5f);
    ASSERT_TRUE(game::AdsManager::Instance()->CanShowAd());

    constexpr int32_t kVideo = FreeGenerateModel::VideoStart, kVideoEnd = FreeGenerateModel::VideoEnd;
    constexpr int32_t kPremium = FreeGenerateModel::PremiumStart, kPremiumEnd = FreeGenerateModel::PremiumEnd;
    const struct {
        const char* name;
        bool clock;
        bool videosReady;
        bool premiumReady;
        bool on;
    } cases[] = {
        {"everything ready", true, true, true, true},
        {"no server clock", false, true, true, false},
        {"no video generator ready", true, false, true, false},
        {"only the premium ones cool down", true, true, false, true},
    };
    // One case empties the clock, so the time is kept here and put back before each case.
    const std::optional<int64_t> now = clock.second;
    for (const auto& c : cases) {
        clock.second = now;
        c.videosReady ? Ready(kVideo, kVideoEnd) : CoolDown(kVideo, kVideoEnd);
        c.premiumReady ? Ready(kPremium, kPremiumEnd) : CoolDown(kPremium, kPremiumEnd);
        // The clock goes only after the generators are set, so Mark runs with the time known.
        if (!c.clock) {
            clock.second.reset();
        }
        EXPECT_EQ(screens::MainMenu::FreeRewardWaits(), c.on) << c.name;
    }
    clock.second = now;
    Ready(kVideo, kVideoEnd);
    // This leaves just the last video generator ready. The premium ones still cool down from the
    // last case, so they cannot light the notice.
    CoolDown(kVideo, kVideoEnd - 1);
    EXPECT_TRUE(screens::MainMenu::FreeRewardWaits()) << "one video generator is enough";
}

}  // namespace
